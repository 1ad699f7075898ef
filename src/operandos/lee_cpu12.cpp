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

constexpr bool termina_registro(std::string_view campo, std::size_t pos, std::string_view terminadores) {
    return pos >= campo.size() || terminadores.find(campo[pos]) != std::string_view::npos;
}

// busca_indice: X Y SP PC PCR (en cualquier caja) en campo[pos], seguido del
// final o de uno de los terminadores; con_pcr false no acepta PCR.
registro_indice busca_indice(std::string_view campo, std::size_t pos, std::string_view terminadores,
                             bool con_pcr = true) {
    struct nombre_indice { std::string_view nombre; registro_cpu registro; bool pcr; };
    static constexpr nombre_indice nombres[] = {
        {"PCR", registro_cpu::PC, true}, {"SP", registro_cpu::SP, false}, {"PC", registro_cpu::PC, false},
        {"X", registro_cpu::X, false},   {"Y", registro_cpu::Y, false},
    };
    for (const nombre_indice& n : nombres) {
        if (n.pcr && !con_pcr) continue;
        if (pos + n.nombre.size() > campo.size()) continue;
        if (!igual_sin_caja(campo.substr(pos, n.nombre.size()), n.nombre)) continue;
        if (!termina_registro(campo, pos + n.nombre.size(), terminadores)) continue;
        return {true, n.registro, n.pcr, n.nombre.size()};
    }
    return {};
}

// hasta_separador: el texto desde pos hasta el primero de los separadores
// (o el final).
std::string_view hasta_separador(std::string_view campo, std::size_t pos, std::string_view separadores) {
    const std::size_t fin = std::min(campo.find_first_of(separadores, pos), campo.size());
    return campo.substr(pos, fin - pos);
}

// con_falta: una lectura que acaba en pos con la falta f sobre el texto.
lectura_operando con_falta(falta f, std::string_view texto, std::size_t pos) {
    lectura_operando r;
    r.error = true;
    r.falla.tipo = f;
    r.falla.columna = columna_de(pos);
    r.falla.texto = texto;
    r.fin = pos;
    return r;
}

lectura_operando no_valido(std::string_view campo, std::size_t pos) {
    return con_falta(falta::OPERANDO_NO_VALIDO, campo, pos);
}

lectura_operando registro_no_valido(std::string_view texto, std::size_t pos) {
    return con_falta(falta::REGISTRO_NO_VALIDO, texto, pos);
}

lectura_operando de_expresion(const resultado_expresion& e) {
    lectura_operando r;
    r.error = true;
    r.falla = e.falla;
    r.desconocido = e.desconocido;
    r.variable = e.variable;
    r.fin = e.fin;
    return r;
}

// termina_operando: tras un operando solo puede venir el final o la coma que
// lo separa del siguiente.
bool termina_operando(std::string_view campo, std::size_t pos) { return pos >= campo.size() || campo[pos] == ','; }

// lee_indice: la parte de un indexado tras su coma, desde campo[pos]; v es el
// desplazamiento (o el n, o el destino) ya leido. obligatorio: la coma no
// puede separar operandos (",r": no hay nada antes), asi que lo que no sea un
// registro indice es un registro no valido. Si no es obligatorio y no hay
// registro, r.op.tipo queda NINGUNO.
lectura_operando lee_indice(std::string_view campo, std::size_t pos, valor_operando_t v, bool obligatorio) {
    lectura_operando r;
    operando_indexado& ix = r.op.indexado;
    ix.desplazamiento = v;
    const auto falta_registro = [&]() {
        const std::string_view texto = hasta_separador(campo, pos, ",");
        return texto.empty() ? no_valido(campo, pos) : registro_no_valido(texto, pos);
    };
    if (pos < campo.size() && (campo[pos] == '+' || campo[pos] == '-')) {
        const registro_indice ri = busca_indice(campo, pos + 1, ",+-]");
        if (!ri.hay) return obligatorio ? falta_registro() : r;
        if (ri.registro == registro_cpu::PC) return registro_no_valido(campo.substr(pos + 1, ri.largo), pos + 1);
        ix.tipo = campo[pos] == '+' ? tipo_indexado::PRE_INCREMENTO : tipo_indexado::PRE_DECREMENTO;
        ix.base = ri.registro;
        r.fin = pos + 1 + ri.largo;
    } else {
        const registro_indice ri = busca_indice(campo, pos, ",+-]");
        if (!ri.hay) return obligatorio ? falta_registro() : r;
        std::size_t fin = pos + ri.largo;
        if (fin < campo.size() && (campo[fin] == '+' || campo[fin] == '-')) {
            if (ri.registro == registro_cpu::PC) return registro_no_valido(campo.substr(pos, ri.largo), pos);
            ix.tipo = campo[fin] == '+' ? tipo_indexado::POST_INCREMENTO : tipo_indexado::POST_DECREMENTO;
            ++fin;
        } else {
            ix.tipo = ri.pcr ? tipo_indexado::RELATIVO_PC : tipo_indexado::DESPLAZAMIENTO;
        }
        ix.base = ri.registro;
        r.fin = fin;
    }
    if (!termina_operando(campo, r.fin)) return no_valido(campo, r.fin);
    r.op.tipo = tipo_operando::INDEXADO;
    return r;
}

// lee_indirecto: "[e,r]" o "[D,r]" desde el "[" en campo[desde].
lectura_operando lee_indirecto(std::string_view campo, std::size_t desde, const contexto_expresion& c) {
    lectura_operando r;
    operando_indexado& ix = r.op.indexado;
    std::size_t pos;
    if (desde + 2 < campo.size() && mayuscula(campo[desde + 1]) == 'D' && campo[desde + 2] == ',') {
        ix.tipo = tipo_indexado::INDIRECTO_D;
        pos = desde + 3;
    } else {
        const resultado_expresion e = evalua_expresion(campo, desde + 1, c);
        if (e.error) return de_expresion(e);
        if (e.fin >= campo.size() || campo[e.fin] != ',') return no_valido(campo, e.fin);
        ix.tipo = tipo_indexado::INDIRECTO;
        ix.desplazamiento = {e.valor, e.conocido};
        r.desconocido = e.desconocido;
        r.variable = e.variable;
        pos = e.fin + 1;
    }
    const std::string_view texto = hasta_separador(campo, pos, ",]");
    const registro_indice ri = busca_indice(campo, pos, ",]", false);
    if (!ri.hay) return texto.empty() ? no_valido(campo, pos) : registro_no_valido(texto, pos);
    const std::size_t cierre = pos + ri.largo;
    if (cierre >= campo.size() || campo[cierre] != ']') return no_valido(campo, cierre);
    if (!termina_operando(campo, cierre + 1)) return no_valido(campo, cierre + 1);
    ix.base = ri.registro;
    r.op.tipo = tipo_operando::INDEXADO;
    r.fin = cierre + 1;
    return r;
}

}  // namespace

lectura_operando lee_operando_cpu12(std::string_view campo, std::size_t desde, const contexto_expresion& c) {
    if (desde >= campo.size()) return no_valido(campo, campo.size());
    lectura_operando r;
    const char primero = campo[desde];
    if (primero == '#') {
        const resultado_expresion e = evalua_expresion(campo, desde + 1, c);
        if (e.error) return de_expresion(e);
        if (!termina_operando(campo, e.fin)) return no_valido(campo, e.fin);
        r.op.tipo = tipo_operando::INMEDIATO;
        r.op.valor = {e.valor, e.conocido};
        r.desconocido = e.desconocido;
        r.variable = e.variable;
        r.fin = e.fin;
    } else if (primero == '[') {
        r = lee_indirecto(campo, desde, c);
    } else if (const char acc = mayuscula(primero);
               (acc == 'A' || acc == 'B' || acc == 'D') && desde + 1 < campo.size() && campo[desde + 1] == ',' &&
               busca_indice(campo, desde + 2, ",]", false).hay) {
        // Donde va un registro se lee un registro: "A,X" es siempre el
        // acumulador, aunque haya una etiqueta que se llame A.
        const registro_indice ri = busca_indice(campo, desde + 2, ",]", false);
        r.fin = desde + 2 + ri.largo;
        if (!termina_operando(campo, r.fin)) return no_valido(campo, r.fin);
        r.op.tipo = tipo_operando::INDEXADO;
        r.op.indexado.tipo = tipo_indexado::ACUMULADOR;
        r.op.indexado.base = ri.registro;
        r.op.indexado.acumulador = acc == 'A' ? registro_cpu::A : acc == 'B' ? registro_cpu::B : registro_cpu::D;
    } else if (primero == ',') {
        r = lee_indice(campo, desde + 1, {0, true}, true);
    } else {
        const resultado_expresion e = evalua_expresion(campo, desde, c);
        if (e.error) return de_expresion(e);
        if (!termina_operando(campo, e.fin)) return no_valido(campo, e.fin);
        const valor_operando_t v{e.valor, e.conocido};
        if (e.fin < campo.size()) r = lee_indice(campo, e.fin + 1, v, false);
        if (r.error) return r;
        if (r.op.tipo == tipo_operando::NINGUNO) {
            r.op.tipo = tipo_operando::DIRECCION;
            r.op.valor = v;
            r.fin = e.fin;
        }
        r.desconocido = e.desconocido;
        r.variable = e.variable;
    }
    if (!r.error) r.op.columna = columna_de(desde);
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
