#include "fuente/linea_cpu12.h"

#include <array>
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

const char* salta_blancos(const char* p, const char* fin) {
#if defined(__SSE2__) && !defined(HC12_DIVISION_ESCALAR)
    // De 16 en 16 mientras caben en la linea: los tramos de blancos tienen
    // largos muy distintos y, byte a byte, la salida del bucle se predice mal.
    while (fin - p >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i b = _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(' ')),
                                       _mm_cmpeq_epi8(v, _mm_set1_epi8('\t')));
        const unsigned m = ~static_cast<unsigned>(_mm_movemask_epi8(b)) & 0xFFFFu;
        if (m != 0) return p + __builtin_ctz(m);
        p += 16;
    }
#endif
    while (p < fin && clase_de(*p) == clase_caracter::BLANCO) ++p;
    return p;
}

// fin_de_palabra: donde acaba la palabra que empieza en p: en el primer
// blanco o ";" fuera de comillas.
const char* fin_de_palabra(const char* p, const char* fin) {
    while (p < fin) {
        const clase_caracter k = clase_de(*p);
        if (k == clase_caracter::OTRO) {
            ++p;
        } else if (k == clase_caracter::COMILLA) {
            p = tras_comillas(p, fin);
        } else {
            break;
        }
    }
    return p;
}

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

// Lo que es una palabra: una mnemonica, una directiva o ninguna, buscado una
// sola vez (y dado con el campo de mnemonica, para no buscarlo otra vez).
palabra_cpu12 clasifica(std::string_view t) { return busca_palabra_cpu12(t); }

// pon_token: el campo de mnemonica con lo que se sabe de su palabra.
void pon_token(campos_cpu12& c, const campo_cpu12& t, palabra_cpu12 k) {
    c.token = t;
    c.palabra_token = k;
    c.token_buscado = true;
}

}  // namespace

// Una sola pasada por la linea: cada palabra se recorre una vez, y lo que
// sigue a la ultima que importa (el resto) se recorre solo si lo hay. Las
// palabras se buscan como mnemonica o directiva solo cuando su lugar no
// decide ya los campos.
void divide_linea_cpu12(std::string_view linea, campos_cpu12& c) {
    // Sin campos, uno por uno: asignar un campos_cpu12{} entero limpia sus
    // 136 bytes de un bloque en cada linea, y eso costaba mas que dividirla.
    c.etiqueta.reset();
    c.token.reset();
    c.operando.reset();
    c.resto.reset();
    c.token_buscado = false;
    c.palabra_token = {};
    const char* const principio = linea.data();
    const char* const fin = principio + linea.size();
    const auto campo = [principio](const char* a, const char* b) {
        return campo_cpu12{std::string_view(a, static_cast<std::size_t>(b - a)),
                           static_cast<std::uint16_t>(a - principio)};
    };
    const char* p0 = salta_blancos(principio, fin);
    if (!hay_palabra(p0, fin) || *p0 == '*') return;
    const char* const f0 = fin_de_palabra(p0, fin);
    const char* const p1 = salta_blancos(f0, fin);
    const bool hay1 = hay_palabra(p1, fin);
    if (f0 - p0 > 1 && f0[-1] == ':') {
        // Tras la etiqueta con sus dos puntos: mnemonica, operando y resto.
        c.etiqueta = campo(p0, f0 - 1);
        if (!hay1) return;
        const char* const f1 = fin_de_palabra(p1, fin);
        c.token = campo(p1, f1);
        const char* const p2 = salta_blancos(f1, fin);
        if (!hay_palabra(p2, fin)) return;
        const char* const f2 = fin_de_palabra(p2, fin);
        c.operando = campo(p2, f2);
        const char* const p3 = salta_blancos(f2, fin);
        if (hay_palabra(p3, fin)) c.resto = campo(p3, fin_util(p3, fin));
        return;
    }
    const campo_cpu12 w0 = campo(p0, f0);
    if (!hay1) {
        c.token = w0;
        return;
    }
    const char* const f1 = fin_de_palabra(p1, fin);
    const campo_cpu12 w1 = campo(p1, f1);
    const char* const p2 = salta_blancos(f1, fin);
    const palabra_cpu12 a = clasifica(w0.texto);
    if (!hay_palabra(p2, fin)) {
        // LDAA MEM es una carga de MEM; end NOP y FIN END, una etiqueta y su
        // linea; ORG END, un ORG a la etiqueta END.
        if (!a.mnemonica()) {
            const palabra_cpu12 b = clasifica(w1.texto);
            if (b.mnemonica() || (b.directiva() && !a.directiva())) {
                c.etiqueta = w0;
                pon_token(c, w1, b);
                return;
            }
        }
        pon_token(c, w0, a);
        c.operando = w1;
        return;
    }
    const palabra_cpu12 b = clasifica(w1.texto);
    if (a.clave() && !b.clave()) {
        pon_token(c, w0, a);
        c.operando = w1;
        // El resto acaba donde su ultima palabra: la tercera, si es la
        // ultima (con lo que tome una comilla sin pareja), o el final util.
        const char* const f2 = fin_de_palabra(p2, fin);
        const char* const p3 = salta_blancos(f2, fin);
        c.resto = campo(p2, hay_palabra(p3, fin) ? fin_util(p3, fin) : f2);
        return;
    }
    c.etiqueta = w0;
    pon_token(c, w1, b);
    const char* const f2 = fin_de_palabra(p2, fin);
    c.operando = campo(p2, f2);
    const char* const p3 = salta_blancos(f2, fin);
    if (hay_palabra(p3, fin)) c.resto = campo(p3, fin_util(p3, fin));
}

}  // namespace hc12
