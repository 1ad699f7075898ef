#include "salida/srec.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
#if defined(__SSE2__)
    // Sin saltos por la cuenta: las cifras de los 16 bytes del registro de
    // una vez, aunque sobren (la suma y lo que siga se escriben encima), y la
    // suma de los n primeros con una mascara.
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r.bytes.data()));
    const __m128i nibble = _mm_set1_epi8(0x0F);
    const __m128i altos = _mm_and_si128(_mm_srli_epi16(bytes, 4), nibble);
    const __m128i bajos = _mm_and_si128(bytes, nibble);
    // cifra: '0' + c, y 7 mas de 10 a 15 ('A' - '0' - 10).
    const auto cifras = [](__m128i c) {
        const __m128i letra = _mm_and_si128(_mm_cmpgt_epi8(c, _mm_set1_epi8(9)), _mm_set1_epi8(7));
        return _mm_add_epi8(_mm_add_epi8(c, _mm_set1_epi8('0')), letra);
    };
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), cifras(_mm_unpacklo_epi8(altos, bajos)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 16), cifras(_mm_unpackhi_epi8(altos, bajos)));
    const __m128i posicion = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    const __m128i usados = _mm_cmplt_epi8(posicion, _mm_set1_epi8(static_cast<char>(n)));
    const __m128i sumas = _mm_sad_epu8(_mm_and_si128(bytes, usados), _mm_setzero_si128());
    suma += static_cast<std::uint32_t>(_mm_cvtsi128_si32(sumas)) +
            static_cast<std::uint32_t>(_mm_extract_epi16(sumas, 4));
    p += 2 * n;
#else
    for (std::size_t i = 0; i < n; ++i) {
        p = escribe_byte(p, r.bytes[i]);
        suma += r.bytes[i];
    }
#endif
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
