#include "fuente/linea.h"

#include <algorithm>

#include "instrucciones/tablas.h"

namespace hc12 {
namespace {

// siguiente_palabra: la palabra que empieza en pos o despues (solo el blanco
// separa); avanza pos tras ella. Ausente si no quedan palabras.
std::optional<std::string_view> siguiente_palabra(std::string_view t, std::size_t& pos) {
    std::size_t ini = pos;
    while (ini < t.size() && t[ini] == ' ') ++ini;
    std::size_t fin = ini;
    while (fin < t.size() && t[fin] != ' ') ++fin;
    pos = fin;
    if (ini == fin) return std::nullopt;
    return t.substr(ini, fin - ini);
}

}  // namespace

std::string_view limpia_linea(std::string_view linea, std::string& trabajo) {
    const std::string_view util = linea.substr(0, std::min(linea.find('\n'), linea.find(';')));
    if (util.find('\t') == std::string_view::npos) return util;
    trabajo.assign(util);
    for (char& c : trabajo)
        if (c == '\t') c = ' ';
    return trabajo;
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
    static_assert(es_directiva("END") == DIR_END);
    return c.token && *c.token == "END";
}

}  // namespace hc12
