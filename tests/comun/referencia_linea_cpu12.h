// El divisor de lineas de --cpu12 escrito palabra a palabra, con indices y
// subcadenas: parte la linea en hasta cuatro palabras y las reparte despues.
// El programa divide de una sola pasada (fuente/linea_cpu12.cpp); la prueba
// compara los dos sobre muchas lineas.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "fuente/linea_cpu12.h"
#include "instrucciones/cpu12.h"

namespace hc12::referencia {
namespace detalle_linea_cpu12 {

constexpr bool es_blanco(char c) { return c == ' ' || c == '\t'; }

// Las palabras de la linea, hasta cuatro; la cuarta llega hasta el final
// util de la linea (sin los blancos finales), pues es el resto.
struct palabras {
    std::array<campo_cpu12, 4> p{};
    int n = 0;
};

// fin_de_palabra: donde acaba la palabra que empieza en i: en el primer
// blanco o ";" fuera de comillas. Una comilla sin pareja llega al final.
inline std::size_t fin_de_palabra(std::string_view l, std::size_t i) {
    while (i < l.size() && !es_blanco(l[i]) && l[i] != ';') {
        const char c = l[i++];
        if (c != '\'' && c != '"') continue;
        while (i < l.size() && l[i] != c) ++i;
        if (i < l.size()) ++i;
    }
    return i;
}

inline palabras parte(std::string_view l) {
    palabras r;
    std::size_t i = 0;
    while (r.n < 4) {
        while (i < l.size() && es_blanco(l[i])) ++i;
        if (i >= l.size() || l[i] == ';') break;
        std::size_t f = fin_de_palabra(l, i);
        if (r.n == 3) {
            // El resto: hasta el comentario, sin los blancos del final.
            std::size_t g = f;
            while (g < l.size() && l[g] != ';') g = fin_de_palabra(l, g + (es_blanco(l[g]) ? 1 : 0));
            while (g > i && es_blanco(l[g - 1])) --g;
            f = g;
        }
        r.p[static_cast<std::size_t>(r.n++)] = {l.substr(i, f - i), static_cast<std::uint16_t>(i)};
        i = f;
    }
    return r;
}

// Lo que es una palabra: una mnemonica, una directiva o ninguna, buscado una
// sola vez (y dado con el campo de mnemonica, para no buscarlo otra vez).
struct clase_palabra {
    std::optional<id_cpu12> id;
    std::optional<directiva_cpu12> d;
    bool mnemonica() const { return id.has_value(); }
    bool directiva() const { return d.has_value(); }
    bool clave() const { return id || d; }
};

inline clase_palabra clasifica(std::string_view t) {
    clase_palabra r;
    r.id = busca_cpu12(t);
    if (!r.id) r.d = busca_directiva_cpu12(t);
    return r;
}

// pon_token: el campo de mnemonica (lo que es su palabra se pone al final,
// en divide_linea_cpu12, para todo campo de mnemonica).
inline void pon_token(campos_cpu12& c, const campo_cpu12& t, const clase_palabra&) { c.token = t; }

// campos_desde: mnemonica, operando y resto desde la palabra k.
inline void campos_desde(const palabras& w, int k, campos_cpu12& c) {
    if (k < w.n) c.token = w.p[static_cast<std::size_t>(k)];
    if (k + 1 < w.n) c.operando = w.p[static_cast<std::size_t>(k + 1)];
    if (k + 2 < w.n) {
        // Todo lo que sigue al operando, de la palabra k+2 al final util.
        const campo_cpu12& a = w.p[static_cast<std::size_t>(k + 2)];
        const campo_cpu12& z = w.p[static_cast<std::size_t>(w.n - 1)];
        const char* fin = z.texto.data() + z.texto.size();
        c.resto = campo_cpu12{std::string_view(a.texto.data(), static_cast<std::size_t>(fin - a.texto.data())),
                              a.columna};
    }
}

}  // namespace detalle_linea_cpu12

inline campos_cpu12 divide_sin_palabra(std::string_view linea) {
    using namespace detalle_linea_cpu12;
    campos_cpu12 c;
    std::size_t i = 0;
    while (i < linea.size() && es_blanco(linea[i])) ++i;
    if (i < linea.size() && linea[i] == '*') return c;
    palabras w = parte(linea);
    if (w.n == 0) return c;
    // Con cuatro palabras la ultima ya es el resto entero; con menos, el
    // resto sale de las que haya.
    campo_cpu12& primera = w.p[0];
    if (primera.texto.size() > 1 && primera.texto.back() == ':') {
        c.etiqueta = campo_cpu12{primera.texto.substr(0, primera.texto.size() - 1), primera.columna};
        // Lo que sigue a la etiqueta, partido otra vez desde su palabra.
        palabras v;
        for (int k = 1; k < w.n; ++k) v.p[static_cast<std::size_t>(v.n++)] = w.p[static_cast<std::size_t>(k)];
        if (w.n == 4) {
            // La cuarta palabra era el resto entero: separa su primera palabra.
            const campo_cpu12 r = v.p[2];
            const std::size_t f = fin_de_palabra(r.texto, 0);
            v.p[2] = {r.texto.substr(0, f), r.columna};
            std::size_t g = f;
            while (g < r.texto.size() && es_blanco(r.texto[g])) ++g;
            if (g < r.texto.size())
                v.p[static_cast<std::size_t>(v.n++)] = {r.texto.substr(g), static_cast<std::uint16_t>(r.columna + g)};
        }
        campos_desde(v, 0, c);
        return c;
    }
    if (w.n == 1) {
        c.token = primera;
        return c;
    }
    const clase_palabra a = clasifica(w.p[0].texto);
    if (w.n == 2) {
        // LDAA MEM es una carga de MEM; end NOP y FIN END, una etiqueta y su
        // linea; ORG END, un ORG a la etiqueta END.
        if (a.mnemonica()) {
            pon_token(c, w.p[0], a);
            c.operando = w.p[1];
            return c;
        }
        const clase_palabra b = clasifica(w.p[1].texto);
        if (b.mnemonica() || (b.directiva() && !a.directiva())) {
            c.etiqueta = w.p[0];
            pon_token(c, w.p[1], b);
        } else {
            pon_token(c, w.p[0], a);
            c.operando = w.p[1];
        }
        return c;
    }
    const clase_palabra b = clasifica(w.p[1].texto);
    if (a.clave() && !b.clave()) {
        campos_desde(w, 0, c);
        pon_token(c, w.p[0], a);
        return c;
    }
    c.etiqueta = w.p[0];
    campos_desde(w, 1, c);
    pon_token(c, w.p[1], b);
    return c;
}


// divide_linea_cpu12: los campos, y lo que es la palabra de la mnemonica,
// buscada sobre una vista sin relleno (en mayusculas byte a byte): el
// programa la busca en la linea, de ocho bytes en ocho.
inline campos_cpu12 divide_linea_cpu12(std::string_view linea) {
    campos_cpu12 c = divide_sin_palabra(linea);
    if (c.token) c.palabra_token = busca_palabra_cpu12(c.token->texto);
    return c;
}

}  // namespace hc12::referencia
