#include "fuente/lector.h"

namespace hc12 {

std::size_t marca_de_orden(std::string_view principio) {
    return principio.starts_with("\xEF\xBB\xBF") ? 3 : 0;
}

std::size_t decodifica(std::string_view trozo, std::string& linea, bool& completa) {
    const std::size_t lf = trozo.find('\n');
    completa = lf != std::string_view::npos;
    const std::size_t fin = completa ? lf : trozo.size();
    // Se copia a tramos entre los CR, que se descartan.
    for (std::size_t i = 0; i < fin;) {
        std::size_t cr = trozo.substr(0, fin).find('\r', i);
        if (cr == std::string_view::npos) cr = fin;
        linea.append(trozo.data() + i, cr - i);
        i = cr + 1;
    }
    return completa ? lf + 1 : fin;
}

std::size_t linea_directa(std::string_view trozo, std::string_view& linea) {
    const std::size_t lf = trozo.find('\n');
    if (lf == std::string_view::npos) return 0;
    const std::size_t n = lf > 0 && trozo[lf - 1] == '\r' ? lf - 1 : lf;
    const std::string_view t = trozo.substr(0, n);
    if (t.find('\r') != std::string_view::npos) return 0;
    linea = t;
    return lf + 1;
}

bool lector_memoria::siguiente(std::string_view& linea) {
    if (pos >= texto.size()) return false;
    if (const std::size_t n = linea_directa(texto.substr(pos), linea)) {
        pos += n;
        return true;
    }
    copia.clear();
    bool completa = false;
    pos += decodifica(texto.substr(pos), copia, completa);
    linea = copia;
    // Al final del texto, lo que queda sin LF es una linea si no esta vacio
    // (unos CR sueltos no forman linea).
    return completa || !copia.empty();
}

bool lector_memoria::rebobina() {
    pos = 0;
    return true;
}

}  // namespace hc12
