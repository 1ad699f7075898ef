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

}  // namespace

char* formatea_linea(const cod& l, const campos& c, char* p) {
    // Todo lo del registro se lee antes de escribir: una escritura por char*
    // podria tocarlo, y si no el compilador lo vuelve a leer tras cada una.
    const std::array<std::uint8_t, MAX_BYTES_LINEA> b = l.bytes;
    return formatea_linea_de(p, l.contador, l.error != SIN_ERROR, b, l.bytes_codigo, l.num_bytes,
                             c.etiqueta, c.token, c.operando);
}

std::string_view mensaje_error(error_linea error) {
    return mensajes[static_cast<std::size_t>(error)].texto;
}

void escribe_pie(std::int64_t con_errores, sumidero& listado) {
    listado.escribe(std::to_string(con_errores) + " ERRORES ");
}

}  // namespace hc12
