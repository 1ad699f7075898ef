// Nombres de los archivos que escribe el programa, derivados del tecleado.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hc12 {

// nombre_derivado: nombre sin sus tres ultimos caracteres (por posicion, sin
// buscar ningun punto) y con terminacion anadida; ausente si tiene menos de tres.
std::optional<std::string> nombre_derivado(std::string_view nombre, std::string_view terminacion);

// carpeta_de: la parte de la ruta hasta su ultima barra incluida ("" si no
// tiene ninguna). En Windows separan "/" y "\\".
std::string carpeta_de(std::string_view ruta);

// es_absoluta: si la ruta no depende de la carpeta de trabajo ("/..." y, en
// Windows, tambien "\\...", "C:...").
bool es_absoluta(std::string_view ruta);

// une_carpeta: la ruta del nombre dentro de la carpeta (con la barra que
// falte entre ambas).
std::string une_carpeta(std::string_view carpeta, std::string_view nombre);

// quita_fin_de_linea: la linea tecleada sin su LF o su CR LF final.
std::string quita_fin_de_linea(std::string linea);

}  // namespace hc12
