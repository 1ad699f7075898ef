// Numeros seudoaleatorios reproducibles para las pruebas y el generador de
// fuentes de las mediciones (y sus huellas): la misma semilla da la misma serie en
// cualquier plataforma y con cualquier biblioteca estandar (la distribucion de
// <random> no lo promete). Es splitmix64: el estado avanza una constante y la
// salida es una mezcla de el, asi que cualquier semilla, tambien 0, vale.
// Solo cabecera: lo incluyen tambien las pruebas compiladas para Windows.
#pragma once

#include <cstdint>

namespace prueba {

// siguiente_aleatorio: el siguiente numero de 64 bits de la serie del estado.
constexpr std::uint64_t siguiente_aleatorio(std::uint64_t& estado) {
    std::uint64_t z = (estado += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// aleatorio_menor_que: un numero de 0 a n - 1 (n > 0). El resto da un sesgo
// de n / 2^64, que a las pruebas no les importa.
constexpr std::uint64_t aleatorio_menor_que(std::uint64_t& estado, std::uint64_t n) {
    return siguiente_aleatorio(estado) % n;
}

// azar: la misma serie como objeto que se lleva a donde haga falta:
// azar(n) da un numero de 0 a n - 1.
struct azar {
    explicit azar(std::uint64_t semilla) : estado(semilla) {}
    std::uint64_t operator()(std::uint64_t n) { return aleatorio_menor_que(estado, n); }
    std::uint64_t estado;
};

// La serie de splitmix64 desde la semilla 0: asi un cambio de las constantes
// no pasa inadvertido.
static_assert([] {
    std::uint64_t e = 0;
    return siguiente_aleatorio(e) == 0xE220A8397B1DCDAFull && siguiente_aleatorio(e) == 0x6E789E6AA1B965F4ull;
}());

}  // namespace prueba
