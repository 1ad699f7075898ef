// Division de una linea de la fuente en etiqueta, mnemonica y operando.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hc12 {

// Los tres campos de una linea: cada uno ausente o un texto no vacio sin
// blancos. Son vistas sobre la linea limpia y valen hasta la siguiente lectura.
struct campos {
    std::optional<std::string_view> etiqueta;
    std::optional<std::string_view> token;
    std::optional<std::string_view> operando;
};

// limpia_linea: la parte util de una linea leida (que llega sin su LF):
// hasta el primer ";", que corta tambien dentro de unas comillas. Es una
// vista de la propia linea.
std::string_view limpia_linea(std::string_view linea);

// divide_linea: reparte las palabras de la linea limpia en los tres campos.
// Separan las palabras el blanco y el TAB, que cuenta como un blanco.
campos divide_linea(std::string_view limpia);

// es_fin_de_paso: si la linea que se acaba de tratar termina el paso (END).
bool es_fin_de_paso(const campos& c);

}  // namespace hc12
