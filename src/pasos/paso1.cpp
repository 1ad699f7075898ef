#include "pasos/paso1.h"

#include "pasos/por_omision.h"

#include "instrucciones/tablas.h"
#include "operandos/clasificador.h"
#include "pasos/tamanos.h"

namespace hc12 {
namespace {

// define_etiqueta: guarda la etiqueta con valor si es un nombre valido y no
// estaba ya (la primera definicion es la que cuenta).
void define_etiqueta(ensamblado& e, std::string_view etiqueta, std::int32_t valor) {
    if (es_operando(etiqueta).modo != REF_ETIQUETA) return;
    if (busca_etiqueta(etiqueta, e.a_etiquetas, e.a_etiquetas.num_etiquetas) != -1) return;
    inserta_etiqueta(etiqueta, valor, e.a_etiquetas, e.linea);
}

// linea_instruccion: mide una linea de instruccion; una referencia hacia atras
// toma el modo de su valor.
void linea_instruccion(ensamblado& e, id_instruccion id, const campos& c) {
    operando_clasificado o = es_operando(c.operando);
    if (o.modo == REF_ETIQUETA) {
        const int pos = busca_etiqueta(*c.operando, e.a_etiquetas, e.a_etiquetas.num_etiquetas);
        if (pos != -1) o = clasifica_valor(e.a_etiquetas[pos].valor);
    }
    if (o.modo == OPERANDO_INVALIDO) return;
    avanza(e.con_loc, avance_en_el_paso1(forma_de(id, o.modo), o.valor_operando));
}

// linea_directiva: efecto de una directiva en el paso 1. Solo obra con un operando
// numerico (ORG, con uno directo o extendido).
void linea_directiva(ensamblado& e, directiva d, const campos& c) {
    const operando_clasificado o = es_operando(c.operando);
    if (!es_modo_numerico(o.modo)) return;
    const std::int32_t v = o.valor_operando;
    if (d == DIR_ORG && (o.modo == DIRECTO || o.modo == EXTENDIDO)) e.con_loc = v;
    if (d == DIR_EQU && c.etiqueta) define_etiqueta(e, *c.etiqueta, v);
    avanza(e.con_loc, avance_directiva(d, v));
}

}  // namespace

void paso1_linea(ensamblado& e, const campos& c) {
    if (!c.token) return;  // linea sin campos: no aporta nada
    const std::optional<id_instruccion> id = busca_instruccion(c.token);
    const directiva d = id ? NO_ES_DIRECTIVA : es_directiva(*c.token);
    if (c.etiqueta && d != DIR_EQU) define_etiqueta(e, *c.etiqueta, e.con_loc);
    if (id) linea_instruccion(e, *id, c);
    else if (d != NO_ES_DIRECTIVA) linea_directiva(e, d, c);
}

void ejecuta_paso1(lector_lineas& fuente, ensamblado& e) {
    e.con_loc = 0;
    e.linea = 0;
    campos c;
    while (fuente.siguiente_campos(c)) {
        ++e.linea;
        paso1_linea(e, c);
        if (es_fin_de_paso(c)) break;
    }
}

}  // namespace hc12
