// Paso 1: define las etiquetas y mide cada linea.
#pragma once

#include "fuente/linea.h"
#include "pasos/ensamblado.h"

namespace hc12 {

// paso1_linea: define la etiqueta de la linea y avanza con_loc por su tamano.
void paso1_linea(ensamblado& e, const campos& c);

}  // namespace hc12
