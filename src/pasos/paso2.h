// Paso 2: codifica cada linea en el registro del listado.
#pragma once

#include <cstdint>

#include "fuente/linea.h"
#include "pasos/ensamblado.h"
#include "pasos/linea_lst.h"

namespace hc12 {

// paso2_linea: codifica la linea en linea_lst, avanza con_loc y cuenta los
// errores en con_errores.
void paso2_linea(ensamblado& e, const campos& c, cod& linea_lst);

// pon_instruccion: los bytes de una instruccion en el registro: el codigo de
// operacion de cod_maq (uno o dos bytes, el alto primero) y el operando segun
// la forma: un byte o dos del valor, el post-byte indexado del CPU12 (0..8 en
// el propio post-byte; mas, E0 o E8 y el byte del desplazamiento) o el
// desplazamiento de una rama (dos bytes en las largas).
void pon_instruccion(cod& linea_lst, codigo_operacion instruccion, modo_operando forma,
                     std::int32_t operando);

// pon_constante: los bytes de la constante de un DC.B o DC.W, tantos como
// ocupa (tamano_dc), el alto primero.
void pon_constante(cod& linea_lst, directiva d, std::int32_t valor);

}  // namespace hc12
