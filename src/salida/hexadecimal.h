// Escritura de numeros hexadecimales en mayusculas, como "%.NX" de printf.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace hc12 {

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
