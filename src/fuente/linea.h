// Division de una linea de la fuente en etiqueta, mnemonica y operando.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "instrucciones/tablas.h"

namespace hc12 {

// Los tres campos de una linea: cada uno ausente o un texto no vacio sin
// blancos. Son vistas sobre la linea limpia y valen hasta la siguiente lectura.
struct campos {
    std::optional<std::string_view> etiqueta;
    std::optional<std::string_view> token;
    std::optional<std::string_view> operando;
    // relleno: desde el principio de cada campo pueden leerse 16 bytes (los
    // campos de divide_directa, dentro de un bloque con relleno), asi que su
    // mnemonica se busca con es_token_con_relleno y el listado los copia de
    // 16 en 16.
    bool relleno = false;
};

// indice_token: es_token del campo de mnemonica, que ha de estar presente,
// de una sola lectura cuando los campos llevan relleno.
inline int indice_token(const campos& c) {
    return c.relleno ? es_token_con_relleno(*c.token) : es_token(*c.token);
}

// limpia_linea: la parte util de una linea leida (que llega sin su LF):
// hasta el primer ";", que corta tambien dentro de unas comillas. Es una
// vista de la propia linea.
std::string_view limpia_linea(std::string_view linea);

// divide_linea: reparte las palabras de la linea limpia en los tres campos.
// Separan las palabras el blanco y el TAB, que cuenta como un blanco.
campos divide_linea(std::string_view limpia);

// divide_directa: limpia_linea y divide_linea en una sola pasada sobre la
// linea que empieza en p (de p a fin), dentro de un bloque leido cuyo byte
// fin (el que sigue al ultimo) es un LF centinela, asi que ninguna busqueda
// mira el limite; tras el centinela han de poder leerse RELLENO_DIVISION
// bytes mas (la division lee ventanas de 64 bytes desde p, aunque p sea fin).
// Deja en c los mismos campos que las dos funciones darian para la linea ya
// sin sus CR, y devuelve el principio de la linea siguiente. Da nullptr, sin
// tocar c, si la linea sigue tras el bloque o si tiene antes de su ";" un CR
// que no es el de su CR LF: esas las lee el camino lento.
inline constexpr std::size_t RELLENO_DIVISION = 64;
const char* divide_directa(const char* p, const char* fin, campos& c);

// es_fin_de_paso: si la linea que se acaba de tratar termina el paso (END).
bool es_fin_de_paso(const campos& c);

}  // namespace hc12
