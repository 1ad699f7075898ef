// Linea del listado de cada linea del paso 2 y mensaje de consola de error.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "pasos/paso2.h"
#include "salida/sumidero.h"

namespace hc12 {

// texto_codigo: campo del codigo de operacion seguido del campo del operando;
// vacio para una linea con error.
void texto_codigo(const cod& linea_lst, std::string& codigo);

// linea_listado: la linea entera del listado a partir del registro y de su
// texto de codigo, terminada en "\n".
void linea_listado(const cod& linea_lst, std::string_view codigo, std::string& linea);

// mensaje_error: mensaje de consola de un estado de error, con su "\n"; vacio
// para un estado que no es error.
std::string_view mensaje_error(int estado);

// escribe_pie: el pie del listado, "%d ERRORES " sin fin de linea.
void escribe_pie(std::int64_t con_errores, sumidero& listado);

}  // namespace hc12
