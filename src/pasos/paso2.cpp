#include "pasos/paso2.h"

#include <string>

#include "operandos/clasificador.h"
#include "operandos/literales.h"
#include "pasos/tamanos.h"

namespace hc12 {
namespace {

// Operando de la linea despues de resolver una referencia a etiqueta.
struct operando_resuelto {
    int modo = SIN_OPERANDO;
    bool adelantada = false;  // la etiqueta se define en una linea posterior
    bool indefinida = false;
};

// fija_error: un error de la linea; sustituye a uno de etiqueta y cuenta.
void fija_error(ensamblado& e, cod& l, int err) {
    l.error = err;
    ++e.con_errores;
}

// fija_estado: un estado correcto no borra el error de etiqueta no valida.
void fija_estado(cod& l, int estado) {
    if (l.error != ERR_ETIQUETA_NO_VALIDA) l.error = estado;
}

// etiqueta_valida: si el campo de etiqueta es un nombre y no lo define otra
// linea. Una etiqueta repetida, o una que el paso 1 no definio aqui y si en
// otra linea, haria que las referencias fueran a parar a la otra definicion
// sin aviso. Las que no caben en la tabla no estan y no se marcan.
bool etiqueta_valida(const ensamblado& e, std::string_view etiqueta) {
    if (es_operando(etiqueta) != REF_ETIQUETA) return false;
    const int pos = busca_etiqueta(etiqueta, e.a_etiquetas, e.num_etiquetas);
    return pos == -1 || e.a_etiquetas[pos].linea == e.linea;
}

// resuelve: clasifica el operando y sustituye una etiqueta definida por el
// texto decimal de su valor.
operando_resuelto resuelve(const ensamblado& e, const campos& c) {
    operando_resuelto r;
    r.modo = es_operando(c.operando);
    if (r.modo != REF_ETIQUETA) return r;
    const int pos = busca_etiqueta(*c.operando, e.a_etiquetas, e.num_etiquetas);
    if (pos == -1) {
        r.indefinida = true;
        return r;
    }
    r.adelantada = e.a_etiquetas[pos].linea > e.linea;
    r.modo = es_operando(std::to_string(e.a_etiquetas[pos].valor));
    return r;
}

// rama: codifica un salto relativo ya aceptado por COL_REL. El desplazamiento
// se mide desde la direccion que sigue a la rama: un byte con signo en las
// cortas, dos en las largas.
void rama(ensamblado& e, cod& l, const eleccion& el) {
    avanza(e.con_loc, el.bytes);
    const std::int64_t relativo = static_cast<std::int64_t>(valor_operando) - e.con_loc;
    const std::int64_t limite = es_rama_larga(l.instruccion) ? 32768 : 128;
    if (relativo < -limite || relativo >= limite)
        return fija_error(e, l, ERR_SALTO_FUERA_DE_RANGO);
    l.operando = static_cast<std::int32_t>(relativo);
    fija_estado(l, RELATIVO);
}

// linea_instruccion: codifica una linea cuya mnemonica esta en la tabla.
void linea_instruccion(ensamblado& e, cod& l, int indice, operando_resuelto r) {
    if (r.modo == OPERANDO_INVALIDO) return fija_error(e, l, ERR_OPERANDO_NO_VALIDO);
    // Una referencia hacia delante conserva la forma extendida que le dio el
    // paso 1, aunque su valor quepa en 8 bits.
    if (r.adelantada && r.modo == DIRECTO && celda_usable(indice, COL_DIR) &&
        celda_usable(indice, COL_EXT))
        r.modo = EXTENDIDO;
    const eleccion el = busca_columna(indice, r.modo, valor_operando, paso::segundo);
    if (el.columna < 0) return fija_error(e, l, ERR_MODO_NO_PERMITIDO);
    l.instruccion = cod_maq[indice][el.columna];
    if (el.columna == COL_REL) return rama(e, l, el);
    l.operando = el.estado == SIN_OPERANDO ? 0 : valor_operando;
    avanza(e.con_loc, el.bytes);
    fija_estado(l, el.estado);
}

// linea_directiva: codifica una linea de directiva; solo acepta un operando numerico
// directo o extendido, salvo END, que acepta cualquiera.
void linea_directiva(ensamblado& e, cod& l, int d, const campos& c) {
    const int modo = es_operando(c.operando);
    if (d != DIR_END && modo != DIRECTO && modo != EXTENDIDO)
        return fija_error(e, l, ERR_OPERANDO_NO_VALIDO);
    const std::int32_t v = valor_operando;
    switch (d) {
        case DIR_ORG:
            e.con_loc = v;
            l.contador = v;
            break;
        case DIR_DS_B: avanza(e.con_loc, v); break;
        case DIR_DS_W: avanza(e.con_loc, 2 * static_cast<std::int64_t>(v)); break;
        case DIR_DC_B:
        case DIR_DC_W:
            l.operando = v;
            avanza(e.con_loc, tamano_dc(d, v));
            break;
        default: break;  // EQU (definida en el paso 1), TITLE, END
    }
    if (d != DIR_TITLE && d != DIR_END) fija_estado(l, d);
}

}  // namespace

void paso2_linea(ensamblado& e, const campos& c, cod& l) {
    l = cod{};
    l.eti = c.etiqueta.value_or(std::string_view{});
    l.tok = c.token.value_or(std::string_view{});
    l.ope = c.operando.value_or(std::string_view{});
    l.contador = e.con_loc;
    if (!c.token) return;  // linea sin campos: estado 0, nada que codificar
    if (c.etiqueta && !etiqueta_valida(e, *c.etiqueta)) fija_error(e, l, ERR_ETIQUETA_NO_VALIDA);
    const operando_resuelto r = resuelve(e, c);
    if (r.indefinida) return fija_error(e, l, ERR_ETIQUETA_NO_DEFINIDA);
    const int indice = es_token(*c.token);
    if (indice != -1) return linea_instruccion(e, l, indice, r);
    const int d = es_directiva(*c.token);
    if (d != -1) return linea_directiva(e, l, d, c);
    fija_error(e, l, ERR_INSTRUCCION_NO_VALIDA);
}

}  // namespace hc12
