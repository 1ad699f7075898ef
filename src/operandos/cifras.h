// Cifras de los literales: la tabla del valor de cada byte como cifra, la
// misma para la clasificacion de operandos y para sus conversiones.
#pragma once

#include <array>
#include <cstdint>

namespace hc12 {

// NO_ES_CIFRA: el valor de un byte que no es cifra hexadecimal; mayor que
// toda cifra de cualquier base, asi que "valor_cifra[c] < base" dice si c es
// una cifra de la base.
inline constexpr std::uint8_t NO_ES_CIFRA = 16;

// valor_cifra: valor de cada byte como cifra hexadecimal (las minusculas
// valen como las mayusculas), o NO_ES_CIFRA.
inline constexpr std::array<std::uint8_t, 256> valor_cifra = [] {
    std::array<std::uint8_t, 256> t{};
    for (auto& x : t) x = NO_ES_CIFRA;
    for (int c = 0; c < 10; ++c) t['0' + c] = static_cast<std::uint8_t>(c);
    for (int c = 0; c < 6; ++c) t['A' + c] = t['a' + c] = static_cast<std::uint8_t>(10 + c);
    return t;
}();
static_assert(valor_cifra['7'] == 7 && valor_cifra['f'] == 15 && valor_cifra['F'] == 15);
static_assert(valor_cifra['G'] == NO_ES_CIFRA && valor_cifra[0xB7] == NO_ES_CIFRA);

}  // namespace hc12
