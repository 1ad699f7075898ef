// La busqueda de las palabras de --cpu12 por etapas: el texto en mayusculas
// byte a byte, la tabla de la mnemonicas comunes (es_token), las siete
// propias y los nombres de directiva uno por uno. El programa las busca en
// una sola tabla de todas (instrucciones/cpu12.h); la prueba compara las dos
// sobre muchos textos.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "instrucciones/cpu12.h"
#include "instrucciones/tablas.h"

namespace hc12::referencia {

// puesto_en_filas: el puesto de la fila de la mnemonica, o NINGUNA.
inline std::uint16_t puesto_en_filas(std::string_view m) {
    for (std::size_t k = 0; k < detalle_cpu12::filas.size(); ++k)
        if (detalle_cpu12::filas[k].mnemonico == m) return static_cast<std::uint16_t>(k);
    return palabra_cpu12::NINGUNA;
}

inline palabra_cpu12 busca_palabra_cpu12(std::string_view texto) {
    std::string m(texto);
    for (char& c : m)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (m.empty()) return {};
    if (const int i = es_token(std::string_view(m)); i >= 0) return {puesto_en_filas(tabins[i])};
    for (const fila_cpu12& f : detalle_cpu12::propias)
        if (f.mnemonico == m) return {puesto_en_filas(f.mnemonico)};
    for (const nombre_directiva& d : directivas_cpu12)
        if (d.nombre == m)
            return {static_cast<std::uint16_t>(detalle_cpu12::NUM_FILAS + static_cast<std::size_t>(d.d))};
    return {};
}

}  // namespace hc12::referencia
