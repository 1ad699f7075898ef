// Division de una linea del lenguaje completo del CPU12 en etiqueta,
// mnemonica, operando y lo que sobre tras el.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "fuente/linea_legible.h"
#include "instrucciones/cpu12.h"

namespace hc12 {

// Un campo: su texto y la columna (desde 0) donde empieza en la linea.
struct campo_cpu12 {
    std::string_view texto;
    std::uint16_t columna = 0;
};

// Los campos de una linea. etiqueta va sin sus dos puntos. resto es el texto
// tras el operando que no es un comentario (un error si lo hay).
// divide_linea_cpu12 los vacia uno por uno: un campo nuevo se vacia alli.
struct campos_cpu12 {
    std::optional<campo_cpu12> etiqueta;
    std::optional<campo_cpu12> token;
    std::optional<campo_cpu12> operando;
    std::optional<campo_cpu12> resto;
    // Lo que es la palabra de la mnemonica: su fila, su directiva o ninguna
    // (tambien sin mnemonica), buscado por la division sobre la linea.
    palabra_cpu12 palabra_token;
};

// divide_linea_cpu12: deja en c los campos de una linea (sin su fin); se
// escriben en su sitio, sin una copia de todos que luego se lea. Una linea cuyo
// primer caracter no blanco es "*" es un comentario; ";" fuera de un texto
// entre comillas empieza un comentario; los blancos dentro de '...' o "..."
// son del campo. Los campos se reconocen por su lugar:
// - una primera palabra que acaba en ":" es la etiqueta (tambien sola);
// - una palabra sola es la mnemonica;
// - de dos palabras, si la primera es una mnemonica son la mnemonica y su
//   operando; si no, la segunda es la mnemonica (y la primera la etiqueta)
//   si es una mnemonica, o una directiva tras algo que no lo es; si no, son
//   la mnemonica y su operando;
// - de tres o mas, si la primera es mnemonica o directiva y la segunda no,
//   son mnemonica, operando y resto; si no, etiqueta, mnemonica, operando y
//   resto.
// Las mnemonicas y directivas se reconocen en cualquier caso.
void divide_linea_cpu12(linea_legible linea, campos_cpu12& c);

}  // namespace hc12
