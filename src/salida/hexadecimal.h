// Escritura de numeros hexadecimales en mayusculas, como "%.NX" de printf.
#pragma once

#include <cstdint>
#include <string>

namespace hc12 {

// agrega_hex: anade valor en hexadecimal con al menos cifras digitos.
inline void agrega_hex(std::string& s, std::uint32_t valor, int cifras) {
    char buf[8];
    int n = 0;
    do {
        buf[n++] = "0123456789ABCDEF"[valor & 0xF];
        valor >>= 4;
    } while (valor != 0);
    for (int i = n; i < cifras; ++i) s.push_back('0');
    while (n > 0) s.push_back(buf[--n]);
}

}  // namespace hc12
