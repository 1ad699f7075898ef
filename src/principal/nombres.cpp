#include "principal/nombres.h"

namespace hc12 {

std::optional<std::string> nombre_derivado(std::string_view nombre, std::string_view terminacion) {
    if (nombre.size() < 3) return std::nullopt;
    std::string r(nombre.substr(0, nombre.size() - 3));
    r.append(terminacion);
    return r;
}

std::string quita_fin_de_linea(std::string linea) {
    if (!linea.empty() && linea.back() == '\n') {
        linea.pop_back();
        if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    }
    return linea;
}

namespace {
#if defined(_WIN32)
constexpr bool es_barra(char c) { return c == '/' || c == '\\'; }
#else
constexpr bool es_barra(char c) { return c == '/'; }
#endif
}  // namespace

std::string carpeta_de(std::string_view ruta) {
    std::size_t n = ruta.size();
    while (n > 0 && !es_barra(ruta[n - 1])) --n;
    return std::string(ruta.substr(0, n));
}

bool es_absoluta(std::string_view ruta) {
    if (!ruta.empty() && es_barra(ruta[0])) return true;
#if defined(_WIN32)
    if (ruta.size() >= 2 && ruta[1] == ':') return true;
#endif
    return false;
}

std::string une_carpeta(std::string_view carpeta, std::string_view nombre) {
    std::string r(carpeta);
    if (!r.empty() && !es_barra(r.back())) r.push_back('/');
    return r + std::string(nombre);
}

}  // namespace hc12
