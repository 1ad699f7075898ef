#include "fuente/linea.h"

#include <array>
#include <bit>
#include <cstdint>

#if defined(__SSE2__) && !defined(HC12_DIVISION_ESCALAR)
#define HC12_DIVISION_SSE2 1
#include <emmintrin.h>
#endif

#include "instrucciones/tablas.h"

namespace hc12 {
namespace {

// La regla de las palabras de una linea: las separan los blancos, y la
// cortan su LF, un CR y el ";" del comentario (que tambien separan). Las
// mascaras de una ventana, por SSE2 o byte a byte, salen de estas listas.
constexpr char BLANCOS[] = {' ', '\t'};
constexpr char CORTES[] = {'\n', '\r', ';'};

// Bytes que la division mira de una vez, los bits de una mascara.
constexpr int VENTANA = 64;
static_assert(VENTANA <= RELLENO_DIVISION + 1);  // la ventana que empieza en el centinela

// Mascaras de bits de una ventana, un bit por byte desde su principio: separa
// (blancos y cortes) y cortes (LF, CR y ";") de sus primeros 32 bytes, o de
// los 64 si en los 32 no habia corte; lf, los LF de los 64.
struct mascaras {
    std::uint64_t separa = 0, cortes = 0, lf = 0;
};

// Mascaras de 16 bytes desde q.
struct mascaras_16 {
    unsigned separa, cortes, lf;
};

#if defined(HC12_DIVISION_SSE2)
__m128i carga_16(const char* q) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(q)); }
unsigned bits(__m128i t) { return static_cast<unsigned>(_mm_movemask_epi8(t)); }

mascaras_16 clasifica_16(const char* q) {
    const __m128i v = carga_16(q);
    const auto igual = [v](char x) { return _mm_cmpeq_epi8(v, _mm_set1_epi8(x)); };
    __m128i cortes = _mm_setzero_si128(), blancos = _mm_setzero_si128();
    for (const char x : CORTES) cortes = _mm_or_si128(cortes, igual(x));
    for (const char x : BLANCOS) blancos = _mm_or_si128(blancos, igual(x));
    return {bits(_mm_or_si128(blancos, cortes)), bits(cortes), bits(igual('\n'))};
}

unsigned lf_16(const char* q) { return bits(_mm_cmpeq_epi8(carga_16(q), _mm_set1_epi8('\n'))); }
#else
// Clase de cada byte por las mismas listas, para el camino sin SSE2.
enum : std::uint8_t { SEPARA = 1, CORTA = 2, ES_LF = 4 };
constexpr std::array<std::uint8_t, 256> clase = [] {
    std::array<std::uint8_t, 256> t{};
    for (const char x : BLANCOS) t[static_cast<unsigned char>(x)] = SEPARA;
    for (const char x : CORTES) t[static_cast<unsigned char>(x)] = SEPARA | CORTA;
    t['\n'] |= ES_LF;
    return t;
}();

mascaras_16 clasifica_16(const char* q) {
    mascaras_16 m{0, 0, 0};
    for (unsigned i = 0; i < 16; ++i) {
        const unsigned k = clase[static_cast<unsigned char>(q[i])];
        m.separa |= (k & SEPARA) << i;
        m.cortes |= ((k & CORTA) >> 1) << i;
        m.lf |= ((k & ES_LF) >> 2) << i;
    }
    return m;
}

unsigned lf_16(const char* q) { return clasifica_16(q).lf; }
#endif

// mascaras_de: las de la ventana que empieza en q. El LF se busca siempre en
// los 64 bytes: con 32 el de casi toda linea con comentario caia fuera y se
// buscaba aparte, tras un salto que fallaba en cada cambio entre lineas con y
// sin comentario. Los blancos y cortes, en cambio, solo hacen falta hasta el
// primer corte, que casi siempre cae en los 32 primeros; si no, se clasifican
// los 64.
[[gnu::always_inline]] inline mascaras mascaras_de(const char* q) {
    using u64 = std::uint64_t;
    const mascaras_16 a = clasifica_16(q), b = clasifica_16(q + 16);
    mascaras m;
    m.separa = a.separa | b.separa << 16;
    m.cortes = a.cortes | b.cortes << 16;
    m.lf = a.lf | b.lf << 16 | u64{lf_16(q + 32)} << 32 | u64{lf_16(q + 48)} << 48;
    if (m.cortes == 0) {
        const mascaras_16 c = clasifica_16(q + 32), d = clasifica_16(q + 48);
        m.separa |= u64{c.separa | d.separa << 16} << 32;
        m.cortes |= u64{c.cortes | d.cortes << 16} << 32;
    }
    return m;
}

// lf_siguiente: el primer LF desde desde (a lo sumo fin, el centinela), de 16
// en 16 bytes: el comentario que queda de una linea es corto, y una llamada a
// memchr costaria mas. Cada lectura empieza antes del centinela o en el y
// cae dentro del relleno.
const char* lf_siguiente(const char* desde, const char* fin) {
    for (;; desde += 16) {
        if (desde > fin) return fin;
        if (const unsigned m = lf_16(desde)) return desde + std::countr_zero(m);
    }
}

}  // namespace

// El divisor: el unico que crea campos, dentro del bufer con relleno que
// recorre.
struct divisor_de_lineas {
    // reparte: deja en c los campos de una linea con n palabras (a lo sumo
    // tres). Una palabra sola es siempre la mnemonica; de dos, si la segunda
    // no es mnemonica, son mnemonica y operando; si lo es, etiqueta y
    // mnemonica.
    static void reparte(const std::string_view (&palabra)[3], int n, campos& c) {
        const auto de = [](std::string_view p) { return campo(p.data(), p.size()); };
        const int eti = n == 3 || (n == 2 && es_token(de(palabra[1])) != -1) ? 1 : 0;
        c.etiqueta = eti ? de(palabra[0]) : campo();
        c.token = n > 0 ? de(palabra[eti]) : campo();
        c.operando = n > 1 + eti ? de(palabra[1 + eti]) : campo();
    }

    // divide: divide_directa, de ventana en ventana hasta el primer corte
    // (casi toda linea lo tiene en la primera): las palabras son los tramos
    // de bits que no son blanco ni corte, y una que llega al final de una
    // ventana sigue en la siguiente.
    static const char* divide(const char* p, const char* fin, campos& c) {
        using u64 = std::uint64_t;
        std::string_view palabra[3];
        int n = 0;
        const char* abierta = nullptr;  // principio de una palabra que sigue en la ventana siguiente
        for (const char* q = p;; q += VENTANA) {
            const mascaras m = mascaras_de(q);
            const int s = m.cortes != 0 ? std::countr_zero(m.cortes) : VENTANA;
            u64 resto = ~m.separa & (s < VENTANA ? (u64{1} << s) - 1 : ~u64{0});
            if (abierta) [[unlikely]] {
                const int sigue = std::countr_one(resto);
                if (sigue == VENTANA) continue;
                palabra[n++] = std::string_view(abierta, static_cast<std::size_t>(q + sigue - abierta));
                abierta = nullptr;
                resto &= ~((u64{1} << sigue) - 1);
            }
            for (; resto != 0 && n < 3; ++n) {
                // Sumar el bit mas bajo de un tramo lo borra y enciende el que
                // lo sigue (ninguno si el tramo llega al final de la ventana).
                const u64 tras = resto + (resto & (~resto + 1));
                const int ini = std::countr_zero(resto);
                if (tras == 0) [[unlikely]] {
                    abierta = q + ini;
                    resto = 0;
                    break;
                }
                palabra[n] = std::string_view(q + ini, static_cast<std::size_t>(std::countr_zero(tras) - ini));
                resto &= tras;
            }
            if (m.cortes == 0) [[unlikely]] continue;
            // Un CR que no acaba la linea une lo que tiene a los lados: importa
            // si toca a una de las tres primeras palabras. La condicion se
            // evalua entera (& y no &&): casi nunca se cumple, y con un salto
            // por parte fallaria la prediccion de la primera en cada linea que
            // alterna CR LF y comentario.
            const bool cr_suelto = (q[s] == '\r') & (q[s + 1] != '\n') & (resto == 0);
            if (cr_suelto) return nullptr;
            const char* lf = m.lf != 0 ? q + std::countr_zero(m.lf) : lf_siguiente(q + VENTANA, fin);
            if (lf == fin) return nullptr;
            reparte(palabra, n, c);
            return lf + 1;
        }
    }
};

const char* divide_directa(const char* p, const char* fin, campos& c) {
    return divisor_de_lineas::divide(p, fin, c);
}

bool es_fin_de_paso(const campos& c) {
    static_assert(es_directiva("END") == DIR_END);
    return *c.token == "END";
}

}  // namespace hc12
