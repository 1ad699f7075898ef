#include "fuente/lector.h"

namespace hc12 {

std::size_t decodifica(decodificador_dos& d, std::string_view trozo, std::string& linea,
                       bool& completa) {
    completa = false;
    std::size_t i = 0;
    while (i < trozo.size() && !d.terminado) {
        const char c = trozo[i++];
        if (c == '\n') {
            completa = true;
            break;
        }
        if (c == 26) d.terminado = true;
        else if (c != '\r') linea.push_back(c);
    }
    return i;
}

bool lector_memoria::siguiente(std::string& linea) {
    linea.clear();
    if (dos.terminado || pos >= texto.size()) return false;
    bool completa = false;
    pos += decodifica(dos, texto.substr(pos), linea, completa);
    // Al final del texto, lo que queda sin LF es una linea si no esta vacio
    // (unos CR sueltos o un Ctrl-Z no forman linea).
    return completa || !linea.empty();
}

bool lector_memoria::rebobina() {
    pos = 0;
    dos = {};
    return true;
}

}  // namespace hc12
