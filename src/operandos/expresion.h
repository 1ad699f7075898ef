// Expresiones del lenguaje completo del CPU12: literales, nombres, "*" (la
// direccion de la linea), operadores unarios + - ~ y binarios de C con su
// precedencia, y parentesis, en aritmetica de 32 bits con signo.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "operandos/diagnostico.h"

namespace hc12 {

// Donde se buscan los nombres: valor_de da el valor de un nombre, o nullopt
// si aun no lo tiene (no definido, o definido mas adelante).
struct nombres_expresion {
    const void* contexto = nullptr;
    std::optional<std::int32_t> (*valor_de)(const void* contexto, std::string_view nombre) = nullptr;
};

struct contexto_expresion {
    std::int32_t direccion_linea = 0;  // el valor de "*"
    nombres_expresion nombres{};
};

// Resultado de evalua_expresion. Con error, falla lleva el diagnostico (su
// columna cuenta desde el principio del texto dado). Sin error, valor es el
// resultado; si algun nombre no tenia valor, conocido es false, valor se
// calcula con 0 en su lugar y desconocido es el primero de esos nombres.
// El constructor escrito (vacio: los valores son los de cada campo) hace que
// g++ ponga los campos uno a uno; sin el limpia el bloque entero con un
// "rep stos", que en cada expresion cuesta mas que leerla.
struct resultado_expresion {
    resultado_expresion() noexcept {}
    bool error = false;
    // La falta, escrita solo con error (y solo entonces se lee): sin ella, un
    // resultado no escribe sus 56 bytes en cada expresion.
    union {
        diagnostico falla;
    };
    std::int32_t valor = 0;
    bool conocido = true;
    std::string_view desconocido{};
    // variable: nombro algun simbolo o "*", asi que otra medida de los
    // tamanos puede darle otro valor (o darselo, si no lo tenia).
    bool variable = false;
    std::size_t fin = 0;  // primera posicion que no es de la expresion
};

// evalua_expresion: lee una expresion desde texto[desde]. Termina al final
// del texto o ante una "," o un "]" fuera de parentesis; todo otro caracter
// que no la continua es un error de sintaxis (OPERANDO_NO_VALIDO, con el
// texto entero como texto del diagnostico).
resultado_expresion evalua_expresion(std::string_view texto, std::size_t desde,
                                     const contexto_expresion& c);

}  // namespace hc12
