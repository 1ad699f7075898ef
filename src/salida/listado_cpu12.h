// La linea del listado de una linea del lenguaje completo del CPU12: la
// misma disposicion que la del lenguaje por omision (direccion, codigo,
// etiqueta, mnemonica y operando separados por TAB), con todos los bytes de
// la linea.
#pragma once

#include <string>

#include "pasos/cpu12.h"

namespace hc12 {

// linea_listado_cpu12: la linea entera, terminada en "\n". El codigo es el
// del codigo de operacion ("%.2X " o "%.4X ") y tras el los demas bytes; en
// una linea de datos, solo sus bytes; vacio en una linea con error.
void linea_listado_cpu12(const linea_cpu12& l, std::string& linea);

}  // namespace hc12
