// Reglas de tamano y de columna que comparten los dos pasos: una sola tabla
// decide que columna acepta un modo, con que forma y con cuantos bytes; y lo
// que avanza cada directiva.
#pragma once

#include <cstdint>

#include "instrucciones/tablas.h"
#include "operandos/clasificador.h"

namespace hc12 {

enum class paso { primero, segundo };

// Resultado de la busqueda de columna de una linea de instruccion.
struct eleccion {
    int columna = -1;                          // columna que acepto, o -1
    modo_operando estado = OPERANDO_INVALIDO;  // forma de la linea codificada, si acepto
    int bytes = 0;                             // tamano de la instruccion si acepto
    int byt = 0;                               // paso 1 sin aceptacion: tamano supuesto (0 ninguno)
};

// bytes_codigo: bytes que ocupa un codigo de operacion de cod_maq (1 o 2).
constexpr int bytes_codigo(std::uint16_t celda) { return celda > 0xFF ? 2 : 1; }

// bytes_indexado: bytes del post-byte indexado: uno hasta el desplazamiento 8,
// dos (post-byte y desplazamiento) de 9 a 255.
constexpr int bytes_indexado(std::int32_t desplazamiento) { return desplazamiento <= 8 ? 1 : 2; }

// es_rama_larga: si el codigo de una rama es de salto largo (GRUPO_RAMA_LARGA:
// los unicos relativos de dos bytes de codigo, con desplazamiento de 16 bits).
constexpr bool es_rama_larga(std::uint16_t instruccion) { return instruccion > 0xFF; }

// busca_columna: prueba las columnas de la mnemonica en orden COL_INM ..
// COL_REL con la tabla de tamanos. El tamano de una instruccion es siempre el
// de sus bytes: los del codigo de operacion mas los del operando. Es la regla
// entera; los pasos leen las tablas que salen de ella al compilar
// (elige_paso2 y tamano_paso1), y las pruebas las comparan con ella.
eleccion busca_columna(int indice, modo_operando modo, std::int32_t valor, paso p);

// Eleccion del paso 2 para una mnemonica y un modo, con el codigo de
// operacion de la columna elegida: la misma que busca_columna da en el paso 2,
// de una sola lectura.
struct eleccion_paso2 {
    std::uint16_t instruccion = NO_PERMITIDO;  // cod_maq[indice][columna], si acepto
    std::int8_t columna = -1;                  // columna que acepto, o -1
    modo_operando estado = OPERANDO_INVALIDO;  // forma de la linea codificada
    std::uint8_t bytes = 0;                    // tamano con un desplazamiento de 0..8
    bool por_desplazamiento = false;           // un desplazamiento de 9..255 suma un byte
};

// elige_paso2: la eleccion del paso 2 de la mnemonica de indice dado con el modo.
const eleccion_paso2& elige_paso2(int indice, modo_operando modo);

// tamano_paso1: lo que avanza el paso 1 una linea de instruccion de modo y
// valor dados: los bytes de la columna que acepta o, si ninguna acepta, el
// tamano supuesto (0 sin suposicion). Es el mismo numero que daria
// busca_columna en el paso 1, de una tabla que solo guarda eso.
int tamano_paso1(int indice, modo_operando modo, std::int32_t valor);

// tamano_dc: bytes de la constante de un DC.B o DC.W de valor 0..65535,
// contados por las cifras hexadecimales del valor (DC.W ocupa siempre una
// palabra entera).
int tamano_dc(directiva d, std::int32_t valor);

// avance_directiva: lo que avanza el contador una directiva aceptada con el
// valor de su operando: DS.B el valor, DS.W el doble, DC.B y DC.W su
// constante; las demas, nada (ORG fija el contador, no lo avanza).
std::int64_t avance_directiva(directiva d, std::int32_t valor);

}  // namespace hc12
