#include "fuente/lector.h"

namespace hc12 {

std::size_t decodifica(decodificador_dos& d, std::string_view trozo, std::string& linea,
                       bool& completa) {
    completa = false;
    if (d.terminado) return 0;
    // La linea llega hasta el primer LF; un Ctrl-Z antes de el acaba el texto.
    std::size_t fin = trozo.find('\n');
    completa = fin != std::string_view::npos;
    std::size_t consumidos = completa ? fin + 1 : trozo.size();
    if (!completa) fin = trozo.size();
    const std::size_t z = trozo.substr(0, fin).find('\x1a');
    if (z != std::string_view::npos) {
        d.terminado = true;
        completa = false;
        fin = z;
        consumidos = z + 1;
    }
    // Se copia a trozos entre los CR, que se descartan.
    for (std::size_t i = 0; i < fin;) {
        std::size_t cr = trozo.substr(0, fin).find('\r', i);
        if (cr == std::string_view::npos) cr = fin;
        linea.append(trozo.data() + i, cr - i);
        i = cr + 1;
    }
    return consumidos;
}

std::size_t linea_directa(std::string_view trozo, std::string_view& linea) {
    const std::size_t lf = trozo.find('\n');
    if (lf == std::string_view::npos) return 0;
    const std::size_t n = lf > 0 && trozo[lf - 1] == '\r' ? lf - 1 : lf;
    const std::string_view t = trozo.substr(0, n);
    if (t.find('\r') != std::string_view::npos || t.find('\x1a') != std::string_view::npos)
        return 0;
    linea = t;
    return lf + 1;
}

bool lector_memoria::siguiente(std::string_view& linea) {
    if (dos.terminado || pos >= texto.size()) return false;
    if (const std::size_t n = linea_directa(texto.substr(pos), linea)) {
        pos += n;
        return true;
    }
    copia.clear();
    bool completa = false;
    pos += decodifica(dos, texto.substr(pos), copia, completa);
    linea = copia;
    // Al final del texto, lo que queda sin LF es una linea si no esta vacio
    // (unos CR sueltos o un Ctrl-Z no forman linea).
    return completa || !copia.empty();
}

bool lector_memoria::rebobina() {
    pos = 0;
    dos = {};
    return true;
}

}  // namespace hc12
