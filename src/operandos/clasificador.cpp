#include "operandos/clasificador.h"

#include <array>
#include <string>

#include "instrucciones/tablas.h"
#include "operandos/literales.h"

namespace hc12 {
namespace {

// Copia privada del operando en mayusculas: en la pila si es corto, como
// casi siempre, y en el monticulo si no.
class copia_mayusculas {
public:
    explicit copia_mayusculas(std::string_view texto) {
        char* p = corto;
        if (texto.size() > sizeof corto) {
            largo.resize(texto.size());
            p = largo.data();
        }
        for (std::size_t i = 0; i < texto.size(); ++i) {
            const char c = texto[i];
            p[i] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
        }
        vista = std::string_view(p, texto.size());
    }
    copia_mayusculas(const copia_mayusculas&) = delete;
    copia_mayusculas& operator=(const copia_mayusculas&) = delete;
    std::string_view vista;

private:
    char corto[64];
    std::string largo;
};

// registro_indice: 1 (X) o 2 (Y) cuando el texto tras la primera coma es
// exactamente X o Y, y -1 para cualquier otro sufijo (,SP ,PC ,X+ ,-X ,B, una
// coma sola o dos comas): son formas del CPU12 que este lenguaje no sabe
// codificar, y tomarlas por otra cosa daria un codigo maquina distinto. La
// regla es a proposito; la fija el caso dorado err_formas_rechazadas.
int registro_indice(std::string_view sufijo) {
    if (sufijo == "X") return 1;
    if (sufijo == "Y") return 2;
    return -1;
}

// modo_literal: modo de un literal segun su valor, "#" y el registro indice.
modo_operando modo_literal(std::int32_t v, bool inm, int idx) {
    // El desplazamiento indexado es de 0..255: uno mayor no es extendido.
    if (idx != 0 && (v < 0 || v > 255)) return OPERANDO_INVALIDO;
    if (v >= 0 && v <= 255) {
        if (inm) return INMEDIATO_8;
        if (idx == 1) return INDEXADO_X;
        if (idx == 2) return INDEXADO_Y;
        return DIRECTO;
    }
    if (v >= 256 && v <= 65535) return inm ? INMEDIATO_16 : EXTENDIDO;
    return OPERANDO_INVALIDO;
}

// modo_nombre: modo de una referencia a etiqueta.
modo_operando modo_nombre(bool inm, int idx) {
    if (idx == 1) return REF_ETIQUETA_X;
    if (idx == 2) return REF_ETIQUETA_Y;
    return inm ? REF_ETIQUETA_INM : REF_ETIQUETA;
}

// Valor de cada byte como cifra hexadecimal (en mayuscula o minuscula), o 16
// si no es una cifra.
constexpr std::array<std::uint8_t, 256> valor_cifra = [] {
    std::array<std::uint8_t, 256> t{};
    for (auto& x : t) x = 16;
    for (int c = 0; c < 10; ++c) t['0' + c] = static_cast<std::uint8_t>(c);
    for (int c = 0; c < 6; ++c) t['A' + c] = t['a' + c] = static_cast<std::uint8_t>(10 + c);
    return t;
}();

constexpr bool es_mayuscula(char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool es_cifra(char c) { return c >= '0' && c <= '9'; }

// bits_de_prefijo: los bits por cifra de la base que anuncia "$" (16), "@"
// (8) o "%" (2), o 0 si no es un prefijo de base.
constexpr int bits_de_prefijo(char c) { return c == '$' ? 4 : c == '@' ? 3 : c == '%' ? 1 : 0; }

// forma_corriente: las formas de casi todos los operandos, de una pasada y
// sin copia: un literal ("$", "@" o "%" y sus cifras, cifras decimales o un
// caracter entre comillas) o un nombre en mayusculas, con "#" delante o con
// ",X" o ",Y" detras. Da lo mismo que el camino general; false si el texto no
// es de esas formas (o si su valor no cabe: de eso tambien decide el general).
bool forma_corriente(std::string_view t, operando_clasificado& r) {
    const std::size_t n = t.size();
    const bool inm = n > 0 && t[0] == '#';
    std::size_t i = inm ? 1 : 0;
    if (i >= n) return false;
    const std::size_t ini = i;
    std::uint64_t v = 0;
    const bool literal = !es_mayuscula(t[i]);
    if (const int bits = bits_de_prefijo(t[i])) {
        for (++i; i < n; ++i) {
            const unsigned d = valor_cifra[static_cast<unsigned char>(t[i])];
            if (d >> bits != 0) break;  // no es cifra de la base
            v = v << bits | d;
            if (v > UINT32_MAX) return false;
        }
        if (i == ini + 1) return false;
    } else if (es_cifra(t[i])) {
        for (; i < n && es_cifra(t[i]); ++i) {
            v = v * 10 + static_cast<unsigned>(t[i] - '0');
            if (v > INT32_MAX) return false;
        }
    } else if (t[i] == '"') {
        // Un caracter ASCII, que vale su codigo en mayuscula. Una coma entre
        // las comillas la decide el camino general (sin "#" la toma por indice).
        const unsigned char x = i + 2 < n ? static_cast<unsigned char>(t[i + 1]) : 0x80;
        if (x >= 0x80 || x == '"' || x == ',' || t[i + 2] != '"') return false;
        v = (x >= 'a' && x <= 'z') ? x - 'a' + 'A' : x;
        i += 3;
    } else if (!literal) {
        for (++i; i < n && (es_mayuscula(t[i]) || es_cifra(t[i]) || t[i] == '_');) ++i;
    } else {
        return false;
    }
    int idx = 0;
    if (i < n) {  // solo un sufijo de indice, y sin "#"
        if (inm || t[i] != ',' || i + 2 != n) return false;
        const char x = t[i + 1];
        if (x == 'X' || x == 'x') idx = 1;
        else if (x == 'Y' || x == 'y') idx = 2;
        else return false;
    }
    if (literal) {
        const std::int32_t valor = static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
        r = {modo_literal(valor, inm, idx), valor};
    } else {
        r = {es_token(t.substr(ini, i - ini)) == -1 ? modo_nombre(inm, idx) : OPERANDO_INVALIDO, 0};
    }
    return true;
}

}  // namespace

operando_clasificado es_operando(std::optional<std::string_view> texto) {
    if (!texto) return {SIN_OPERANDO, 0};
    if (operando_clasificado r; forma_corriente(*texto, r)) return r;
    return es_operando_general(texto);
}

operando_clasificado es_operando_general(std::optional<std::string_view> texto) {
    if (!texto) return {SIN_OPERANDO, 0};
    const copia_mayusculas buffer(*texto);
    const std::string_view t = buffer.vista;
    const bool inm = !t.empty() && t[0] == '#';
    int idx = 0;
    std::string_view valor;
    if (inm) {
        valor = t.substr(1);
    } else {
        const std::size_t coma = t.find(',');
        valor = t.substr(0, coma);
        if (coma != std::string_view::npos) idx = registro_indice(t.substr(coma + 1));
        if (idx < 0) return {};
    }
    const texto_valor v = valida_operando(valor);
    switch (v.clase) {
        case TEXTO_LITERAL: return {modo_literal(v.valor_operando, inm, idx), v.valor_operando};
        case TEXTO_NOMBRE: return {modo_nombre(inm, idx), 0};
        default: return {};
    }
}

operando_clasificado clasifica_valor(std::int32_t valor) {
    return {modo_literal(valor, false, 0), valor};
}

}  // namespace hc12
