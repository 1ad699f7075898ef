#include "pasos/paso2.h"

#include "operandos/clasificador.h"
#include "pasos/tamanos.h"

namespace hc12 {
namespace {

// Operando de la linea: como se leyo y como queda tras resolver una
// referencia a una etiqueta definida.
struct operando_resuelto {
    operando_clasificado leido;
    operando_clasificado resuelto;
    bool adelantada = false;  // la etiqueta se define en una linea posterior
    bool indefinida = false;
};

// fija_error: un error de la linea; sustituye a uno de etiqueta y cuenta.
void fija_error(ensamblado& e, cod& l, error_linea err) {
    l.error = err;
    ++e.con_errores;
}

// etiqueta_valida: si el campo de etiqueta es un nombre y no lo define otra
// linea. Una etiqueta repetida, o una que el paso 1 no definio aqui y si en
// otra linea, haria que las referencias fueran a parar a la otra definicion
// sin aviso. Las que no caben en la tabla no estan y no se marcan.
bool etiqueta_valida(const ensamblado& e, std::string_view etiqueta) {
    if (es_operando(etiqueta).modo != REF_ETIQUETA) return false;
    const int pos = busca_etiqueta(etiqueta, e.a_etiquetas, e.a_etiquetas.num_etiquetas);
    return pos == -1 || e.a_etiquetas[pos].linea == e.linea;
}

// resuelve: clasifica el operando y cambia una etiqueta definida por su valor.
operando_resuelto resuelve(const ensamblado& e, const campos& c) {
    operando_resuelto r;
    r.leido = r.resuelto = es_operando(c.operando);
    if (r.leido.modo != REF_ETIQUETA) return r;
    const int pos = busca_etiqueta(*c.operando, e.a_etiquetas, e.a_etiquetas.num_etiquetas);
    if (pos == -1) {
        r.indefinida = true;
        return r;
    }
    r.adelantada = e.a_etiquetas[pos].linea > e.linea;
    r.resuelto = clasifica_valor(e.a_etiquetas[pos].valor);
    return r;
}

// Los bytes de una linea reunidos en un registro de la CPU antes de ir a
// cod::bytes de una sola escritura: el listado y el objeto los leen enseguida
// de cuatro en cuatro, y una lectura que abarca varias escrituras de un byte
// aun pendientes tiene que esperar a que todas lleguen a la memoria.
struct bytes_linea {
    std::uint32_t w = 0;  // el byte k en los bits 8k a 8k+7
    unsigned n = 0;
    // pon: un byte mas tras los que ya hay.
    void pon(std::uint32_t b) {
        w |= (b & 0xFF) << (8 * n);
        ++n;
    }
    // pon_codigo: el codigo de operacion, uno o dos bytes, el alto primero.
    void pon_codigo(codigo_operacion instruccion) {
        if (instruccion.bytes == 2) pon(instruccion.valor >> 8u);
        pon(instruccion.valor);
    }
};
static_assert(MAX_BYTES_LINEA == 4);

// guarda: los bytes reunidos en la linea; los codigo primeros son los del
// codigo de operacion. Los que sobran quedan en cero, como en un cod nuevo.
void guarda(cod& l, const bytes_linea& b, unsigned codigo) {
    l.bytes = {static_cast<std::uint8_t>(b.w), static_cast<std::uint8_t>(b.w >> 8),
               static_cast<std::uint8_t>(b.w >> 16), static_cast<std::uint8_t>(b.w >> 24)};
    l.num_bytes = static_cast<std::uint8_t>(b.n);
    l.bytes_codigo = static_cast<std::uint8_t>(codigo);
}

// pon_codigo: la linea con solo el codigo de operacion.
void pon_codigo(cod& l, codigo_operacion instruccion) {
    bytes_linea b;
    b.pon_codigo(instruccion);
    guarda(l, b, b.n);
}

// rama: codifica un salto relativo ya aceptado por COL_REL. El desplazamiento
// se mide desde la direccion que sigue a la rama: un byte con signo en las
// cortas, dos en las largas. Fuera de alcance la rama avanza igual y conserva
// su codigo, sin desplazamiento.
void rama(ensamblado& e, cod& l, int bytes, codigo_operacion instruccion, std::int32_t destino) {
    avanza(e.con_loc, bytes);
    const std::int64_t relativo = static_cast<std::int64_t>(destino) - e.con_loc;
    const std::int64_t limite = es_rama_larga(instruccion) ? 32768 : 128;
    if (relativo < -limite || relativo >= limite) {
        pon_codigo(l, instruccion);
        return fija_error(e, l, ERR_SALTO_FUERA_DE_RANGO);
    }
    pon_instruccion(l, instruccion, RELATIVO, static_cast<std::int32_t>(relativo));
}

// linea_instruccion: codifica una linea cuya mnemonica esta en la tabla.
void linea_instruccion(ensamblado& e, cod& l, id_instruccion id, const operando_resuelto& r) {
    modo_operando modo = r.resuelto.modo;
    const std::int32_t valor = r.resuelto.valor_operando;
    if (modo == OPERANDO_INVALIDO) return fija_error(e, l, ERR_OPERANDO_NO_VALIDO);
    // Una referencia hacia delante conserva la forma extendida con que la
    // midio el paso 1 (REF_ETIQUETA), aunque su valor quepa en 8 bits.
    if (r.adelantada && modo == DIRECTO && codigo_de(id, COL_DIR) && codigo_de(id, COL_EXT))
        modo = EXTENDIDO;
    const forma_basica& f = forma_de(id, modo);
    if (!f.acepta_paso2) return fija_error(e, l, ERR_MODO_NO_PERMITIDO);
    const codigo_operacion instruccion = f.codigo;
    const int bytes = tamano_con(f, valor);
    if (f.columna == COL_REL) return rama(e, l, bytes, instruccion, valor);
    pon_instruccion(l, instruccion, f.forma, valor);
    avanza(e.con_loc, bytes);
}

// linea_directiva: codifica una linea de directiva; solo acepta un operando
// numerico directo o extendido, salvo END, que acepta cualquiera. Una etiqueta
// cuenta como se leyo (REF_ETIQUETA), no por su valor.
void linea_directiva(ensamblado& e, cod& l, directiva d, const operando_clasificado& o) {
    if (d != DIR_END && o.modo != DIRECTO && o.modo != EXTENDIDO)
        return fija_error(e, l, ERR_OPERANDO_NO_VALIDO);
    const std::int32_t v = o.valor_operando;
    l.dir = d;
    if (d == DIR_ORG) {
        e.con_loc = v;
        l.contador = v;
    }
    if (d == DIR_DC_B || d == DIR_DC_W) pon_constante(l, d, v);
    avanza(e.con_loc, avance_directiva(d, v));
}

}  // namespace

void pon_instruccion(cod& l, codigo_operacion instruccion, modo_operando forma, std::int32_t operando) {
    bytes_linea b;
    b.pon_codigo(instruccion);
    const unsigned codigo = b.n;
    l.forma = forma;
    const std::uint32_t v = static_cast<std::uint32_t>(operando);
    switch (forma) {
        case INMEDIATO_8:
        case DIRECTO: b.pon(v); break;
        case INMEDIATO_16:
        case EXTENDIDO:
            b.pon(v >> 8);
            b.pon(v);
            break;
        case INDEXADO_X:
        case INDEXADO_Y:
            if (v <= 8) {
                b.pon((forma == INDEXADO_X ? 0x00 : 0x40) | v);
            } else {
                b.pon(forma == INDEXADO_X ? 0xE0 : 0xE8);
                b.pon(v);
            }
            break;
        case RELATIVO:
            if (es_rama_larga(instruccion)) b.pon(v >> 8);
            b.pon(v);
            break;
        default: break;  // sin operando: el codigo solo
    }
    guarda(l, b, codigo);
}

void pon_constante(cod& l, directiva d, std::int32_t valor) {
    const std::uint32_t v = static_cast<std::uint32_t>(valor);
    bytes_linea b;
    if (tamano_dc(d, valor) == 2) b.pon(v >> 8);
    b.pon(v);
    guarda(l, b, 0);
}

void paso2_linea(ensamblado& e, const campos& c, cod& l) {
    l = cod{};
    l.contador = e.con_loc;
    if (!c.token) return;  // linea sin campos: nada que codificar
    if (c.etiqueta && !etiqueta_valida(e, *c.etiqueta)) fija_error(e, l, ERR_ETIQUETA_NO_VALIDA);
    const operando_resuelto r = resuelve(e, c);
    if (r.indefinida) return fija_error(e, l, ERR_ETIQUETA_NO_DEFINIDA);
    if (const std::optional<id_instruccion> id = busca_instruccion(c.token)) return linea_instruccion(e, l, *id, r);
    const directiva d = es_directiva(*c.token);
    if (d != NO_ES_DIRECTIVA) return linea_directiva(e, l, d, r.leido);
    fija_error(e, l, ERR_INSTRUCCION_NO_VALIDA);
}

}  // namespace hc12
