#include "fuente/linea.h"

#include "instrucciones/tablas.h"

namespace hc12 {
namespace {

// siguiente_palabra: la palabra que empieza en pos o despues (solo el blanco
// separa); avanza pos tras ella. Ausente si no quedan palabras.
std::optional<std::string_view> siguiente_palabra(std::string_view t, std::size_t& pos) {
    const std::size_t ini = t.find_first_not_of(' ', pos);
    if (ini == std::string_view::npos) {
        pos = t.size();
        return std::nullopt;
    }
    std::size_t fin = t.find(' ', ini);
    if (fin == std::string_view::npos) fin = t.size();
    pos = fin;
    return t.substr(ini, fin - ini);
}

}  // namespace

void limpia_linea(std::string_view linea, std::string& limpia) {
    limpia.clear();
    for (char c : linea) {
        if (c == '\n' || c == ';') break;
        limpia.push_back(c == '\t' ? ' ' : c);
    }
}

campos divide_linea(std::string_view limpia) {
    campos c;
    std::size_t pos = 0;
    c.etiqueta = siguiente_palabra(limpia, pos);
    c.token = siguiente_palabra(limpia, pos);
    c.operando = siguiente_palabra(limpia, pos);
    if (!c.operando && !c.token) {
        // Una palabra sola (o ninguna) es siempre la mnemonica.
        c.token = c.etiqueta;
        c.etiqueta.reset();
    } else if (!c.operando && es_token(*c.token) == -1) {
        // Dos palabras y la segunda no es mnemonica: mnemonica y operando.
        c.operando = c.token;
        c.token = c.etiqueta;
        c.etiqueta.reset();
    }
    return c;
}

bool es_fin_de_paso(const campos& c) {
    return c.token && es_directiva(*c.token) == DIR_END;
}

}  // namespace hc12
