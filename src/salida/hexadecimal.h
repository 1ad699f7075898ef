// Escritura de numeros hexadecimales en mayusculas, como "%.NX" de printf.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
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

// cifras_de_cuatro: las ocho cifras hexadecimales de cuatro bytes, las dos
// de cada uno en su orden, en los ocho bytes del resultado tal como quedan en
// memoria en una maquina little-endian (la cifra alta del primer byte en el
// byte bajo). Sin tablas ni saltos: se separan los nibbles y cada uno pasa a
// su cifra sumando '0', y 7 mas si es de 10 a 15.
constexpr std::uint64_t cifras_de_cuatro(std::uint32_t cuatro) {
    std::uint64_t v = cuatro;  // el primer byte en los 8 bits bajos
    v = (v | v << 16) & 0x0000FFFF0000FFFFull;
    v = (v | v << 8) & 0x00FF00FF00FF00FFull;  // cada byte en su tramo de 16 bits
    const std::uint64_t nibbles = ((v >> 4) & 0x000F000F000F000Full) | ((v & 0x000F000F000F000Full) << 8);
    const std::uint64_t letras = ((nibbles + 0x0606060606060606ull) >> 4) & 0x0101010101010101ull;
    return nibbles + 0x3030303030303030ull + letras * 7;
}
static_assert(cifras_de_cuatro(0xEF01A7u) == 0x3030'4645'3130'3741ull);  // "A701EF00"

// agrega_byte: anade un byte en dos cifras hexadecimales ("%.2X").
template <class Texto>
void agrega_byte(Texto& s, std::uint8_t b) {
    s.push_back("0123456789ABCDEF"[b >> 4]);
    s.push_back("0123456789ABCDEF"[b & 0xF]);
}

// agrega_hex: anade valor en hexadecimal con al menos cifras digitos (de 1 a
// 8 por la izquierda se rellena con ceros).
template <class Texto>
void agrega_hex(Texto& s, std::uint32_t valor, int cifras) {
    char buf[16];
    int n = 0;  // cifras escritas desde el final de buf
    do {
        buf[15 - n++] = "0123456789ABCDEF"[valor & 0xF];
        valor >>= 4;
    } while (valor != 0);
    while (n < cifras && n < 16) buf[15 - n++] = '0';
    s.append(buf + 16 - n, static_cast<std::size_t>(n));
}

}  // namespace hc12
