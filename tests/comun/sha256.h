// SHA-256 de un texto, en 64 cifras hexadecimales en minusculas: la huella
// con que la prueba de huellas reconoce un listado o un objeto sin guardar
// el archivo entero.
#pragma once

#include <string>
#include <string_view>

namespace prueba {

std::string sha256(std::string_view datos);

}  // namespace prueba
