#include "fuente/linea_cpu12.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "instrucciones/cpu12.h"

#if defined(__SSE2__) && !defined(HC12_DIVISION_ESCALAR)
#include <emmintrin.h>
#endif

namespace hc12 {
namespace {

// Lo que un caracter es para la division: los blancos separan las palabras,
// el ";" empieza el comentario y una comilla abre un texto que llega hasta la
// misma comilla (y en el que nada de lo anterior cuenta).
enum class clase_caracter : std::uint8_t { OTRO, BLANCO, COMENTARIO, COMILLA };

constexpr std::array<clase_caracter, 256> clases = [] {
    std::array<clase_caracter, 256> t{};
    t[' '] = t['\t'] = clase_caracter::BLANCO;
    t[';'] = clase_caracter::COMENTARIO;
    t['\''] = t['"'] = clase_caracter::COMILLA;
    return t;
}();
static_assert(clases[' '] == clase_caracter::BLANCO && clases['\t'] == clase_caracter::BLANCO);
static_assert(clases[';'] == clase_caracter::COMENTARIO && clases['*'] == clase_caracter::OTRO);
static_assert(clases['"'] == clase_caracter::COMILLA && clases['\''] == clase_caracter::COMILLA);
static_assert(clases[':'] == clase_caracter::OTRO && clases['\r'] == clase_caracter::OTRO);

clase_caracter clase_de(char c) { return clases[static_cast<unsigned char>(c)]; }

// tras_comillas: lo que sigue al texto entre comillas que abre la comilla de
// p: tras su pareja, o el final si no la tiene.
const char* tras_comillas(const char* p, const char* fin) {
    const char q = *p++;
    while (p < fin && *p != q) ++p;
    return p < fin ? p + 1 : fin;
}

// Bytes que la division clasifica de una vez, los bits de una mascara: casi
// toda linea dice lo que dice en los primeros, y su division sale de una sola
// clasificacion, sin un salto por byte que se prediga mal al cambiar el largo
// de las palabras.
constexpr std::size_t VENTANA = 32;
static_assert(VENTANA % 16 == 0 && VENTANA <= 64 && VENTANA <= linea_legible::RELLENO);
constexpr std::uint64_t LLENA = VENTANA == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << VENTANA) - 1;

// Las mascaras de una ventana, un bit por byte desde su principio: lo que no
// es blanco, donde para una palabra (un blanco o un ";") o empieza un texto
// entre comillas, y las comillas.
struct mascaras {
    std::uint64_t no_blancos = 0, paradas = 0, comillas = 0;
};

#if defined(__SSE2__) && !defined(HC12_DIVISION_ESCALAR)
mascaras clasifica_ventana(const char* q) {
    std::uint64_t blancos = 0, paradas = 0, comillas = 0;
    for (std::size_t i = 0; i < VENTANA; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q + i));
        const auto igual = [v](char x) { return _mm_cmpeq_epi8(v, _mm_set1_epi8(x)); };
        const __m128i b = _mm_or_si128(igual(' '), igual('\t'));
        const __m128i c = _mm_or_si128(igual('\''), igual('"'));
        const __m128i p = _mm_or_si128(_mm_or_si128(b, igual(';')), c);
        blancos |= std::uint64_t{static_cast<unsigned>(_mm_movemask_epi8(b))} << i;
        paradas |= std::uint64_t{static_cast<unsigned>(_mm_movemask_epi8(p))} << i;
        comillas |= std::uint64_t{static_cast<unsigned>(_mm_movemask_epi8(c))} << i;
    }
    return {~blancos & LLENA, paradas, comillas};
}
#else
mascaras clasifica_ventana(const char* q) {
    mascaras m;
    for (std::size_t i = 0; i < VENTANA; ++i) {
        const clase_caracter k = clase_de(q[i]);
        m.no_blancos |= std::uint64_t{k != clase_caracter::BLANCO} << i;
        m.paradas |= std::uint64_t{k != clase_caracter::OTRO} << i;
        m.comillas |= std::uint64_t{k == clase_caracter::COMILLA} << i;
    }
    return m;
}
#endif

// El recorrido de una linea, de izquierda a derecha, sobre las mascaras de la
// ventana en que esta: una busqueda que sale de ella clasifica la siguiente.
// Cada lectura de una ventana empieza en la linea (o en su final) y cae en
// el relleno que la sigue.
class recorrido {
public:
    recorrido(const char* principio, const char* fin) : fin_(fin) { carga(principio); }

    // salta_blancos: el primer byte no blanco desde p, o el final.
    const char* salta_blancos(const char* p) { return primero<&mascaras::no_blancos>(p); }

    // fin_de_palabra: donde acaba la palabra que empieza en p: en el primer
    // blanco o ";" fuera de comillas.
    const char* fin_de_palabra(const char* p) {
        for (;;) {
            p = primero<&mascaras::paradas>(p);
            // Una parada dentro de la linea esta en la ventana cargada: su
            // bit de comilla dice si abre un texto, sin leer el byte.
            if (p == fin_ || ((m_.comillas >> (p - base_)) & 1) == 0) return p;
            p = tras_comillas(p, fin_);
        }
    }

private:
    // primero: el primer byte desde p cuyo bit esta en la mascara M, o el final.
    template <std::uint64_t mascaras::*M>
    const char* primero(const char* p) {
        for (;;) {
            if (p >= fin_) return fin_;
            std::size_t d = static_cast<std::size_t>(p - base_);
            if (d >= VENTANA) [[unlikely]] {
                carga(p);
                d = 0;
            }
            if (const std::uint64_t m = m_.*M >> d) return std::min(p + std::countr_zero(m), fin_);
            p = base_ + VENTANA;
        }
    }
    void carga(const char* p) {
        base_ = p;
        m_ = clasifica_ventana(p);
    }

    const char* const fin_;
    const char* base_ = nullptr;
    mascaras m_;
};

// fin_util: el final de lo que la linea dice desde p: su comentario (un ";"
// fuera de comillas) o su final, sin los blancos que lo preceden.
const char* fin_util(const char* p, const char* fin) {
    const char* const desde = p;
    while (p < fin) {
        const clase_caracter k = clase_de(*p);
        if (k == clase_caracter::COMENTARIO) break;
        p = k == clase_caracter::COMILLA ? tras_comillas(p, fin) : p + 1;
    }
    while (p > desde && clase_de(p[-1]) == clase_caracter::BLANCO) --p;
    return p;
}

// hay_palabra: si en p empieza una palabra (tras saltar los blancos): ni el
// final ni el comentario.
bool hay_palabra(const char* p, const char* fin) { return p < fin && *p != ';'; }

// Una palabra de la linea como la recibe la busqueda: tras su principio
// quedan el resto de la linea y su relleno, asi que se leen 8 bytes de una vez.
struct palabra_de_linea {
    static constexpr std::size_t LEGIBLES = linea_legible::RELLENO;
    static_assert(LEGIBLES >= 8);
    std::string_view texto;
    const char* data() const { return texto.data(); }
    std::size_t size() const { return texto.size(); }
};

// Lo que es una palabra: una mnemonica, una directiva o ninguna, buscado una
// sola vez (y dado con el campo de mnemonica).
palabra_cpu12 clasifica(const campo_cpu12& t) { return busca_palabra_cpu12(palabra_de_linea{t.texto}); }

// pon_token: el campo de mnemonica con lo que se sabe de su palabra.
void pon_token(campos_cpu12& c, const campo_cpu12& t, palabra_cpu12 k) {
    c.token = t;
    c.palabra_token = k;
}
void pon_token(campos_cpu12& c, const campo_cpu12& t) { pon_token(c, t, clasifica(t)); }

}  // namespace

// Una sola pasada por la linea: cada palabra se recorre una vez, y lo que
// sigue a la ultima que importa (el resto) se recorre solo si lo hay. Cada
// palabra se busca como mnemonica o directiva una vez como mucho: la de la
// mnemonica siempre, las demas cuando su lugar no decide ya los campos.
void divide_linea_cpu12(linea_legible linea, campos_cpu12& c) {
    // Sin campos, uno por uno: asignar un campos_cpu12{} entero limpia sus
    // 136 bytes de un bloque en cada linea, y eso costaba mas que dividirla.
    c.etiqueta.reset();
    c.token.reset();
    c.operando.reset();
    c.resto.reset();
    c.palabra_token = {};
    const char* const principio = linea.data();
    const char* const fin = principio + linea.size();
    const auto campo = [principio](const char* a, const char* b) {
        return campo_cpu12{std::string_view(a, static_cast<std::size_t>(b - a)),
                           static_cast<std::uint16_t>(a - principio)};
    };
    recorrido r(principio, fin);
    const char* p0 = r.salta_blancos(principio);
    if (!hay_palabra(p0, fin) || *p0 == '*') return;
    const char* const f0 = r.fin_de_palabra(p0);
    // Los campos de las dos primeras palabras se hacen donde se guardan, de
    // sus extremos: hechos antes en una variable, el compilador los dejaba en
    // la pila escritos en dos partes y los copiaba de 16 bytes en 16, y cada
    // copia esperaba a las dos escrituras.
    const auto w0 = [&] { return campo(p0, f0); };
    // La primera palabra se busca ya, antes de los saltos que dependen de la
    // forma de la linea: un salto mal predicho no repite la busqueda, y su
    // espera se solapa con la division de lo que sigue. Tras una etiqueta con
    // dos puntos no se usa.
    const palabra_cpu12 a = clasifica(w0());
    const char* const p1 = r.salta_blancos(f0);
    const bool hay1 = hay_palabra(p1, fin);
    if (f0 - p0 > 1 && f0[-1] == ':') {
        // Tras la etiqueta con sus dos puntos: mnemonica, operando y resto.
        c.etiqueta = campo(p0, f0 - 1);
        if (!hay1) return;
        const char* const f1 = r.fin_de_palabra(p1);
        pon_token(c, campo(p1, f1));
        const char* const p2 = r.salta_blancos(f1);
        if (!hay_palabra(p2, fin)) return;
        const char* const f2 = r.fin_de_palabra(p2);
        c.operando = campo(p2, f2);
        const char* const p3 = r.salta_blancos(f2);
        if (hay_palabra(p3, fin)) c.resto = campo(p3, fin_util(p3, fin));
        return;
    }
    if (!hay1) {
        pon_token(c, w0(), a);
        return;
    }
    const char* const f1 = r.fin_de_palabra(p1);
    const auto w1 = [&] { return campo(p1, f1); };
    const char* const p2 = r.salta_blancos(f1);
    if (!hay_palabra(p2, fin)) {
        // LDAA MEM es una carga de MEM; end NOP y FIN END, una etiqueta y su
        // linea; ORG END, un ORG a la etiqueta END.
        if (!a.mnemonica()) {
            const palabra_cpu12 b = clasifica(w1());
            if (b.mnemonica() || (b.directiva() && !a.directiva())) {
                c.etiqueta = w0();
                pon_token(c, w1(), b);
                return;
            }
        }
        pon_token(c, w0(), a);
        c.operando = w1();
        return;
    }
    const palabra_cpu12 b = clasifica(w1());
    if (a.clave() && !b.clave()) {
        pon_token(c, w0(), a);
        c.operando = w1();
        // El resto acaba donde su ultima palabra: la tercera, si es la
        // ultima (con lo que tome una comilla sin pareja), o el final util.
        const char* const f2 = r.fin_de_palabra(p2);
        const char* const p3 = r.salta_blancos(f2);
        c.resto = campo(p2, hay_palabra(p3, fin) ? fin_util(p3, fin) : f2);
        return;
    }
    c.etiqueta = w0();
    pon_token(c, w1(), b);
    const char* const f2 = r.fin_de_palabra(p2);
    c.operando = campo(p2, f2);
    const char* const p3 = r.salta_blancos(f2);
    if (hay_palabra(p3, fin)) c.resto = campo(p3, fin_util(p3, fin));
}

}  // namespace hc12
