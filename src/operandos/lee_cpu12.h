// Lectura de un operando del lenguaje completo del CPU12 desde el campo de
// operando (sin blancos salvo dentro de comillas): que forma escribe y con
// que valores, sin decidir aun si la instruccion la admite ni si los valores
// caben (eso es de las reglas de tamano).
#pragma once

#include <cstddef>
#include <string_view>

#include "operandos/diagnostico.h"
#include "operandos/expresion.h"
#include "operandos/operando.h"

namespace hc12 {

// Resultado de lee_operando_cpu12. Sin error, op es el operando (su columna,
// la posicion donde empieza en el campo) y fin la posicion tras el: el final
// del campo o la "," que lo separa del siguiente. Con error, falla lleva el
// diagnostico, con su columna contada desde el principio del campo.
// desconocido: el primer nombre sin valor de sus expresiones (vacio si todos
// lo tenian), para que quien lo llama diga cual no esta definido.
// Con constructor escrito por lo mismo que resultado_expresion.
struct lectura_operando {
    lectura_operando() noexcept {}
    bool error = false;
    // La falta, escrita solo con error (y solo entonces se lee).
    union {
        diagnostico falla;
    };
    std::string_view desconocido{};
    bool variable = false;  // alguna de sus expresiones nombro un simbolo o "*"
    std::size_t fin = 0;
};

// lee_operando_cpu12: lee un operando desde campo[desde]. Formas:
//   #e                 INMEDIATO
//   [e,r]  [D,r]       INDEXADO INDIRECTO, INDIRECTO_D (r: X Y SP PC)
//   A,r  B,r  D,r      INDEXADO ACUMULADOR (r: X Y SP PC)
//   e,r  ,r            INDEXADO DESPLAZAMIENTO (vacio vale 0; r: X Y SP PC)
//   e,PCR              INDEXADO RELATIVO_PC (e es el destino)
//   n,+r n,-r n,r+ n,r- INDEXADO de auto incremento o decremento (r: X Y SP;
//                      el rango de n no se mira aqui)
//   e                  DIRECCION
// Tras una expresion, la coma hace un indexado solo si la sigue un registro
// indice (X Y SP PC PCR, en cualquier caja, seguido del final, ",", "+", "-"
// o "]") o "+r"/"-r"; si no, separa operandos y la lectura se detiene en ella.
// Un campo vacio desde `desde` es OPERANDO_NO_VALIDO.
// El operando leido va a op, que suele ser su puesto en la lista de la
// instruccion: asi no se copia entero de una lectura a la lista. Solo se
// escribe de op lo que su tipo dice que vale (el valor en INMEDIATO y
// DIRECCION, el indexado en INDEXADO), sin el nombre sin valor, que quien
// llama copia de la lectura. Con error, op queda vacio.
lectura_operando lee_operando_cpu12(std::string_view campo, std::size_t desde,
                                    const contexto_expresion& c, operando& op);

// Resultado de lee_registro_cpu12: el registro y la posicion tras el (el
// final del campo o una ",").
struct lectura_registro {
    bool error = false;
    diagnostico falla{};
    registro_cpu registro = registro_cpu::A;
    std::size_t fin = 0;
};

// lee_registro_cpu12: un registro solo (A B CCR D X Y SP PC, en cualquier
// caja) desde campo[desde], hasta la siguiente "," o el final. Otro texto es
// REGISTRO_NO_VALIDO con ese texto (vacio si no hay ninguno).
lectura_registro lee_registro_cpu12(std::string_view campo, std::size_t desde);

}  // namespace hc12
