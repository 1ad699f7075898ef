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

}  // namespace hc12
