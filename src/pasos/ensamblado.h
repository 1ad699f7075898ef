// Estado de una ensambladura que viven los dos pasos: la tabla de simbolos,
// el contador de posiciones, la cuenta de errores y el numero de linea.
#pragma once

#include <cstdint>

#include "operandos/etiquetas.h"

namespace hc12 {

struct ensamblado {
    tabla_etiquetas a_etiquetas{};  // con su cuenta num_etiquetas
    std::int32_t con_loc = 0;       // contador de posiciones (aritmetica de 32 bits modular)
    // errores del paso 2, no lineas: una etiqueta no valida en una linea con
    // otro error cuenta dos (la linea da un solo mensaje). Nunca da la vuelta.
    std::int64_t con_errores = 0;
    std::int64_t linea = 0;         // numero de la linea en curso dentro del paso, desde 1
};

// avanza: suma n al contador de posiciones con la vuelta de 32 bits definida.
inline void avanza(std::int32_t& con_loc, std::int64_t n) {
    con_loc = static_cast<std::int32_t>(static_cast<std::uint32_t>(con_loc) +
                                        static_cast<std::uint32_t>(n));
}

}  // namespace hc12
