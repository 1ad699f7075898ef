// Escritura de numeros hexadecimales en mayusculas, como "%.NX" de printf.
#pragma once

#include <cstdint>
#include <string>

namespace hc12 {

// agrega_hex: anade valor en hexadecimal con al menos cifras digitos.
inline void agrega_hex(std::string& s, std::uint32_t valor, int cifras) {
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
