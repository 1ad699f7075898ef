#include "salida/srec.h"

#include "salida/hexadecimal.h"

namespace hc12 {
namespace {

// pon_cabecera: "S", el tipo, la cuenta y la direccion del registro en p;
// lo que sigue. Suma en suma los bytes de cuenta y direccion.
char* pon_cabecera(char* p, char tipo, std::int32_t direccion, std::size_t n, std::uint32_t& suma) {
    const std::uint32_t cuenta = static_cast<std::uint32_t>(n + 3);
    const std::uint32_t dir = static_cast<std::uint32_t>(direccion) & 0xFFFF;
    *p++ = 'S';
    *p++ = tipo;
    p = escribe_byte(p, cuenta);
    p = escribe_byte(p, dir >> 8);
    p = escribe_byte(p, dir & 0xFF);
    suma = cuenta + (dir >> 8) + (dir & 0xFF);
    return p;
}

// registro_con_direccion: registro S de tipo dado ('0', '1' o '9') con su cuenta,
// direccion y datos, escrito de una vez en la linea ya de su largo. La suma
// es la de los bytes de cuenta, direccion y datos.
void registro_con_direccion(char tipo, std::int32_t direccion, const std::uint8_t* datos,
                            std::size_t n, std::string& linea) {
    linea.resize(2 + 2 * (n + 4) + 1);  // "S" y tipo, cuenta, direccion, datos, suma y "\n"
    std::uint32_t suma = 0;
    char* p = pon_cabecera(linea.data(), tipo, direccion, n, suma);
    for (std::size_t i = 0; i < n; ++i) {
        p = escribe_byte(p, datos[i]);
        suma += datos[i];
    }
    p = escribe_byte(p, ~suma & 0xFF);
    *p = '\n';
}

}  // namespace

char* formatea_s1(const reg& r, char* p) {
    const std::size_t n = r.cuenta;
    std::uint32_t suma = 0;
    p = pon_cabecera(p, '1', r.memoria, n, suma);
    const auto pon_bytes = [&](std::size_t k) {
        for (std::size_t i = 0; i < k; ++i) {
            p = escribe_byte(p, r.bytes[i]);
            suma += r.bytes[i];
        }
    };
    // Casi todos los registros van llenos: con su largo fijo, sin el salto
    // por cada byte, cuyo fin se fallaba en cada registro.
    if (n == BYTES_POR_REGISTRO) pon_bytes(BYTES_POR_REGISTRO);
    else pon_bytes(n);
    return escribe_byte(p, ~suma & 0xFF);
}

std::string nombre_modulo(std::string_view nombre_objeto) {
    const std::size_t barra = nombre_objeto.find_last_of("\\/");
    std::string_view parte = barra == std::string_view::npos ? nombre_objeto
                                                             : nombre_objeto.substr(barra + 1);
    parte = parte.size() > 4 ? parte.substr(0, parte.size() - 4) : std::string_view{};
    return std::string(parte.substr(0, 15));
}

void registro_s0(std::string_view nombre_simple, std::string& linea) {
    // Los datos del S0 son el nombre del modulo seguido de ".pr", en la
    // direccion 0000.
    const std::string datos = std::string(nombre_simple) + ".pr";
    registro_con_direccion('0', 0, reinterpret_cast<const std::uint8_t*>(datos.data()), datos.size(),
                           linea);
}

void registro_s9(std::int32_t inicio, std::string& linea) {
    registro_con_direccion('9', inicio, nullptr, 0, linea);
}

}  // namespace hc12
