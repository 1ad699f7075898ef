#include "salida/srec.h"

#include "salida/hexadecimal.h"

namespace hc12 {
namespace {

// suma_pares: suma de los bytes del texto hexadecimal recien escrito,
// leidos de nuevo de dos en dos.
std::uint32_t suma_pares(std::string_view hex) {
    std::uint32_t suma = 0;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) suma += valor_par(hex[i], hex[i + 1]);
    return suma;
}

// cierra_registro: anade a la linea el complemento a uno del byte bajo de la
// suma, y el fin de linea.
void cierra_registro(std::string& linea, std::uint32_t suma) {
    agrega_hex(linea, ~suma & 0xFF, 2);
    linea.push_back('\n');
}

// registro_con_direccion: registro de tipo dado con su cuenta, direccion y datos.
void registro_con_direccion(std::string_view tipo, std::int32_t direccion, std::string_view datos,
                            std::string& linea) {
    const std::uint32_t cuenta = static_cast<std::uint32_t>(datos.size() / 2 + 3);
    linea.assign(tipo);
    agrega_hex(linea, cuenta, 2);
    const std::size_t desde = linea.size();
    agrega_hex(linea, static_cast<std::uint32_t>(direccion) & 0xFFFF, 4);
    linea.append(datos);
    cierra_registro(linea, cuenta + suma_pares(std::string_view(linea).substr(desde)));
}

}  // namespace

std::string nombre_modulo(std::string_view nombre_objeto) {
    const std::size_t barra = nombre_objeto.find_last_of("\\/");
    std::string_view parte = barra == std::string_view::npos ? nombre_objeto
                                                             : nombre_objeto.substr(barra + 1);
    parte = parte.size() > 4 ? parte.substr(0, parte.size() - 4) : std::string_view{};
    return std::string(parte.substr(0, 15));
}

void registro_s0(std::string_view nombre_simple, std::string& linea) {
    const std::uint32_t cuenta = static_cast<std::uint32_t>(nombre_simple.size() + 6);
    linea.assign("S0");
    agrega_hex(linea, cuenta, 2);
    linea.append("0000");
    std::uint32_t suma = cuenta + 0x2E + 0x70 + 0x72;
    for (char c : nombre_simple) {
        const unsigned char b = static_cast<unsigned char>(c);
        agrega_hex(linea, b, 2);
        suma += b;
    }
    linea.append("2E7072");
    cierra_registro(linea, suma);
}

void registro_s1(const reg& r, std::string& linea) {
    registro_con_direccion("S1", r.memoria, r.cadena, linea);
}

void registro_s9(std::int32_t inicio, std::string& linea) {
    registro_con_direccion("S9", inicio, {}, linea);
}

}  // namespace hc12
