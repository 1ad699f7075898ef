// La regla de formas y tamanos del lenguaje por omision: que columna de la
// fila de una mnemonica acepta el modo de un operando, con que forma se
// codifica y cuantos bytes ocupa; y lo que avanza cada directiva. Los dos
// pasos leen la misma regla (compilada en una tabla por mnemonica y modo).
#pragma once

#include <cstdint>

#include "instrucciones/tablas.h"
#include "operandos/clasificador.h"

namespace hc12 {

// Lo que la regla decide para una mnemonica y un modo de operando.
struct forma_basica {
    std::int8_t columna = -1;                  // la columna que acepta, o -1
    codigo_operacion codigo{};                 // el codigo de operacion de su celda, si acepta
    modo_operando forma = OPERANDO_INVALIDO;   // como se codifica, si acepta
    std::uint8_t bytes = 0;                    // codigo de operacion y operando (indexado: 0..8)
    bool por_desplazamiento = false;           // un desplazamiento indexado de 9..255 suma un byte
    // solo_paso1: acepta solo en el paso 1, que mide un nombre aun sin
    // resolver; el paso 2 no lo acepta (MODO NO PERMITIDO).
    bool solo_paso1 = false;
    // supuesto: sin columna, lo que el paso 1 avanza igual (0: nada).
    std::uint8_t supuesto = 0;
    // Lo mismo, ya decidido para cada paso, para leerlo de una vez:
    std::uint8_t avance_paso1 = 0;  // bytes (columna >= 0) o supuesto
    bool acepta_paso2 = false;      // columna >= 0 y no solo_paso1
};

// forma_de: la regla para la mnemonica de indice dado y el modo, de una
// sola lectura de la tabla que sale de ella al compilar (la regla, modo por
// modo y con el porque de cada caso, esta en tamanos.cpp).
const forma_basica& forma_de(id_instruccion id, modo_operando modo);

// tamano_con: los bytes de una forma aceptada con el valor de su operando.
constexpr int tamano_con(const forma_basica& f, std::int32_t valor) {
    return f.bytes + (f.por_desplazamiento && valor > 8 ? 1 : 0);
}

// avance_en_el_paso1: lo que el paso 1 avanza una linea de instruccion con
// el valor de su operando (sus bytes si acepta, lo supuesto si no).
constexpr int avance_en_el_paso1(const forma_basica& f, std::int32_t valor) {
    return f.avance_paso1 + (f.por_desplazamiento && valor > 8 ? 1 : 0);
}

// es_rama_larga: si el codigo de una rama es de salto largo (GRUPO_RAMA_LARGA:
// los unicos relativos de dos bytes de codigo, con desplazamiento de 16 bits).
constexpr bool es_rama_larga(codigo_operacion instruccion) { return instruccion.bytes == 2; }

// tamano_dc: bytes de la constante de un DC.B o DC.W de valor 0..65535,
// contados por las cifras hexadecimales del valor (DC.W ocupa siempre una
// palabra entera).
int tamano_dc(directiva d, std::int32_t valor);

// avance_directiva: lo que avanza el contador una directiva aceptada con el
// valor de su operando: DS.B el valor, DS.W el doble, DC.B y DC.W su
// constante; las demas, nada (ORG fija el contador, no lo avanza).
std::int64_t avance_directiva(directiva d, std::int32_t valor);

}  // namespace hc12
