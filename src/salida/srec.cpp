#include "salida/srec.h"

#include "salida/hexadecimal.h"

namespace hc12 {
namespace {

// cierra_registro: anade a la linea el complemento a uno del byte bajo de la
// suma, y el fin de linea.
void cierra_registro(std::string& linea, std::uint32_t suma) {
    agrega_hex(linea, ~suma & 0xFF, 2);
    linea.push_back('\n');
}

// registro_con_direccion: registro S de tipo dado ('1' o '9') con su cuenta,
// direccion y datos, escrito de una vez en la linea ya de su largo. La suma
// es la de los bytes de cuenta, direccion y datos.
void registro_con_direccion(char tipo, std::int32_t direccion, const std::uint8_t* datos,
                            std::size_t n, std::string& linea) {
    const std::uint32_t cuenta = static_cast<std::uint32_t>(n + 3);
    const std::uint32_t dir = static_cast<std::uint32_t>(direccion) & 0xFFFF;
    linea.resize(2 + 2 * (cuenta + 1) + 1);  // "S1", cuenta, direccion, datos, suma y "\n"
    char* p = linea.data();
    *p++ = 'S';
    *p++ = tipo;
    p = escribe_byte(p, cuenta);
    p = escribe_byte(p, dir >> 8);
    p = escribe_byte(p, dir & 0xFF);
    std::uint32_t suma = cuenta + (dir >> 8) + (dir & 0xFF);
    for (std::size_t i = 0; i < n; ++i) {
        p = escribe_byte(p, datos[i]);
        suma += datos[i];
    }
    p = escribe_byte(p, ~suma & 0xFF);
    *p = '\n';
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
    registro_con_direccion('1', r.memoria, r.bytes.data(), r.cuenta, linea);
}

void registro_s9(std::int32_t inicio, std::string& linea) {
    registro_con_direccion('9', inicio, nullptr, 0, linea);
}

}  // namespace hc12
