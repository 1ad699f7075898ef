// Escritura de numeros hexadecimales en mayusculas, como "%.NX" de printf.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace hc12 {

// Texto de longitud acotada en la pila, para los campos cortos del listado:
// quien lo llena escribe en c a lo sumo N bytes y deja su largo en n.
template <std::size_t N>
struct texto_corto {
    std::string_view vista() const { return {c, n}; }
    char c[N];
    std::size_t n = 0;
};

// Las dos cifras de cada byte, juntas para escribirlas de una vez.
inline constexpr std::array<std::array<char, 2>, 256> cifras_de_byte = [] {
    std::array<std::array<char, 2>, 256> t{};
    for (int b = 0; b < 256; ++b) t[b] = {"0123456789ABCDEF"[b >> 4], "0123456789ABCDEF"[b & 0xF]};
    return t;
}();
static_assert(cifras_de_byte[0xA7][0] == 'A' && cifras_de_byte[0xA7][1] == '7');

// escribe_byte: las dos cifras hexadecimales de un byte ("%.2X") en p, que
// tiene sitio para ellas; devuelve lo que sigue.
inline char* escribe_byte(char* p, std::uint32_t b) {
    std::memcpy(p, cifras_de_byte[b & 0xFF].data(), 2);
    return p + 2;
}

}  // namespace hc12
