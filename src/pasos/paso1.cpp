#include "pasos/paso1.h"

#include <string>

#include "instrucciones/tablas.h"
#include "operandos/clasificador.h"
#include "operandos/literales.h"
#include "pasos/tamanos.h"

namespace hc12 {

int tamano_dc(int directiva, std::int32_t valor) {
    int n = 1;  // cifras de "%X"
    for (std::uint32_t v = static_cast<std::uint32_t>(valor) >> 4; v != 0; v >>= 4) ++n;
    if (directiva == DIR_DC_B) return (n + 1) / 2;
    return n <= 4 ? 2 : 2 * ((n + 3) / 4);
}

namespace {

// define_etiqueta: guarda la etiqueta con valor si es un nombre valido y no
// estaba ya (la primera definicion es la que cuenta).
void define_etiqueta(ensamblado& e, std::string_view etiqueta, std::int32_t valor) {
    if (es_operando(etiqueta) != REF_ETIQUETA) return;
    if (busca_etiqueta(etiqueta, e.a_etiquetas, e.num_etiquetas) != -1) return;
    inserta_etiqueta(etiqueta, valor, e.a_etiquetas, e.num_etiquetas, e.linea);
}

// linea_instruccion: mide una linea de instruccion; las referencias hacia atras se
// resuelven por el texto decimal de su valor.
void linea_instruccion(ensamblado& e, int indice, const campos& c) {
    int modo = es_operando(c.operando);
    if (modo == REF_ETIQUETA) {
        const int pos = busca_etiqueta(*c.operando, e.a_etiquetas, e.num_etiquetas);
        if (pos != -1) modo = es_operando(std::to_string(e.a_etiquetas[pos].valor));
    }
    if (modo == OPERANDO_INVALIDO) return;
    const eleccion el = busca_columna(indice, modo, valor_operando, paso::primero);
    avanza(e.con_loc, el.columna >= 0 ? el.bytes : el.byt);
}

// linea_directiva: efecto de una directiva en el paso 1. Solo obra con un operando
// numerico (ORG, con uno directo o extendido).
void linea_directiva(ensamblado& e, int d, const campos& c) {
    const int modo = es_operando(c.operando);
    if (!es_modo_numerico(modo)) return;
    const std::int32_t v = valor_operando;
    switch (d) {
        case DIR_ORG:
            if (modo == DIRECTO || modo == EXTENDIDO) e.con_loc = v;
            break;
        case DIR_EQU:
            if (c.etiqueta) define_etiqueta(e, *c.etiqueta, v);
            break;
        case DIR_DS_B: avanza(e.con_loc, v); break;
        case DIR_DS_W: avanza(e.con_loc, 2 * static_cast<std::int64_t>(v)); break;
        case DIR_DC_B:
        case DIR_DC_W: avanza(e.con_loc, tamano_dc(d, v)); break;
        default: break;  // TITLE, END
    }
}

}  // namespace

void paso1_linea(ensamblado& e, const campos& c) {
    if (!c.token) return;  // linea sin campos: no aporta nada
    const int indice = es_token(*c.token);
    const int d = indice == -1 ? es_directiva(*c.token) : -1;
    if (c.etiqueta && d != DIR_EQU) define_etiqueta(e, *c.etiqueta, e.con_loc);
    if (indice != -1) linea_instruccion(e, indice, c);
    else if (d != -1) linea_directiva(e, d, c);
}

}  // namespace hc12
