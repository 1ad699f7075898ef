#include "operandos/clasificador.h"

#include <array>
#include <optional>

#include "instrucciones/tablas.h"
#include "operandos/cifras.h"
#include "operandos/operando.h"

namespace hc12 {
namespace {

// registro_indice: el registro del sufijo de indice, el texto tras la
// primera coma: X o Y (en cualquier caja), o ninguno para cualquier otro
// (,SP ,PC ,X+ ,-X ,B, una coma sola o dos comas): son formas del CPU12 que
// este lenguaje no sabe codificar, y tomarlas por otra cosa daria un codigo
// maquina distinto. La regla es a proposito; la fija el caso
// errores/err_formas_rechazadas.asm.
std::optional<registro_cpu> registro_indice(std::string_view sufijo) {
    if (sufijo.size() != 1) return std::nullopt;
    if (sufijo[0] == 'X' || sufijo[0] == 'x') return registro_cpu::X;
    if (sufijo[0] == 'Y' || sufijo[0] == 'y') return registro_cpu::Y;
    return std::nullopt;
}

// modo_literal: modo de un literal segun su valor, "#" y el registro indice.
modo_operando modo_literal(std::int32_t v, bool inm, std::optional<registro_cpu> idx) {
    // El desplazamiento indexado es de 0..255: uno mayor no es extendido.
    if (idx && (v < 0 || v > 255)) return OPERANDO_INVALIDO;
    if (v >= 0 && v <= 255) {
        if (inm) return INMEDIATO_8;
        if (idx == registro_cpu::X) return INDEXADO_X;
        if (idx == registro_cpu::Y) return INDEXADO_Y;
        return DIRECTO;
    }
    if (v >= 256 && v <= 65535) return inm ? INMEDIATO_16 : EXTENDIDO;
    return OPERANDO_INVALIDO;
}

// modo_nombre: modo de una referencia a etiqueta.
modo_operando modo_nombre(bool inm, std::optional<registro_cpu> idx) {
    if (idx == registro_cpu::X) return REF_ETIQUETA_X;
    if (idx == registro_cpu::Y) return REF_ETIQUETA_Y;
    return inm ? REF_ETIQUETA_INM : REF_ETIQUETA;
}

constexpr bool es_letra(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
constexpr bool es_cifra(char c) { return c >= '0' && c <= '9'; }
constexpr char mayuscula(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// bits_de_prefijo: los bits por cifra de la base que anuncia "$" (16), "@"
// (8) o "%" (2), o 0 si no es un prefijo de base.
constexpr int bits_de_prefijo(char c) { return c == '$' ? 4 : c == '@' ? 3 : c == '%' ? 1 : 0; }

// Lo que es el texto del valor, y donde acaba: en el primer caracter que
// ya no es del literal o del nombre (el final, o la coma del sufijo).
struct valor_leido {
    enum { INVALIDO, LITERAL, NOMBRE } clase = INVALIDO;
    std::int32_t valor = 0;
    std::size_t fin = 0;
};

// lee_valor: desde el principio de t, un literal (un prefijo de base y al
// menos una cifra, cifras decimales, o un caracter ASCII entre comillas, que
// vale el codigo de su mayuscula) o un nombre (una letra y luego letras,
// cifras o "_", que no sea una mnemonica en mayusculas). Las minusculas
// valen como mayusculas. Un literal que no cabe en 32 bits (el decimal, en
// 31) no es un literal: seria otro numero sin aviso.
valor_leido lee_valor(std::string_view t) {
    const std::size_t n = t.size();
    if (n == 0) return {};
    const char c0 = t[0];
    std::size_t i = 1;
    if (const int bits = bits_de_prefijo(c0)) {
        std::uint64_t v = 0;
        for (; i < n; ++i) {
            const unsigned d = valor_cifra[static_cast<unsigned char>(t[i])];
            if (d >> bits != 0) break;  // no es cifra de la base
            v = v << bits | d;
            if (v > UINT32_MAX) return {};
        }
        if (i == 1) return {};
        return {valor_leido::LITERAL, static_cast<std::int32_t>(static_cast<std::uint32_t>(v)), i};
    }
    if (es_cifra(c0)) {
        std::uint64_t v = static_cast<unsigned>(c0 - '0');
        for (; i < n && es_cifra(t[i]); ++i) {
            v = v * 10 + static_cast<unsigned>(t[i] - '0');
            if (v > INT32_MAX) return {};
        }
        return {valor_leido::LITERAL, static_cast<std::int32_t>(v), i};
    }
    if (c0 == '"') {
        // Exactamente un caracter ASCII que no es la comilla.
        if (n < 3 || t[2] != '"') return {};
        const unsigned char x = static_cast<unsigned char>(t[1]);
        if (x >= 0x80 || x == '"') return {};
        return {valor_leido::LITERAL, static_cast<unsigned char>(mayuscula(static_cast<char>(x))), 3};
    }
    if (!es_letra(c0)) return {};
    while (i < n && (es_letra(t[i]) || es_cifra(t[i]) || t[i] == '_')) ++i;
    // Una mnemonica no es un nombre (en mayusculas: "ldaa" tampoco lo es).
    if (i <= 5) {
        char m[5];
        for (std::size_t k = 0; k < i; ++k) m[k] = mayuscula(t[k]);
        if (es_token(std::string_view(m, i)) != -1) return {};
    }
    return {valor_leido::NOMBRE, 0, i};
}

}  // namespace

operando_clasificado es_operando(std::optional<std::string_view> texto) {
    if (!texto) return {SIN_OPERANDO, 0};
    const std::string_view t = *texto;
    // Tras "#" todo es el valor (una coma tambien); sin "#", la primera coma
    // separa el sufijo de indice. Ningun literal ni nombre lleva una coma,
    // salvo la constante ",": sin "#", su coma es la primera y lo que queda
    // delante (una comilla) no es un valor.
    const bool inm = !t.empty() && t[0] == '#';
    const std::string_view valor = inm ? std::string_view(t.data() + 1, t.size() - 1) : t;
    const valor_leido v = lee_valor(valor);
    if (v.clase == valor_leido::INVALIDO) return {};
    if (!inm && valor[0] == '"' && valor[1] == ',') return {};
    std::optional<registro_cpu> idx;
    if (v.fin != valor.size()) {
        if (inm || valor[v.fin] != ',') return {};
        idx = registro_indice(std::string_view(valor.data() + v.fin + 1, valor.size() - v.fin - 1));
        if (!idx) return {};
    }
    if (v.clase == valor_leido::LITERAL) return {modo_literal(v.valor, inm, idx), v.valor};
    return {modo_nombre(inm, idx), 0};
}

operando_clasificado clasifica_valor(std::int32_t valor) {
    return {modo_literal(valor, false, std::nullopt), valor};
}

}  // namespace hc12
