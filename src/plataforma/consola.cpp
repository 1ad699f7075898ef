// La parte de la consola que no depende del sistema: el formato de cprintf.
#include "plataforma/consola.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace hc12 {

void cprintf(const char* formato, ...) {
    // Se mide el texto con una primera pasada y se formatea en una cadena de
    // esa longitud: ningun mensaje queda cortado por un bufer fijo.
    va_list a;
    va_start(a, formato);
    va_list b;
    va_copy(b, a);
    const int n = std::vsnprintf(nullptr, 0, formato, a);
    va_end(a);
    std::string texto(n > 0 ? static_cast<std::size_t>(n) : 0, '\0');
    if (n > 0) std::vsnprintf(texto.data(), texto.size() + 1, formato, b);
    va_end(b);
    escribe_en_cursor(texto);
}

}  // namespace hc12
