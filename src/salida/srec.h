// Escritor de registros S de Motorola con direcciones de 16 bits: S0 con el
// nombre del modulo, un S1 por registro objeto y S9 con la direccion de inicio.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "salida/objeto.h"
#include "salida/sumidero.h"

namespace hc12 {

// nombre_modulo: la parte del nombre del objeto tras la ultima "\" o "/",
// sin sus cuatro ultimos caracteres, y de ella a lo sumo los 15 primeros.
std::string nombre_modulo(std::string_view nombre_objeto);

// registro_s0, registro_s1, registro_s9: dejan en linea la del registro,
// con su "\n" (linea se reutiliza de un registro a otro).
void registro_s0(std::string_view nombre_simple, std::string& linea);
void registro_s1(const reg& r, std::string& linea);
void registro_s9(std::int32_t inicio, std::string& linea);

}  // namespace hc12
