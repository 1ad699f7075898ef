#include "salida/listado.h"

#include <algorithm>
#include <initializer_list>

#include "instrucciones/tablas.h"
#include "operandos/clasificador.h"
#include "pasos/tamanos.h"
#include "salida/hexadecimal.h"

namespace hc12 {
namespace {

// campo_codigo: "\t" sin codigo, "\t%.2X " o "\t%.4X " con uno de 1 o 2 bytes.
void campo_codigo(std::uint16_t instruccion, texto_de_codigo& s) {
    s.push_back('\t');
    if (instruccion == NO_PERMITIDO) return;
    agrega_hex(s, instruccion, instruccion > 0xFF ? 4 : 2);
    s.push_back(' ');
}

// campo_operando: el operando segun el estado, terminado en "\t". Los
// formatos toman los 16 bits bajos del valor.
void campo_operando(const cod& l, texto_de_codigo& s) {
    const std::uint32_t v = static_cast<std::uint32_t>(l.operando) & 0xFFFF;
    switch (l.error) {
        case DIR_DC_B: agrega_hex(s, v, v <= 0xFF ? 2 : 4); break;
        case DIR_DC_W:
        case INMEDIATO_16:
        case EXTENDIDO: agrega_hex(s, v, 4); break;
        case INMEDIATO_8:
        case DIRECTO: agrega_hex(s, v, 2); break;
        case INDEXADO_X:
        case INDEXADO_Y:
            // Post-byte indexado del CPU12: 0..8 en un byte (00..08 con X,
            // 40..48 con Y); mayor, E0 o E8 y el byte del desplazamiento.
            if (v <= 8) s.push_back(l.error == INDEXADO_X ? '0' : '4');
            else s.append(l.error == INDEXADO_X ? "E0" : "E8", 2);
            agrega_hex(s, v, v <= 8 ? 1 : 2);
            break;
        case RELATIVO:
            if (es_rama_larga(l.instruccion)) agrega_hex(s, v, 4);
            else agrega_hex(s, v & 0xFF, 2);
            break;
        default: break;  // sin operando, ORG, EQU, DS, TITLE, END
    }
    s.push_back('\t');
}

}  // namespace

texto_de_codigo texto_codigo(const cod& l) {
    texto_de_codigo t;
    if (l.error < 0) return t;
    campo_codigo(l.instruccion, t);
    campo_operando(l, t);
    return t;
}

void linea_listado(const cod& l, std::string_view codigo, std::string& linea) {
    const bool con_error = l.error < 0;
    const std::string_view cod_texto = con_error ? std::string_view("\t") : codigo;
    linea.resize(4 + cod_texto.size() + l.eti.size() + l.tok.size() + l.ope.size() + 4);
    char* p = linea.data();
    const std::uint32_t dir = static_cast<std::uint32_t>(l.contador);
    for (int i = 0; i < 4; ++i) *p++ = "0123456789ABCDEF"[(dir >> (12 - 4 * i)) & 0xF];
    // Tras el codigo va un TAB; una linea con error no tiene codigo: "\t\t".
    for (std::string_view parte : {cod_texto, l.eti, l.tok, l.ope}) {
        if (!parte.empty()) p = std::copy(parte.begin(), parte.end(), p);
        *p++ = '\t';
    }
    p[-1] = '\n';
}

std::string_view mensaje_error(int estado) {
    switch (estado) {
        case ERR_ETIQUETA_NO_VALIDA: return "ERROR: ETIQUETA NO VALIDA\n";
        case ERR_ETIQUETA_NO_DEFINIDA: return "ERROR: ETIQUETA NO DEFINIDA\n";
        case ERR_INSTRUCCION_NO_VALIDA: return "ERROR: INSTRUCCION NO VALIDA\n";
        case ERR_OPERANDO_NO_VALIDO: return "ERROR: OPERANDO NO VALIDO\n";
        case ERR_MODO_NO_PERMITIDO:
            return "ERROR: LA INSTRUCCION NO PERMITE ESTE MODO DE DIRECCIONAMIENTO\n";
        case ERR_SALTO_FUERA_DE_RANGO: return "ERROR: SALTO FUERA DE RANGO\n";
        default: return {};
    }
}

void escribe_pie(std::int64_t con_errores, sumidero& listado) {
    listado.escribe(std::to_string(con_errores) + " ERRORES ");
}

}  // namespace hc12
