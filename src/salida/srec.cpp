#include "salida/srec.h"

#include <bit>
#include <cstring>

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

// pares: los ocho bytes de x sumados de dos en dos, en cuatro tramos de 16
// bits (cada uno a lo sumo 510).
constexpr std::uint64_t pares(std::uint64_t x) {
    constexpr std::uint64_t BAJOS = 0x00FF00FF00FF00FFull;
    return (x & BAJOS) + ((x >> 8) & BAJOS);
}

// suma_de_tramos: la suma de los cuatro tramos de 16 bits de x, que suman
// menos de 65536: la multiplicacion los acumula en el tramo alto sin que
// ningun acarreo de los de abajo llegue a el.
constexpr std::uint32_t suma_de_tramos(std::uint64_t x) {
    return static_cast<std::uint32_t>((x * 0x0001000100010001ull) >> 48);
}
static_assert(suma_de_tramos(pares(0xFFFFFFFFFFFFFFFFull) + pares(0xFFFFFFFFFFFFFFFFull)) == 16 * 255);

// primeros: mascara de los k primeros bytes (los bajos) de una palabra de 8,
// para k de 0 a 8.
constexpr std::uint64_t primeros(std::size_t k) {
    return k >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * k)) - 1;
}

}  // namespace

char* formatea_s1(const reg& r, char* p) {
    const std::size_t n = r.cuenta;
    std::uint32_t suma = 0;
    p = pon_cabecera(p, '1', r.memoria, n, suma);
    if constexpr (std::endian::native == std::endian::little) {
        // Sin saltos por la cuenta: las cifras de los 16 bytes del registro,
        // aunque sobren (la suma y lo que siga se escriben encima), y la suma
        // de los n primeros con mascaras.
        for (std::size_t i = 0; i < BYTES_POR_REGISTRO; i += 4) {
            std::uint32_t cuatro;
            std::memcpy(&cuatro, r.bytes.data() + i, sizeof cuatro);
            const std::uint64_t cifras = cifras_de_cuatro(cuatro);
            std::memcpy(p + 2 * i, &cifras, sizeof cifras);
        }
        std::uint64_t a, b;
        std::memcpy(&a, r.bytes.data(), sizeof a);
        std::memcpy(&b, r.bytes.data() + 8, sizeof b);
        suma += suma_de_tramos(pares(a & primeros(n)) + pares(b & primeros(n > 8 ? n - 8 : 0)));
        p += 2 * n;
    } else {
        for (std::size_t i = 0; i < n; ++i) {
            p = escribe_byte(p, r.bytes[i]);
            suma += r.bytes[i];
        }
    }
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

void registro_s1(const reg& r, std::string& linea) {
    linea.resize(LARGO_S1 + 1);
    const std::size_t n = static_cast<std::size_t>(formatea_s1(r, linea.data()) - linea.data());
    linea.resize(n + 1);
    linea[n] = '\n';
}

void registro_s9(std::int32_t inicio, std::string& linea) {
    registro_con_direccion('9', inicio, nullptr, 0, linea);
}

}  // namespace hc12
