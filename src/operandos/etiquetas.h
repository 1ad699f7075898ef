// Tabla de simbolos: hasta 50 etiquetas con su valor, busqueda lineal.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace hc12 {

inline constexpr int MAX_ETIQUETAS = 50;

// Una etiqueta: su nombre completo, su valor y la linea de la fuente que la
// definio (para reconocer en el paso 2 las referencias hacia delante y las
// definiciones repetidas).
struct etiq {
    std::string identificador;
    std::int32_t valor = 0;
    std::int64_t linea = 0;
};

using tabla_etiquetas = std::array<etiq, MAX_ETIQUETAS>;

// busca_etiqueta: indice de la primera de las total_etiquetas entradas cuyo
// nombre es igual (exacto, sensible a mayusculas) a etiqueta, o -1.
int busca_etiqueta(std::string_view etiqueta, const tabla_etiquetas& a_etiq, int total_etiquetas);

// inserta_etiqueta: anade la etiqueta al final y da 1, o da -1 con la tabla
// llena (no mira si el nombre ya esta: eso lo hacen los llamadores).
int inserta_etiqueta(std::string_view etiqueta, std::int32_t valor, tabla_etiquetas& a_etiq,
                     int& total_etiquetas, std::int64_t linea = 0);

}  // namespace hc12
