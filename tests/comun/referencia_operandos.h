// El clasificador de operandos del lenguaje por omision escrito como la
// maquina de estados de siempre: una copia en mayusculas del operando, el
// sufijo de indice aparte y valida_operando sobre el texto del valor, con
// los conversores de cada base. El programa clasifica de una sola pasada
// (operandos/clasificador.cpp); las pruebas y el fuzzer comparan los dos.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "instrucciones/tablas.h"
#include "operandos/clasificador.h"

namespace hc12::referencia {

// Clase de un texto de valor.
enum class clase_texto : std::uint8_t { TEXTO_INVALIDO, TEXTO_LITERAL, TEXTO_NOMBRE };
using enum clase_texto;

// Resultado de valida_operando: la clase del texto y, si es un literal, su
// valor, juntos por la misma razon que en operando_clasificado.
struct texto_valor {
    clase_texto clase = TEXTO_INVALIDO;
    std::int32_t valor_operando = 0;  // valor del literal; 0 si no lo es
};

// Declaraciones adelantadas de lo que usa la maquina de estados.
inline std::int32_t dectoint(std::string_view digitos);
inline std::int32_t asctoint(std::string_view constante);
inline int isodigit(int c);
inline int isbdigit(int c);

namespace detalle {

// Clases de caracteres en ASCII puro: los bytes 0x80..0xFF no son de ninguna.
inline bool es_letra(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
inline bool es_digito(unsigned char c) { return c >= '0' && c <= '9'; }
inline bool es_hex(unsigned char c) {
    return es_digito(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// Valor de cada digito hexadecimal (las minusculas valen como las
// mayusculas); los conversores no reciben otros caracteres.
constexpr std::array<std::uint8_t, 256> valores_digito = [] {
    std::array<std::uint8_t, 256> v{};
    for (int c = '0'; c <= '9'; ++c) v[c] = static_cast<std::uint8_t>(c - '0');
    for (int c = 'A'; c <= 'F'; ++c) v[c] = static_cast<std::uint8_t>(c - 'A' + 10);
    for (int c = 'a'; c <= 'f'; ++c) v[c] = static_cast<std::uint8_t>(c - 'a' + 10);
    return v;
}();
inline unsigned valor_digito(unsigned char c) { return valores_digito[c]; }

// posicional: valor de los digitos en la base, de izquierda a derecha
// (total = total * base + digito), en aritmetica sin signo de 32 bits: da el
// numero que forman los digitos reducido modulo 2^32, como la suma de cada
// digito por la base elevada a su posicion.
inline std::int32_t posicional(std::string_view digitos, unsigned base) {
    std::uint32_t total = 0;
    for (char c : digitos) total = total * base + valor_digito(static_cast<unsigned char>(c));
    return static_cast<std::int32_t>(total);
}

enum estado_texto {
    INICIO = 0, DECIMAL = 1, HEXA = 2, OCTAL = 3, BINARIO = 4,
    EN_CONSTANTE = 5, NOMBRE = 6, TRAS_CONSTANTE = 7, INVALIDO = 10,
};

// siguiente_estado: una transicion de la maquina de estados de valida_operando.
inline int siguiente_estado(int estado, unsigned char c) {
    switch (estado) {
        case INICIO:
            if (es_digito(c)) return DECIMAL;
            if (c == '$') return HEXA;
            if (c == '@') return OCTAL;
            if (c == '%') return BINARIO;
            if (c == '"') return EN_CONSTANTE;
            if (es_letra(c)) return NOMBRE;
            return INVALIDO;
        case DECIMAL: return es_digito(c) ? DECIMAL : INVALIDO;
        case HEXA: return es_hex(c) ? HEXA : INVALIDO;
        case OCTAL: return isodigit(c) ? OCTAL : INVALIDO;
        case BINARIO: return isbdigit(c) ? BINARIO : INVALIDO;
        case EN_CONSTANTE:
            if (c == '"') return TRAS_CONSTANTE;
            return c < 0x80 ? EN_CONSTANTE : INVALIDO;
        case NOMBRE: return (es_letra(c) || es_digito(c) || c == '_') ? NOMBRE : INVALIDO;
        default: return INVALIDO;
    }
}

// cabe_en_32: si los digitos en la base forman un numero de 0..2^32-1. Los
// conversores reducen modulo 2^32, pero un literal que no cabe no se acepta:
// quedaria convertido en otro numero sin aviso.
inline bool cabe_en_32(std::string_view digitos, unsigned base) {
    std::uint64_t v = 0;
    for (char c : digitos) {
        v = v * base + valor_digito(static_cast<unsigned char>(c));
        if (v > UINT32_MAX) return false;
    }
    return true;
}

// posicional_valido: un literal con prefijo de base ("$", "@", "%"): pide al
// menos una cifra y que el valor quepa en 32 bits.
inline texto_valor posicional_valido(std::string_view texto, unsigned base) {
    const std::string_view digitos = texto.substr(1);
    if (digitos.empty() || !cabe_en_32(digitos, base)) return {};
    return {TEXTO_LITERAL, posicional(digitos, base)};
}

// acepta: un literal con su valor, o un texto invalido si no es representable.
inline texto_valor acepta(std::int32_t valor) {
    if (valor < 0) return {};
    return {TEXTO_LITERAL, valor};
}

}  // namespace detalle
using namespace detalle;

inline texto_valor valida_operando(std::string_view texto) {
    int estado = INICIO;
    for (char c : texto) {
        estado = siguiente_estado(estado, static_cast<unsigned char>(c));
        if (estado == INVALIDO) return {};
    }
    switch (estado) {
        case DECIMAL: return acepta(dectoint(texto));
        case HEXA: return posicional_valido(texto, 16);
        case OCTAL: return posicional_valido(texto, 8);
        case BINARIO: return posicional_valido(texto, 2);
        // Una constante es de un solo caracter: "" o "AB" no dicen un byte.
        case TRAS_CONSTANTE: return texto.size() == 3 ? acepta(asctoint(texto)) : texto_valor{};
        case NOMBRE: return {es_token(texto) == -1 ? TEXTO_NOMBRE : TEXTO_INVALIDO, 0};
        default: return {};  // vacio, o constante sin cerrar
    }
}

inline std::int32_t dectoint(std::string_view digitos) {
    std::int64_t v = 0;
    for (char c : digitos) {
        v = v * 10 + (c - '0');
        if (v > INT32_MAX) return -1;
    }
    return static_cast<std::int32_t>(v);
}

inline std::int32_t asctoint(std::string_view constante) {
    std::string numdeci;
    for (char c : constante) {
        if (c == '"') continue;
        numdeci += std::to_string(static_cast<unsigned char>(c));
        if (numdeci.size() > 14) return -1;
    }
    return dectoint(numdeci);
}

inline int isodigit(int c) {
    for (char d : std::string_view("01234567"))
        if (c == d) return 1;
    return 0;
}

inline int isbdigit(int c) { return (c == '0' || c == '1') ? 1 : 0; }


namespace detalle_general {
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
inline int registro_indice(std::string_view sufijo) {
    if (sufijo == "X") return 1;
    if (sufijo == "Y") return 2;
    return -1;
}

// modo_literal: modo de un literal segun su valor, "#" y el registro indice.
inline modo_operando modo_literal(std::int32_t v, bool inm, int idx) {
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
inline modo_operando modo_nombre(bool inm, int idx) {
    if (idx == 1) return REF_ETIQUETA_X;
    if (idx == 2) return REF_ETIQUETA_Y;
    return inm ? REF_ETIQUETA_INM : REF_ETIQUETA;
}

}  // namespace detalle_general
using namespace detalle_general;

inline operando_clasificado es_operando_general(std::optional<std::string_view> texto) {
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

}  // namespace hc12::referencia
