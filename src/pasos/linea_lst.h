// Registro de una linea del paso 2: lo que la linea ensambla, en bytes. El
// paso 2 lo llena; el listado (que recibe aparte los campos de la linea), los
// mensajes y la recoleccion del objeto lo leen.
#pragma once

#include <array>
#include <cstdint>

#include "instrucciones/tablas.h"
#include "operandos/clasificador.h"

namespace hc12 {

// Errores de una linea, en el orden de la tabla de sus mensajes.
enum class error_linea : std::uint8_t {
    SIN_ERROR,
    ERR_ETIQUETA_NO_VALIDA,    // el campo de etiqueta no es un nombre
    ERR_ETIQUETA_NO_DEFINIDA,  // el operando nombra una etiqueta que no esta
    ERR_INSTRUCCION_NO_VALIDA, // ni mnemonica ni directiva
    ERR_OPERANDO_NO_VALIDO,    // operando invalido, o el de una directiva no es un numero
    ERR_MODO_NO_PERMITIDO,     // ninguna columna acepta el modo del operando
    ERR_SALTO_FUERA_DE_RANGO,  // el desplazamiento de la rama no cabe
};
using enum error_linea;
inline constexpr int NUM_ERRORES = 7;  // con SIN_ERROR
static_assert(static_cast<int>(ERR_SALTO_FUERA_DE_RANGO) == NUM_ERRORES - 1);

// Lo mas que ensambla una linea: dos bytes de codigo y dos de operando.
inline constexpr std::size_t MAX_BYTES_LINEA = 4;

// linea_lst, el registro de una linea. El estado de la codificacion (forma o
// directiva) y el error van aparte: una etiqueta no valida no borra lo que la
// linea codifico, y la linea se lista y se cuenta como erronea igual.
struct cod {
    std::int32_t contador = 0;               // direccion de la linea (la nueva en un ORG)
    error_linea error = SIN_ERROR;
    modo_operando forma = OPERANDO_INVALIDO;  // instruccion codificada: su modo (RELATIVO en las ramas)
    directiva dir = NO_ES_DIRECTIVA;          // directiva aceptada
    // Bytes de la linea en el orden en que se cargan: primero los del codigo de
    // operacion (bytes_codigo, 0 a 2), luego los del operando o, en un DC, los
    // de la constante.
    std::array<std::uint8_t, MAX_BYTES_LINEA> bytes{};
    std::uint8_t bytes_codigo = 0;
    std::uint8_t num_bytes = 0;
};

}  // namespace hc12
