#include "salida/listado.h"

#include <array>
#include <cstring>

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

// pon_codigo: el texto de codigo de una linea sin error en p; lo que sigue.
// Son los bytes de la linea en hexadecimal: "\t", los del codigo de operacion
// y un blanco si los hay, los del operando o de la constante, y "\t".
char* pon_codigo(char* p, const cod& l) {
    // Todo lo del registro se lee antes de escribir: una escritura por char*
    // podria tocarlo, y si no el compilador lo vuelve a leer tras cada una.
    const std::size_t codigo = l.bytes_codigo;
    const std::size_t todos = l.num_bytes;
    const std::array<std::uint8_t, MAX_BYTES_LINEA> b = l.bytes;
    *p++ = '\t';
    for (std::size_t i = 0; i < codigo; ++i) p = escribe_byte(p, b[i]);
    if (codigo > 0) *p++ = ' ';
    for (std::size_t i = codigo; i < todos; ++i) p = escribe_byte(p, b[i]);
    *p++ = '\t';
    return p;
}

// pon_campo: el campo en p; lo que sigue. Uno de hasta campo::LEGIBLES bytes
// (casi todos) se copia con una sola copia de ese largo, sin saltos por su
// largo, que cambia de una linea a otra y fallaban la prediccion: escribe
// hasta campo::LEGIBLES bytes desde p (lo que sobra lo tapa lo que sigue, o
// cae en la cota de la linea).
char* pon_campo(char* p, const campo& c) {
    const std::size_t n = c.size();
    if (n <= campo::LEGIBLES) std::memcpy(p, c.data(), campo::LEGIBLES);
    else std::memcpy(p, c.data(), n);
    return p + n;
}

}  // namespace

char* formatea_linea(const cod& l, const campos& c, char* p) {
    const std::uint32_t dir = static_cast<std::uint32_t>(l.contador);
    p = escribe_byte(escribe_byte(p, dir >> 8), dir);
    // Tras el codigo va un TAB; una linea con error no tiene codigo: "\t\t".
    if (l.error == SIN_ERROR) p = pon_codigo(p, l);
    else *p++ = '\t';
    *p++ = '\t';
    p = pon_campo(p, c.etiqueta);
    *p++ = '\t';
    p = pon_campo(p, c.token);
    *p++ = '\t';
    return pon_campo(p, c.operando);
}

std::string_view mensaje_error(error_linea error) {
    return mensajes[static_cast<std::size_t>(error)].texto;
}

void escribe_pie(std::int64_t con_errores, sumidero& listado) {
    listado.escribe(std::to_string(con_errores) + " ERRORES ");
}

}  // namespace hc12
