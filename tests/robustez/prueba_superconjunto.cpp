// El lenguaje por omision dentro de --cpu12: el programa de las mediciones
// (64 KiB) en sus dos variantes, la de siempre y la escrita para --cpu12 con
// la misma semilla, ensambla sin errores cada una en su lenguaje y da las
// mismas instrucciones en el mismo orden con los mismos valores. Se compara
// linea a linea lo que dicen los dos listados, no los bytes: --cpu12 puede
// elegir codificaciones mas cortas (un desplazamiento de 9 a 15 en 5 bits),
// que mueven las direcciones de detras, y lleva las partes que el lenguaje
// por omision no escribe (registros de TFR, numero de TRAP, mascara,
// pagina). Los valores:
// - de un nombre, el suyo en cada listado (la direccion de su linea o el
//   valor de su EQU): el mismo nombre en los dos;
// - de una rama a un numero (en --cpu12 escrito desde "*"), su
//   desplazamiento;
// - de un indexado, su registro y su desplazamiento;
// - de lo demas (inmediatos, direcciones, datos), el numero.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "../../bench/generador.h"
#include "principal/ensamblador.h"

namespace {

using hc12::medicion::dialecto;

struct linea_listada {
    std::int64_t direccion = 0;
    std::string codigo;               // el codigo de operacion, en hexadecimal
    std::vector<unsigned> resto;      // los bytes tras el
    std::string eti, tok, ope;
    std::size_t bytes() const { return codigo.size() / 2 + resto.size(); }
};

unsigned cifra(char c) { return static_cast<unsigned>(c <= '9' ? c - '0' : c - 'A' + 10); }

std::vector<unsigned> pares(std::string_view t) {
    std::vector<unsigned> r;
    for (std::size_t i = 0; i + 1 < t.size(); i += 2) r.push_back(cifra(t[i]) * 16 + cifra(t[i + 1]));
    return r;
}

// lee_listado: las lineas del listado, sin marcas ("****") ni pie.
std::vector<linea_listada> lee_listado(std::string_view t) {
    std::vector<linea_listada> r;
    for (std::size_t i = 0; i < t.size();) {
        const std::size_t fin = t.find('\n', i);
        if (fin == std::string_view::npos) break;
        std::string_view l = t.substr(i, fin - i);
        i = fin + 1;
        if (l.starts_with("****")) continue;
        if (l.ends_with('\r')) l.remove_suffix(1);
        std::vector<std::string_view> c;
        for (std::size_t a = 0;;) {
            const std::size_t b = l.find('\t', a);
            c.push_back(l.substr(a, b == std::string_view::npos ? b : b - a));
            if (b == std::string_view::npos) break;
            a = b + 1;
        }
        linea_listada x;
        x.direccion = std::stoll(std::string(c.at(0)), nullptr, 16);
        const std::string_view codigo = c.at(1);
        const std::size_t blanco = codigo.find(' ');
        if (blanco == std::string_view::npos) {
            x.resto = pares(codigo);  // una linea de datos: solo sus bytes
        } else {
            x.codigo = std::string(codigo.substr(0, blanco));
            x.resto = pares(codigo.substr(blanco + 1));
        }
        // Direccion, codigo, "" (el TAB del codigo) y los tres campos.
        const std::size_t n = c.size();
        x.eti = std::string(c.at(n - 3));
        x.tok = std::string(c.at(n - 2));
        x.ope = std::string(c.at(n - 1));
        r.push_back(x);
    }
    return r;
}

std::string mayusculas(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

bool es_nombre(std::string_view t) {
    return !t.empty() && (std::isalpha(static_cast<unsigned char>(t[0])) || t[0] == '_');
}

bool una_de(std::string_view t, std::initializer_list<std::string_view> l) {
    for (std::string_view x : l)
        if (t == x) return true;
    return false;
}

std::int64_t numero(const std::vector<unsigned>& b, std::size_t desde, std::size_t n) {
    std::int64_t v = 0;
    for (std::size_t i = desde; i < desde + n; ++i) v = v << 8 | b.at(i);
    return v;
}

// Un operando indexado leido de sus bytes: registro (0 X .. 3 PC) y desplazamiento.
struct indexado {
    int registro = -1;
    std::int64_t desplazamiento = 0;
    bool operator==(const indexado&) const = default;
};

std::optional<indexado> lee_indexado(const std::vector<unsigned>& b) {
    if (b.empty()) return std::nullopt;
    const unsigned xb = b[0];
    if ((xb & 0x20) == 0) {
        const std::int64_t n = xb & 0x1F;
        return indexado{static_cast<int>(xb >> 6), n >= 16 ? n - 32 : n};
    }
    const int rr = static_cast<int>((xb >> 3) & 3);
    if ((xb & 0xE6) == 0xE0 && b.size() >= 2)  // 9 bits: el signo en el post-byte
        return indexado{rr, numero(b, 1, 1) - ((xb & 1) ? 256 : 0)};
    if ((xb & 0xE7) == 0xE2 && b.size() >= 3) return indexado{rr, numero(b, 1, 2)};
    return std::nullopt;
}

// literal: el valor de un numero del generador ($hex, %bin, @oct, decimal).
std::int64_t literal(std::string_view t) {
    const int base = t[0] == '$' ? 16 : t[0] == '%' ? 2 : t[0] == '@' ? 8 : 10;
    if (base != 10) t.remove_prefix(1);
    return std::stoll(std::string(t), nullptr, base);
}

// Los nombres de un listado: su valor, la direccion de su linea o el de su EQU.
std::map<std::string, std::int64_t> nombres(const std::vector<linea_listada>& l) {
    std::map<std::string, std::int64_t> r;
    for (const linea_listada& x : l)
        if (!x.eti.empty()) r[x.eti] = x.tok == "EQU" ? literal(x.ope) : x.direccion;
    return r;
}

// Cuantas lineas de cada forma que las dos variantes escriben distinto hay.
struct cuentas {
    int parejas = 0, trampas = 0, mascaras = 0, paginas = 0, dc_w = 0, ramas_numericas = 0,
        mas_cortas = 0, nombres = 0;
};

// compara: vacio si las dos lineas son la misma instruccion con los mismos
// valores; si no, lo que difiere.
std::string compara(const linea_listada& a, const linea_listada& b, const std::map<std::string, std::int64_t>& na,
                    const std::map<std::string, std::int64_t>& nb, cuentas& c) {
    const std::string tok = mayusculas(a.tok);
    if (a.tok != b.tok && !(a.tok == "DC.B" && b.tok == "DC.W")) return "otra mnemonica";
    if (tok == "DC.B" || tok == "DC.W") {
        if (a.tok != b.tok) ++c.dc_w;
        return a.resto == b.resto && a.codigo.empty() && b.codigo.empty() ? "" : "otros datos";
    }
    if (a.codigo.empty() && a.resto.empty()) return b.bytes() == 0 ? "" : "bytes de mas";

    // Las partes que solo --cpu12 escribe, al final.
    std::vector<unsigned> ra = a.resto, rb = b.resto;
    std::size_t extra = 0;
    if (una_de(tok, {"TFR", "EXG", "SEX"})) ++c.parejas, extra = 1;
    else if (tok == "TRAP") ++c.trampas, extra = 1;
    else if (una_de(tok, {"BSET", "BCLR"})) ++c.mascaras, extra = 1;
    else if (una_de(tok, {"BRSET", "BRCLR"})) ++c.mascaras, extra = 2;
    else if (tok == "CALL") ++c.paginas, extra = 1;
    if (rb.size() < extra) return "faltan las partes de --cpu12";
    rb.resize(rb.size() - extra);

    const bool rama = a.tok.starts_with("B") && !una_de(tok, {"BSET", "BCLR", "BRSET", "BRCLR", "BITA", "BITB", "BGND"});
    const bool rama_larga = a.tok.starts_with("LB");
    const std::string ope = mayusculas(a.ope);
    if (rama || rama_larga) {
        if (a.codigo != b.codigo || ra.size() != rb.size() || ra.empty()) return "otra rama";
        const std::int64_t bits = ra.size() == 1 ? 8 : 16;
        const auto desplazamiento = [&](const std::vector<unsigned>& r) {
            const std::int64_t v = numero(r, 0, r.size());
            return v >= (std::int64_t{1} << (bits - 1)) ? v - (std::int64_t{1} << bits) : v;
        };
        const std::int64_t da = desplazamiento(ra), db = desplazamiento(rb);
        if (es_nombre(a.ope)) {
            ++c.nombres;
            const std::int64_t fa = a.direccion + static_cast<std::int64_t>(a.bytes()) + da;
            const std::int64_t fb = b.direccion + static_cast<std::int64_t>(b.bytes()) + db;
            return fa == na.at(a.ope) && fb == nb.at(a.ope) ? "" : "la rama no va a su etiqueta";
        }
        ++c.ramas_numericas;
        return da == db ? "" : "otro desplazamiento";
    }
    const std::size_t coma = ope.find(',');
    if (coma != std::string::npos && !ope.starts_with("#")) {
        const std::optional<indexado> ia = lee_indexado(ra), ib = lee_indexado(rb);
        if (a.codigo != b.codigo) return "otro codigo de operacion";
        if (!ia || !ib) return "indexado ilegible";
        if (rb.size() < ra.size()) ++c.mas_cortas;
        return *ia == *ib ? "" : "otro indexado";
    }
    if (a.codigo != b.codigo) {
        // Otra celda: solo si --cpu12 la eligio mas corta (directo).
        if (rb.size() >= ra.size()) return "otro codigo de operacion";
        ++c.mas_cortas;
    }
    if (ra.empty() && rb.empty()) return "";
    if (ra.empty() || rb.empty() || ra.size() > 2 || rb.size() > 2) return "operando ilegible";
    const std::int64_t va = numero(ra, 0, ra.size()), vb = numero(rb, 0, rb.size());
    const std::string_view valor = std::string_view(a.ope).substr(a.ope.starts_with('#') ? 1 : 0);
    if (es_nombre(valor)) {
        ++c.nombres;
        const std::string n(valor);
        return va == (na.at(n) & 0xFFFF) && vb == (nb.at(n) & 0xFFFF) ? "" : "el nombre no vale lo suyo";
    }
    return va == vb ? "" : "otro valor";
}

void compara_variantes(const std::string& comun, const std::string& cpu12) {
    const hc12::resultado_memoria a = hc12::ensambla_en_memoria(comun, "P.s19");
    const hc12::resultado_memoria b =
        hc12::ensambla_en_memoria(cpu12, "P.s19", hc12::TAMANO_BLOQUE, hc12::lenguaje::CPU12);
    ASSERT_EQ(a.errores, 0) << a.mensajes;
    ASSERT_EQ(b.errores, 0) << b.mensajes;
    const std::vector<linea_listada> la = lee_listado(a.listado), lb = lee_listado(b.listado);
    ASSERT_EQ(la.size(), lb.size());
    const auto na = nombres(la), nb = nombres(lb);
    cuentas c;
    for (std::size_t k = 0; k < la.size(); ++k) {
        const std::string e = compara(la[k], lb[k], na, nb, c);
        ASSERT_EQ(e, "") << "linea " << k + 1 << ": " << la[k].tok << " " << la[k].ope << " frente a " << lb[k].tok
                         << " " << lb[k].ope;
    }
    // Cada forma que las variantes escriben distinto aparece: la comparacion
    // las ha visto todas.
    EXPECT_GT(c.parejas, 0);
    EXPECT_GT(c.trampas, 0);
    EXPECT_GT(c.mascaras, 0);
    EXPECT_GT(c.paginas, 0);
    EXPECT_GT(c.dc_w, 0);
    EXPECT_GT(c.ramas_numericas, 0);
    EXPECT_GT(c.mas_cortas, 0);
    EXPECT_GT(c.nombres, 0);
}

TEST(Superconjunto, ProgramaDeLasMedicionesEnLosDosLenguajes) {
    const std::string comun = hc12::medicion::genera_programa();
    const std::string cpu12 = hc12::medicion::genera_programa(nullptr, dialecto::CPU12);
    ASSERT_NE(comun, cpu12);
    compara_variantes(comun, cpu12);
}

// Mas de una vuelta al mapa: las etiquetas de mas de la tabla llena del
// lenguaje por omision (que --cpu12 si guarda) y los ORG $0000 que vuelven.
TEST(Superconjunto, FuenteDeVariasVueltas) {
    compara_variantes(hc12::medicion::genera_fuente(80000), hc12::medicion::genera_fuente(80000, nullptr, dialecto::CPU12));
}

}  // namespace
