#include "operandos/lee_cpu12.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace hc12 {
namespace {

constexpr char mayuscula(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

constexpr bool igual_sin_caja(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k)
        if (mayuscula(a[k]) != mayuscula(b[k])) return false;
    return true;
}

constexpr std::uint16_t columna_de(std::size_t pos) {
    return static_cast<std::uint16_t>(std::min<std::size_t>(pos, std::numeric_limits<std::uint16_t>::max()));
}

// Un registro indice escrito en el campo: cual es, si es PCR, y cuanto ocupa.
struct registro_indice {
    bool hay = false;
    registro_cpu registro = registro_cpu::X;
    bool pcr = false;
    std::size_t largo = 0;
};

// pertenece: c es uno de los caracteres de lista (sin memchr: las listas son
// de dos a cuatro caracteres).
constexpr bool pertenece(char c, std::string_view lista) {
    for (const char l : lista)
        if (l == c) return true;
    return false;
}

constexpr bool termina_registro(std::string_view campo, std::size_t pos, std::string_view terminadores) {
    return pos >= campo.size() || pertenece(campo[pos], terminadores);
}

// busca_indice: X Y SP PC PCR (en cualquier caja) en campo[pos], seguido del
// final o de uno de los terminadores; con_pcr false no acepta PCR.
registro_indice busca_indice(std::string_view campo, std::size_t pos, std::string_view terminadores,
                             bool con_pcr = true) {
    const std::size_t n = campo.size();
    if (pos >= n) return {};
    // La primera letra dice cual puede ser; solo P tiene dos (PCR y PC).
    const auto letra = [&](std::size_t k, char c) { return pos + k < n && mayuscula(campo[pos + k]) == c; };
    const auto es = [&](registro_cpu reg, bool pcr, std::size_t largo) -> registro_indice {
        if (!termina_registro(campo, pos + largo, terminadores)) return {};
        return {true, reg, pcr, largo};
    };
    switch (mayuscula(campo[pos])) {
        case 'X': return es(registro_cpu::X, false, 1);
        case 'Y': return es(registro_cpu::Y, false, 1);
        case 'S': return letra(1, 'P') ? es(registro_cpu::SP, false, 2) : registro_indice{};
        case 'P': {
            if (!letra(1, 'C')) return {};
            if (con_pcr && letra(2, 'R')) {
                const registro_indice r = es(registro_cpu::PC, true, 3);
                if (r.hay) return r;
            }
            return es(registro_cpu::PC, false, 2);
        }
        default: return {};
    }
}

// hasta_separador: el texto desde pos hasta el primero de los separadores
// (o el final).
std::string_view hasta_separador(std::string_view campo, std::size_t pos, std::string_view separadores) {
    const std::size_t fin = std::min(campo.find_first_of(separadores, pos), campo.size());
    return campo.substr(pos, fin - pos);
}

// nombre_de: el primer nombre sin valor de e, leido por sus dos mitades:
// evalua_expresion las escribe por separado, y una sola carga de 16 bytes
// esperaria a que las dos salgan del almacen.
std::string_view nombre_de(const resultado_expresion& e) {
    const char* const datos = e.desconocido.data();
    const std::size_t largo = e.desconocido.size();
    return {datos, largo};
}

// Las lecturas escriben en la lectura r de lee_operando_cpu12, que la
// devuelve sin copiarla, y el operando en op. Una falta deja en r solo la falta
// (y op vacio): lo leido antes
// de ella no cuenta.

// con_falta: la lectura acaba en pos con la falta f sobre el texto.
void con_falta(lectura_operando& r, operando& op, falta f, std::string_view texto, std::size_t pos) {
    r = {};
    op = {};
    r.error = true;
    r.falla = diagnostico{};
    r.falla.tipo = f;
    r.falla.columna = columna_de(pos);
    r.falla.texto = texto;
    r.fin = pos;
}

void no_valido(lectura_operando& r, operando& op, std::string_view campo, std::size_t pos) {
    con_falta(r, op, falta::OPERANDO_NO_VALIDO, campo, pos);
}

void registro_no_valido(lectura_operando& r, operando& op, std::string_view texto, std::size_t pos) {
    con_falta(r, op, falta::REGISTRO_NO_VALIDO, texto, pos);
}

void de_expresion(lectura_operando& r, operando& op, const resultado_expresion& e) {
    r = {};
    op = {};
    r.error = true;
    r.falla = e.falla;
    r.desconocido = nombre_de(e);
    r.variable = e.variable;
    r.fin = e.fin;
}

// termina_operando: tras un operando solo puede venir el final o la coma que
// lo separa del siguiente.
bool termina_operando(std::string_view campo, std::size_t pos) { return pos >= campo.size() || campo[pos] == ','; }

// lee_indice: la parte de un indexado tras su coma, desde campo[pos], en r
// recien hecha; v es el desplazamiento (o el n, o el destino) ya leido.
// obligatorio: la coma no puede separar operandos (",r": no hay nada antes),
// asi que lo que no sea un registro indice es un registro no valido. Si no es
// obligatorio y no hay registro, op.tipo queda NINGUNO.
template <bool obligatorio>
void lee_indice(lectura_operando& r, operando& op, std::string_view campo, std::size_t pos, std::int32_t numero,
                bool conocido) {
    operando_indexado& ix = op.indexado;
    ix.desplazamiento.numero = numero;
    ix.desplazamiento.conocido = conocido;
    const auto falta_registro = [&]() {
        const std::string_view texto = hasta_separador(campo, pos, ",");
        if (texto.empty()) return no_valido(r, op, campo, pos);
        registro_no_valido(r, op, texto, pos);
    };
    if (pos < campo.size() && (campo[pos] == '+' || campo[pos] == '-')) {
        const registro_indice ri = busca_indice(campo, pos + 1, ",+-]");
        if (!ri.hay) {
            if (obligatorio) falta_registro();
            return;
        }
        if (ri.registro == registro_cpu::PC) return registro_no_valido(r, op, campo.substr(pos + 1, ri.largo), pos + 1);
        ix.tipo = campo[pos] == '+' ? tipo_indexado::PRE_INCREMENTO : tipo_indexado::PRE_DECREMENTO;
        ix.base = ri.registro;
        r.fin = pos + 1 + ri.largo;
    } else {
        const registro_indice ri = busca_indice(campo, pos, ",+-]");
        if (!ri.hay) {
            if (obligatorio) falta_registro();
            return;
        }
        std::size_t fin = pos + ri.largo;
        if (fin < campo.size() && (campo[fin] == '+' || campo[fin] == '-')) {
            if (ri.registro == registro_cpu::PC) return registro_no_valido(r, op, campo.substr(pos, ri.largo), pos);
            ix.tipo = campo[fin] == '+' ? tipo_indexado::POST_INCREMENTO : tipo_indexado::POST_DECREMENTO;
            ++fin;
        } else {
            ix.tipo = ri.pcr ? tipo_indexado::RELATIVO_PC : tipo_indexado::DESPLAZAMIENTO;
        }
        ix.base = ri.registro;
        r.fin = fin;
    }
    if (!termina_operando(campo, r.fin)) return no_valido(r, op, campo, r.fin);
    op.tipo = tipo_operando::INDEXADO;
}

// lee_inmediato: "#e" desde el "#" en campo[desde].
void lee_inmediato(lectura_operando& r, operando& op, std::string_view campo, std::size_t desde, const contexto_expresion& c) {
    const resultado_expresion e = evalua_expresion(campo, desde + 1, c);
    if (e.error) return de_expresion(r, op, e);
    if (!termina_operando(campo, e.fin)) return no_valido(r, op, campo, e.fin);
    op.tipo = tipo_operando::INMEDIATO;
    op.valor = {e.valor, e.conocido};
    r.desconocido = nombre_de(e);
    r.variable = e.variable;
    r.fin = e.fin;
}

// lee_indirecto: "[e,r]" o "[D,r]" desde el "[" en campo[desde].
void lee_indirecto(lectura_operando& r, operando& op, std::string_view campo, std::size_t desde, const contexto_expresion& c) {
    operando_indexado& ix = op.indexado;
    std::size_t pos;
    if (desde + 2 < campo.size() && mayuscula(campo[desde + 1]) == 'D' && campo[desde + 2] == ',') {
        ix.tipo = tipo_indexado::INDIRECTO_D;
        pos = desde + 3;
    } else {
        const resultado_expresion e = evalua_expresion(campo, desde + 1, c);
        if (e.error) return de_expresion(r, op, e);
        if (e.fin >= campo.size() || campo[e.fin] != ',') return no_valido(r, op, campo, e.fin);
        ix.tipo = tipo_indexado::INDIRECTO;
        ix.desplazamiento = {e.valor, e.conocido};
        r.desconocido = nombre_de(e);
        r.variable = e.variable;
        pos = e.fin + 1;
    }
    const registro_indice ri = busca_indice(campo, pos, ",]", false);
    if (!ri.hay) {
        const std::string_view texto = hasta_separador(campo, pos, ",]");
        if (texto.empty()) return no_valido(r, op, campo, pos);
        return registro_no_valido(r, op, texto, pos);
    }
    const std::size_t cierre = pos + ri.largo;
    if (cierre >= campo.size() || campo[cierre] != ']') return no_valido(r, op, campo, cierre);
    if (!termina_operando(campo, cierre + 1)) return no_valido(r, op, campo, cierre + 1);
    ix.base = ri.registro;
    op.tipo = tipo_operando::INDEXADO;
    r.fin = cierre + 1;
}

// lee_acumulador: "A,r" "B,r" "D,r" desde campo[desde] (acc, la letra del
// acumulador en mayuscula; tras ella va la coma), con ri el registro ya
// encontrado tras la coma.
void lee_acumulador(lectura_operando& r, operando& op, std::string_view campo, std::size_t desde, char acc, const registro_indice& ri) {
    r.fin = desde + 2 + ri.largo;
    if (!termina_operando(campo, r.fin)) return no_valido(r, op, campo, r.fin);
    op.tipo = tipo_operando::INDEXADO;
    op.indexado.tipo = tipo_indexado::ACUMULADOR;
    op.indexado.base = ri.registro;
    op.indexado.acumulador = acc == 'A' ? registro_cpu::A : acc == 'B' ? registro_cpu::B : registro_cpu::D;
}

// lee_direccion: "e", o un indexado "e,r" (o de auto incremento) si tras la
// coma viene un registro indice.
void lee_direccion(lectura_operando& r, operando& op, std::string_view campo, std::size_t desde, const contexto_expresion& c) {
    const resultado_expresion e = evalua_expresion(campo, desde, c);
    if (e.error) return de_expresion(r, op, e);
    if (!termina_operando(campo, e.fin)) return no_valido(r, op, campo, e.fin);
    if (e.fin < campo.size()) lee_indice<false>(r, op, campo, e.fin + 1, e.valor, e.conocido);
    if (r.error) return;
    if (op.tipo == tipo_operando::NINGUNO) {
        op.tipo = tipo_operando::DIRECCION;
        op.valor.numero = e.valor;
        op.valor.conocido = e.conocido;
        r.fin = e.fin;
    }
    r.desconocido = nombre_de(e);
    r.variable = e.variable;
}

void lee_operando(lectura_operando& r, operando& op, std::string_view campo, std::size_t desde, const contexto_expresion& c) {
    if (desde >= campo.size()) return no_valido(r, op, campo, campo.size());
    const char primero = campo[desde];
    if (primero == '#') return lee_inmediato(r, op, campo, desde, c);
    if (primero == '[') return lee_indirecto(r, op, campo, desde, c);
    if (primero == ',') return lee_indice<true>(r, op, campo, desde + 1, 0, true);
    // Donde va un registro se lee un registro: "A,X" es siempre el
    // acumulador, aunque haya una etiqueta que se llame A.
    const char acc = mayuscula(primero);
    if ((acc == 'A' || acc == 'B' || acc == 'D') && desde + 1 < campo.size() && campo[desde + 1] == ',') {
        const registro_indice ri = busca_indice(campo, desde + 2, ",]", false);
        if (ri.hay) return lee_acumulador(r, op, campo, desde, acc, ri);
    }
    lee_direccion(r, op, campo, desde, c);
}

}  // namespace

lectura_operando lee_operando_cpu12(std::string_view campo, std::size_t desde, const contexto_expresion& c,
                                    operando& op) {
    lectura_operando r;
    // Sin vaciar el operando entero: cada forma escribe lo que de ella se lee
    // (el valor en INMEDIATO y DIRECCION, el indexado en INDEXADO), y el
    // nombre sin valor lo pone quien llama. Aqui solo lo que una forma puede
    // dejar sin escribir: el tipo (NINGUNO si no hay indexado tras una
    // direccion), el acumulador y un desplazamiento 0 conocido ([D,r], A,r).
    op.tipo = tipo_operando::NINGUNO;
    op.indexado.acumulador = registro_cpu::A;
    op.indexado.desplazamiento.numero = 0;
    op.indexado.desplazamiento.conocido = true;
    lee_operando(r, op, campo, desde, c);
    if (!r.error) op.columna = columna_de(desde);
    return r;
}

lectura_registro lee_registro_cpu12(std::string_view campo, std::size_t desde) {
    struct nombre_registro { std::string_view nombre; registro_cpu registro; };
    static constexpr nombre_registro nombres[] = {
        {"A", registro_cpu::A}, {"B", registro_cpu::B}, {"CCR", registro_cpu::CCR}, {"D", registro_cpu::D},
        {"X", registro_cpu::X}, {"Y", registro_cpu::Y}, {"SP", registro_cpu::SP},   {"PC", registro_cpu::PC},
    };
    desde = std::min(desde, campo.size());
    const std::string_view texto = hasta_separador(campo, desde, ",");
    lectura_registro r;
    r.fin = desde + texto.size();
    for (const nombre_registro& n : nombres) {
        if (igual_sin_caja(texto, n.nombre)) {
            r.registro = n.registro;
            return r;
        }
    }
    r.error = true;
    r.falla.tipo = falta::REGISTRO_NO_VALIDO;
    r.falla.columna = columna_de(desde);
    r.falla.texto = texto;
    return r;
}

}  // namespace hc12
