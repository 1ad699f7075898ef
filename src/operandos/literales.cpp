#include "operandos/literales.h"

#include <array>
#include <string>

#include "instrucciones/tablas.h"
#include "operandos/cifras.h"

namespace hc12 {
namespace {

// Clases de caracteres en ASCII puro: los bytes 0x80..0xFF no son de ninguna.
bool es_letra(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool es_digito(unsigned char c) { return c >= '0' && c <= '9'; }
bool es_hex(unsigned char c) { return valor_cifra[c] != NO_ES_CIFRA; }

// valor_digito: valor de una cifra hexadecimal; los conversores no reciben
// otros caracteres.
unsigned valor_digito(unsigned char c) { return valor_cifra[c]; }

// posicional: valor de los digitos en la base, de izquierda a derecha
// (total = total * base + digito), en aritmetica sin signo de 32 bits: da el
// numero que forman los digitos reducido modulo 2^32.
std::int32_t posicional(std::string_view digitos, unsigned base) {
    std::uint32_t total = 0;
    for (char c : digitos) total = total * base + valor_digito(static_cast<unsigned char>(c));
    return static_cast<std::int32_t>(total);
}

enum estado_texto {
    INICIO = 0, DECIMAL = 1, HEXA = 2, OCTAL = 3, BINARIO = 4,
    EN_CONSTANTE = 5, NOMBRE = 6, TRAS_CONSTANTE = 7, INVALIDO = 10,
};

// siguiente_estado: una transicion de la maquina de estados de valida_operando.
int siguiente_estado(int estado, unsigned char c) {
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
bool cabe_en_32(std::string_view digitos, unsigned base) {
    std::uint64_t v = 0;
    for (char c : digitos) {
        v = v * base + valor_digito(static_cast<unsigned char>(c));
        if (v > UINT32_MAX) return false;
    }
    return true;
}

// posicional_valido: un literal con prefijo de base ("$", "@", "%"): pide al
// menos una cifra y que el valor quepa en 32 bits.
texto_valor posicional_valido(std::string_view texto, unsigned base) {
    const std::string_view digitos = texto.substr(1);
    if (digitos.empty() || !cabe_en_32(digitos, base)) return {};
    return {TEXTO_LITERAL, posicional(digitos, base)};
}

// acepta: un literal con su valor, o un texto invalido si no es representable.
texto_valor acepta(std::int32_t valor) {
    if (valor < 0) return {};
    return {TEXTO_LITERAL, valor};
}

}  // namespace

texto_valor valida_operando(std::string_view texto) {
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

std::int32_t dectoint(std::string_view digitos) {
    std::int64_t v = 0;
    for (char c : digitos) {
        v = v * 10 + (c - '0');
        if (v > INT32_MAX) return -1;
    }
    return static_cast<std::int32_t>(v);
}

std::int32_t asctoint(std::string_view constante) {
    std::string numdeci;
    for (char c : constante) {
        if (c == '"') continue;
        numdeci += std::to_string(static_cast<unsigned char>(c));
        if (numdeci.size() > 14) return -1;
    }
    return dectoint(numdeci);
}

int isodigit(int c) {
    for (char d : std::string_view("01234567"))
        if (c == d) return 1;
    return 0;
}

int isbdigit(int c) { return (c == '0' || c == '1') ? 1 : 0; }

}  // namespace hc12
