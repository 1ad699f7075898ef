// La linea de ordenes, para make, los editores y los guiones:
//   ensamblador [OPCION]... ARCHIVO.ASM...
// Cada archivo se ensambla como si su nombre se hubiera tecleado en el
// dialogo (mismos archivos, byte a byte), pero sin pantalla ni tecla: los
// errores salen en la salida de errores como ARCHIVO:LINEA: MENSAJE, que los
// editores saben seguir, y un exito no escribe nada.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "principal/ensambla_archivo.h"

namespace hc12 {

// ejecuta_ordenes: interpreta los argumentos (sin el nombre del programa),
// ensambla cada archivo en orden y devuelve el peor estado de salida.
int ejecuta_ordenes(const std::vector<std::string>& argumentos);

// pide_dialogo: las opciones del dialogo si los argumentos lo piden
// (ninguno, o solo --cpu12 con sus -I), o nada si son una orden.
std::optional<opciones_ensamblado> pide_dialogo(const std::vector<std::string>& argumentos);

}  // namespace hc12
