// Literales numericos y sintaxis del texto de valor de un operando.
#pragma once

#include <cstdint>
#include <string_view>

namespace hc12 {

// Valor del ultimo literal aceptado por valida_operando. Solo cambia cuando
// valida_operando devuelve 1; nada lo borra, ni siquiera entre pasos.
inline std::int32_t valor_operando = 0;

// Resultados de valida_operando.
inline constexpr std::int32_t TEXTO_INVALIDO = 0;
inline constexpr std::int32_t TEXTO_LITERAL = 1;
inline constexpr std::int32_t TEXTO_NOMBRE = 108;  // igual a REF_ETIQUETA

// valida_operando: clasifica un texto de valor ya en mayusculas, sin "#" ni
// sufijo de indice: 0 invalido, 1 literal (valor en valor_operando), 108 nombre.
// No son literales un prefijo de base sin cifras, un numero que no cabe en 32
// bits ni una constante de caracteres que no tenga exactamente uno.
std::int32_t valida_operando(std::string_view texto);

// potencia: base elevada a exponente, con la aritmetica modular de 32 bits.
std::int32_t potencia(int base, int exponente);

// hextoint, octtoint, bintoint: valor posicional de los digitos, reducido
// modulo 2^32 y leido en complemento a dos. Un texto vacio da 0.
std::int32_t hextoint(std::string_view digitos);
std::int32_t octtoint(std::string_view digitos);
std::int32_t bintoint(std::string_view digitos);

// dectoint: valor de unos digitos decimales, o -1 si pasa de 2147483647.
std::int32_t dectoint(std::string_view digitos);

// asctoint: valor de una constante de caracteres con sus comillas: el numero
// que forman en decimal los codigos de sus caracteres. Da -1 cuando ese texto
// decimal pasa de 14 cifras o su valor de 2147483647.
std::int32_t asctoint(std::string_view constante);

// isodigit, isbdigit: 1 si el codigo es un digito octal o binario, si no 0.
int isodigit(int c);
int isbdigit(int c);

}  // namespace hc12
