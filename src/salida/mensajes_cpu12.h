// Los textos de los mensajes de error del lenguaje completo del CPU12, que
// nombran lo que falla.
#pragma once

#include <string>
#include <string_view>

#include "operandos/diagnostico.h"

namespace hc12 {

// mensaje_de: el texto del mensaje de la falta, sin "ERROR: " ni fin de linea.
std::string mensaje_de(const diagnostico& d);

// razon_de: la razon del sistema de una falta de INCLUDE que no pudo abrir o
// leer su archivo ("" si no la hay o la falta es de otra clase). No va en
// mensaje_de: el listado y el dialogo no la llevan (seria distinta en cada
// sistema); solo la linea de ordenes la anade, como con la fuente principal.
std::string_view razon_de(const diagnostico& d);

}  // namespace hc12
