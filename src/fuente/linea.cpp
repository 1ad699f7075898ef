#include "fuente/linea.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

namespace {

// reparte: deja en c los campos de una linea con n palabras (a lo sumo tres).
// Una palabra sola es siempre la mnemonica; de dos, si la segunda no es
// mnemonica, son mnemonica y operando; si lo es, etiqueta y mnemonica.
// relleno dice si las palabras estan dentro de un bloque con relleno.
void reparte(const std::string_view (&palabra)[3], int n, bool relleno, campos& c) {
    using campo = std::optional<std::string_view>;
    const auto es_mnemonica = [relleno](std::string_view p) {
        return (relleno ? es_token_con_relleno(p) : es_token(p)) != -1;
    };
    const int eti = n == 3 || (n == 2 && es_mnemonica(palabra[1])) ? 1 : 0;
    c.relleno = relleno;
    c.etiqueta = eti ? campo(palabra[0]) : std::nullopt;
    c.token = n > 0 ? campo(palabra[eti]) : std::nullopt;
    c.operando = n > 1 + eti ? campo(palabra[1 + eti]) : std::nullopt;
}

// Bytes que acaban una palabra en divide_directa: los blancos, el fin de
// linea, el CR y el ";" del comentario.
constexpr std::array<bool, 256> corte = [] {
    std::array<bool, 256> t{};
    for (unsigned char x : {' ', '\t', '\n', '\r', ';'}) t[x] = true;
    return t;
}();

bool corta(char x) { return corte[static_cast<unsigned char>(x)]; }

}  // namespace

campos divide_linea(std::string_view limpia) {
    std::string_view palabra[3];
    int n = 0;
    std::size_t pos = 0;
    while (n < 3) {
        const std::optional<std::string_view> p = siguiente_palabra(limpia, pos);
        if (!p) break;
        palabra[n++] = *p;
    }
    campos c;
    reparte(palabra, n, false, c);
    return c;
}

namespace {

// fin_de_linea: el LF que acaba la linea, buscado desde desde (el centinela
// en fin asegura que lo hay).
const char* fin_de_linea(const char* desde, const char* fin) {
    return static_cast<const char*>(std::memchr(desde, '\n', static_cast<std::size_t>(fin - desde) + 1));
}

// divide_byte_a_byte: divide_directa recorriendo la linea byte a byte.
const char* divide_byte_a_byte(const char* p, const char* fin, campos& c) {
    std::string_view palabra[3];
    int n = 0;
    for (;;) {
        while (*p == ' ' || *p == '\t') ++p;  // el centinela detiene la busqueda
        const char x = *p;
        if (x == '\n' || x == ';') break;
        // Un CR que no acaba la linea une lo que tiene a los lados.
        if (x == '\r') {
            if (p[1] == '\n') break;
            return nullptr;
        }
        if (n == 3) break;  // de la cuarta palabra en adelante no se lee nada
        const char* ini = p;
        while (!corta(*p)) ++p;
        palabra[n++] = std::string_view(ini, static_cast<std::size_t>(p - ini));
    }
    const char* lf = fin_de_linea(p, fin);
    if (lf == fin) return nullptr;
    reparte(palabra, n, true, c);
    return lf + 1;
}

#if defined(__SSE2__)
// Bytes de la ventana de divide_en_ventana, de 16 en 16: 64, los de una
// mascara. El LF se busca siempre en los 64: con 32 el de casi toda linea con
// comentario caia fuera y se buscaba aparte, tras un salto que fallaba en cada
// cambio entre lineas con y sin comentario. Los blancos y cortes, en cambio,
// solo hacen falta hasta el primer corte, que casi siempre cae en los 32
// primeros (mascaras_de).
constexpr int TROZOS = 4;
// La ventana que empieza en el centinela acaba dentro del relleno; la lectura
// de 16 bytes de lf_siguiente empieza a lo sumo en el centinela.
static_assert(16 * TROZOS <= RELLENO_DIVISION + 1 && 16 <= RELLENO_DIVISION + 1);

// Mascaras de bits de la ventana de una linea, un bit por byte desde su
// principio: separa (blancos y cortes) y cortes (LF, CR y ";") de sus primeros
// 32 bytes, o de los 64 si en los 32 no habia corte; lf, los LF de los 64.
struct mascaras {
    std::uint64_t separa = 0, cortes = 0, lf = 0;
};

// Mascaras de 16 bytes desde q.
struct mascaras_16 {
    unsigned separa, cortes, lf;
};

__m128i carga_16(const char* q) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(q)); }

mascaras_16 clasifica_16(const char* q) {
    const __m128i v = carga_16(q);
    const __m128i l = _mm_cmpeq_epi8(v, _mm_set1_epi8('\n'));
    const __m128i x = _mm_or_si128(l, _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\r')),
                                                    _mm_cmpeq_epi8(v, _mm_set1_epi8(';'))));
    const __m128i b = _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(' ')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\t')));
    const auto bits = [](__m128i t) { return static_cast<unsigned>(_mm_movemask_epi8(t)); };
    return {bits(_mm_or_si128(b, x)), bits(x), bits(l)};
}

unsigned lf_16(const char* q) {
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(carga_16(q), _mm_set1_epi8('\n'))));
}

// mascaras_de: las de la linea que empieza en p. Casi siempre el primer corte
// cae en los primeros 32 bytes, y de los otros 32 basta buscar el LF que
// acaba el comentario; si no, se clasifican enteros.
mascaras mascaras_de(const char* p) {
    using u64 = std::uint64_t;
    const mascaras_16 a = clasifica_16(p), b = clasifica_16(p + 16);
    mascaras m;
    m.separa = a.separa | b.separa << 16;
    m.cortes = a.cortes | b.cortes << 16;
    m.lf = a.lf | b.lf << 16 | u64{lf_16(p + 32)} << 32 | u64{lf_16(p + 48)} << 48;
    if (m.cortes == 0) {
        const mascaras_16 c = clasifica_16(p + 32), d = clasifica_16(p + 48);
        m.separa |= u64{c.separa | d.separa << 16} << 32;
        m.cortes |= u64{c.cortes | d.cortes << 16} << 32;
    }
    return m;
}

// lf_siguiente: el primer LF desde desde (a lo sumo fin, el centinela), de 16
// en 16 bytes: el comentario que queda de una linea es corto, y una llamada a
// memchr costaria mas. Cada lectura empieza antes del centinela y cae dentro
// del relleno.
const char* lf_siguiente(const char* desde, const char* fin) {
    const __m128i lf = _mm_set1_epi8('\n');
    for (;; desde += 16) {
        if (desde > fin) return fin;
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(desde));
        if (const unsigned m = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, lf))))
            return desde + std::countr_zero(m);
    }
}

// divide_en_ventana: divide_directa de una vez para una linea cuyo primer
// corte cae en sus primeros 16 * TROZOS bytes (casi todas): las palabras son
// los tramos de bits que no son blanco ni corte. false si el corte cae mas
// lejos.
bool divide_en_ventana(const char* p, const char* fin, campos& c, const char*& sigue) {
    const mascaras m = mascaras_de(p);
    if (m.cortes == 0) return false;
    const int s = std::countr_zero(m.cortes);
    std::uint64_t resto = ~m.separa & ((std::uint64_t{1} << s) - 1);
    std::string_view palabra[3];
    int n = 0;
    for (; resto != 0 && n < 3; ++n) {
        // Sumar el bit mas bajo de un tramo lo borra y enciende el que lo sigue.
        const std::uint64_t tras = resto + (resto & (~resto + 1));
        const int ini = std::countr_zero(resto);
        palabra[n] = std::string_view(p + ini, static_cast<std::size_t>(std::countr_zero(tras) - ini));
        resto &= tras;
    }
    // Un CR que no acaba la linea une lo que tiene a los lados: importa si
    // toca a una de las tres primeras palabras. La condicion se evalua entera
    // (& y no &&): casi nunca se cumple, y con un salto por parte fallaria la
    // prediccion de la primera en cada linea que alterna CR LF y comentario.
    sigue = nullptr;
    const bool cr_suelto = (p[s] == '\r') & (p[s + 1] != '\n') & (resto == 0);
    if (cr_suelto) return true;
    const char* lf = m.lf != 0 ? p + std::countr_zero(m.lf) : lf_siguiente(p + 16 * TROZOS, fin);
    if (lf == fin) return true;
    reparte(palabra, n, true, c);
    sigue = lf + 1;
    return true;
}
#endif

}  // namespace

// Los campos con relleno tienen 16 bytes legibles desde su principio: caen
// antes del centinela, y tras el hay RELLENO_DIVISION.
static_assert(1 + RELLENO_DIVISION >= 16);

const char* divide_directa(const char* p, const char* fin, campos& c) {
#if defined(__SSE2__)
    if (const char* sigue = nullptr; divide_en_ventana(p, fin, c, sigue)) return sigue;
#endif
    return divide_byte_a_byte(p, fin, c);
}

bool es_fin_de_paso(const campos& c) {
    static_assert(es_directiva("END") == DIR_END);
    return c.token && *c.token == "END";
}

}  // namespace hc12
