// Literales numericos y sintaxis del texto de valor de un operando.
#pragma once

#include <cstdint>
#include <string_view>

namespace hc12 {

// Clase de un texto de valor.
enum class clase_texto : std::uint8_t { TEXTO_INVALIDO, TEXTO_LITERAL, TEXTO_NOMBRE };
using enum clase_texto;

// Resultado de valida_operando: la clase del texto y, si es un literal, su
// valor, juntos por la misma razon que en operando_clasificado.
struct texto_valor {
    clase_texto clase = TEXTO_INVALIDO;
    std::int32_t valor_operando = 0;  // valor del literal; 0 si no lo es
};

// valida_operando: clasifica un texto de valor ya en mayusculas, sin "#" ni
// sufijo de indice: invalido, literal (con su valor) o nombre.
// No son literales un prefijo de base sin cifras, un numero que no cabe en 32
// bits ni una constante de caracteres que no tenga exactamente uno.
texto_valor valida_operando(std::string_view texto);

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
