#include "salida/listado.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "salida/hexadecimal.h"

namespace hc12 {
namespace {

struct fila_mensaje {
    error_linea error;
    std::string_view texto;
};

// Mensaje de consola de cada error, en el orden de error_linea. Los textos
// van sin tildes (VALIDA, INSTRUCCION, DIRECCIONAMIENTO) y asi deben seguir:
// son los de siempre, y los fija el caso dorado err_seis_errores.
constexpr std::array<fila_mensaje, NUM_ERRORES> mensajes = {{
    {SIN_ERROR, ""},
    {ERR_ETIQUETA_NO_VALIDA, "ERROR: ETIQUETA NO VALIDA\n"},
    {ERR_ETIQUETA_NO_DEFINIDA, "ERROR: ETIQUETA NO DEFINIDA\n"},
    {ERR_INSTRUCCION_NO_VALIDA, "ERROR: INSTRUCCION NO VALIDA\n"},
    {ERR_OPERANDO_NO_VALIDO, "ERROR: OPERANDO NO VALIDO\n"},
    {ERR_MODO_NO_PERMITIDO, "ERROR: LA INSTRUCCION NO PERMITE ESTE MODO DE DIRECCIONAMIENTO\n"},
    {ERR_SALTO_FUERA_DE_RANGO, "ERROR: SALTO FUERA DE RANGO\n"},
}};

constexpr bool mensajes_en_orden() {
    for (std::size_t i = 0; i < mensajes.size(); ++i)
        if (static_cast<std::size_t>(mensajes[i].error) != i) return false;
    return true;
}
static_assert(mensajes_en_orden());

}  // namespace

// El texto de codigo son los bytes de la linea en hexadecimal: "\t", los del
// codigo de operacion y un blanco si los hay, los del operando o de la
// constante, y "\t". Da las formas de siempre ("\t%.2X ", "\t%.4X ", y "%.2X",
// "%.4X", "0%.1X", "E0%.2X" y demas en el operando) porque cada una escribia
// exactamente las cifras de esos bytes.
texto_de_codigo texto_codigo(const cod& l) {
    texto_de_codigo t;
    if (l.error != SIN_ERROR) return t;
    t.push_back('\t');
    for (std::size_t i = 0; i < l.bytes_codigo; ++i) agrega_byte(t, l.bytes[i]);
    if (l.bytes_codigo > 0) t.push_back(' ');
    for (std::size_t i = l.bytes_codigo; i < l.num_bytes; ++i) agrega_byte(t, l.bytes[i]);
    t.push_back('\t');
    return t;
}

void linea_listado(const cod& l, std::string_view codigo, std::string& linea) {
    const bool con_error = l.error != SIN_ERROR;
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

std::string_view mensaje_error(error_linea error) {
    return mensajes[static_cast<std::size_t>(error)].texto;
}

void escribe_pie(std::int64_t con_errores, sumidero& listado) {
    listado.escribe(std::to_string(con_errores) + " ERRORES ");
}

}  // namespace hc12
