// Numeros al azar de las pruebas, con semilla fija para que cada corrida
// pruebe lo mismo: un generador congruencial lineal de 32 bits, bastante para
// elegir trozos, largos y caracteres.
#pragma once

#include <cstdint>

namespace hc12::prueba {

struct azar {
    explicit azar(std::uint32_t semilla) : estado(semilla) {}
    // operator(): un numero de 0 a n - 1 (n > 0), de los bits altos del estado.
    std::uint32_t operator()(std::uint32_t n) {
        estado = estado * 1664525u + 1013904223u;
        return (estado >> 8) % n;
    }
    std::uint32_t estado;
};

}  // namespace hc12::prueba
