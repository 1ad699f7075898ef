// El lenguaje de una fuente.
#pragma once

#include <string>
#include <vector>

namespace hc12 {

// El de siempre, o el completo del CPU12 (--cpu12).
enum class lenguaje { POR_OMISION, CPU12 };

// Lo que la orden dice de como ensamblar.
struct opciones_ensamblado {
    lenguaje idioma = lenguaje::POR_OMISION;
    std::vector<std::string> carpetas;  // -I: donde buscar los INCLUDE, en orden
};

}  // namespace hc12
