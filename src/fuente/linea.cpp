#include "fuente/linea.h"

#include <cstdint>
#include <cstring>

#include "instrucciones/tablas.h"

namespace hc12 {
namespace {

constexpr bool es_blanco(char c) { return c == ' ' || c == '\t'; }

// salta_blancos: primera posicion desde pos que no es blanco ni TAB. Las
// columnas de blancos de una fuente alineada se saltan de ocho en ocho.
std::size_t salta_blancos(std::string_view t, std::size_t pos) {
    constexpr std::uint64_t OCHO_BLANCOS = 0x2020202020202020ull;
    for (std::uint64_t ocho; pos + 8 <= t.size(); pos += 8) {
        std::memcpy(&ocho, t.data() + pos, 8);
        if (ocho != OCHO_BLANCOS) break;
    }
    while (pos < t.size() && es_blanco(t[pos])) ++pos;
    return pos;
}

// siguiente_palabra: la palabra que empieza en pos o despues; avanza pos tras
// ella. Ausente si no quedan palabras.
std::optional<std::string_view> siguiente_palabra(std::string_view t, std::size_t& pos) {
    const std::size_t ini = salta_blancos(t, pos);
    std::size_t fin = ini;
    while (fin < t.size() && !es_blanco(t[fin])) ++fin;
    pos = fin;
    if (ini == fin) return std::nullopt;
    return t.substr(ini, fin - ini);
}

}  // namespace

std::string_view limpia_linea(std::string_view linea) {
    return linea.substr(0, linea.find(';'));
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
