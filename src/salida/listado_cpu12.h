// La linea del listado de una linea del lenguaje completo del CPU12: la
// misma disposicion que la del lenguaje por omision (direccion, codigo,
// etiqueta, mnemonica y operando separados por TAB), con todos los bytes de
// la linea.
#pragma once

#include <string>

#include "pasos/cpu12.h"
#include "salida/sumidero.h"

namespace hc12 {

// escribe_linea_listado_cpu12: la linea, con su fin, escrita en el listado.
// El codigo es el del codigo de operacion ("%.2X " o "%.4X ") y tras el los
// demas bytes; en una linea de datos, solo sus bytes; nada en una linea con
// error. Lo que sobra tras el operando va en su mismo campo.
void escribe_linea_listado_cpu12(const linea_cpu12& l, const campos_cpu12& c, sumidero& listado,
                                 std::string& respaldo);

}  // namespace hc12
