#include "operandos/etiquetas.h"

namespace hc12 {

int busca_etiqueta(std::string_view etiqueta, const tabla_etiquetas& a_etiq, int total_etiquetas) {
    for (int i = 0; i < total_etiquetas; ++i)
        if (a_etiq[i].identificador == etiqueta) return i;
    return -1;
}

int inserta_etiqueta(std::string_view etiqueta, std::int32_t valor, tabla_etiquetas& a_etiq,
                     int& total_etiquetas, std::int64_t linea) {
    if (total_etiquetas >= MAX_ETIQUETAS) return -1;
    etiq& e = a_etiq[total_etiquetas];
    e.identificador.assign(etiqueta);
    e.valor = valor;
    e.linea = linea;
    ++total_etiquetas;
    return 1;
}

}  // namespace hc12
