// Propiedades que cumple la ensambladura de cualquier fuente, tenga el
// contenido que tenga: las comprueban el fuzzer con cada entrada que genera y
// las pruebas de robustez con cada entrada guardada.
#pragma once

#include <string>
#include <string_view>

#include "principal/ensamblador.h"

namespace invariantes {

// Nombre del archivo objeto con que se ensambla; su modulo es MODULO.
inline constexpr std::string_view NOMBRE_OBJETO = "PRUEBA.s19";
inline constexpr std::string_view MODULO = "PRUEBA";

// comprueba: la primera propiedad que el resultado r de ensamblar fuente no
// cumple, descrita en una frase; vacio si las cumple todas.
std::string comprueba(std::string_view fuente, const hc12::resultado_memoria& r);

// ensambla_y_comprueba: ensambla la fuente dos veces, la primera con el estado
// global como lo encuentra el programa al arrancar y la segunda con restos de
// otra ensambladura, y una tercera leida en bloques pequenos; exige el mismo
// resultado de las tres y lo comprueba.
std::string ensambla_y_comprueba(std::string_view fuente);

}  // namespace invariantes
