// Los textos de los mensajes de error del lenguaje completo del CPU12, que
// nombran lo que falla.
#pragma once

#include <string>

#include "operandos/diagnostico.h"

namespace hc12 {

// mensaje_de: el texto del mensaje de la falta, sin "ERROR: " ni fin de linea.
std::string mensaje_de(const diagnostico& d);

}  // namespace hc12
