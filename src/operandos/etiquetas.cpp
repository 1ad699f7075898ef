#include "operandos/etiquetas.h"

namespace hc12 {
namespace {

// casilla_de: primera casilla de un nombre, de su largo y de su primer y su
// ultimo byte (los nombres de un programa suelen diferir en uno de ellos).
std::size_t casilla_de(std::string_view nombre) {
    const std::size_t n = nombre.size();
    const std::uint32_t primero = n ? static_cast<unsigned char>(nombre[0]) : 0;
    const std::uint32_t ultimo = n ? static_cast<unsigned char>(nombre[n - 1]) : 0;
    const std::uint32_t k = primero | ultimo << 8 | static_cast<std::uint32_t>(n) << 16;
    return (k * 0x9E3779B1u) >> 25;  // 7 bits: una de las 128 casillas
}
static_assert(tabla_etiquetas::CASILLAS == 128);

}  // namespace

int busca_etiqueta(std::string_view etiqueta, const tabla_etiquetas& a_etiq, int total_etiquetas) {
    // Sondeo lineal: los nombres iguales se insertaron en orden a lo largo de
    // la misma cadena de casillas, asi que el primero que aparece es el de
    // menor puesto.
    for (std::size_t c = casilla_de(etiqueta);; c = (c + 1) % tabla_etiquetas::CASILLAS) {
        const int puesto = a_etiq.casillas[c] - 1;
        if (puesto < 0) return -1;
        if (a_etiq[puesto].identificador == etiqueta) return puesto < total_etiquetas ? puesto : -1;
    }
}

bool inserta_etiqueta(std::string_view etiqueta, std::int32_t valor, tabla_etiquetas& a_etiq,
                      std::int64_t linea) {
    int& total_etiquetas = a_etiq.num_etiquetas;
    if (total_etiquetas >= MAX_ETIQUETAS) return false;
    etiq& e = a_etiq[total_etiquetas];
    e.identificador.assign(etiqueta);
    e.valor = valor;
    e.linea = linea;
    std::size_t c = casilla_de(etiqueta);
    while (a_etiq.casillas[c] != 0) c = (c + 1) % tabla_etiquetas::CASILLAS;
    a_etiq.casillas[c] = static_cast<std::uint8_t>(total_etiquetas + 1);
    ++total_etiquetas;
    return true;
}

}  // namespace hc12
