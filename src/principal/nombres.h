// Nombres de los archivos que escribe el programa, derivados del tecleado.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hc12 {

// nombre_derivado: nombre sin sus tres ultimos caracteres (por posicion, sin
// buscar ningun punto) y con terminacion anadida; ausente si tiene menos de tres.
std::optional<std::string> nombre_derivado(std::string_view nombre, std::string_view terminacion);

// quita_fin_de_linea: la linea tecleada sin su LF o su CR LF final.
std::string quita_fin_de_linea(std::string linea);

}  // namespace hc12
