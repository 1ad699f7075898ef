// Tabla de simbolos: hasta 50 etiquetas con su valor, en el orden en que se
// definieron, y un indice por dispersion para encontrarlas.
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

// Las etiquetas por su orden de definicion (t[i] es la i-esima) y, aparte,
// casillas de dispersion con el puesto de cada una mas 1 (0: casilla vacia).
// Cada busqueda lee una o dos casillas y compara un solo nombre, en vez de
// compararlo con todos los anteriores: se busca una etiqueta en cada linea
// que la nombra, en los dos pasos.
struct tabla_etiquetas {
    static constexpr std::size_t CASILLAS = 128;  // potencia de 2, mas del doble de MAX_ETIQUETAS
    static_assert(CASILLAS >= 2 * MAX_ETIQUETAS && (CASILLAS & (CASILLAS - 1)) == 0);
    std::array<etiq, MAX_ETIQUETAS> entradas{};
    std::array<std::uint8_t, CASILLAS> casillas{};
    int num_etiquetas = 0;  // las entradas en uso, las primeras

    etiq& operator[](std::size_t i) { return entradas[i]; }
    const etiq& operator[](std::size_t i) const { return entradas[i]; }
};

// busca_etiqueta: indice de la primera de las total_etiquetas entradas cuyo
// nombre es igual (exacto, sensible a mayusculas) a etiqueta, o -1. Las
// entradas han de venir de inserta_etiqueta, que mantiene el indice.
int busca_etiqueta(std::string_view etiqueta, const tabla_etiquetas& a_etiq, int total_etiquetas);

// inserta_etiqueta: anade la etiqueta al final; false con la tabla llena
// (no mira si el nombre ya esta: eso lo hacen los llamadores).
bool inserta_etiqueta(std::string_view etiqueta, std::int32_t valor, tabla_etiquetas& a_etiq,
                      std::int64_t linea = 0);

}  // namespace hc12
