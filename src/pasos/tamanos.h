// Reglas de tamano y de columna que comparten los dos pasos: una sola tabla
// decide que columna acepta un modo, con que estado y con cuantos bytes.
#pragma once

#include <cstdint>

namespace hc12 {

enum class paso { primero, segundo };

// Resultado de la busqueda de columna de una linea de instruccion.
struct eleccion {
    int columna = -1;  // columna que acepto, o -1
    int estado = 0;    // estado de codificacion (100..107) si acepto en el paso 2
    int bytes = 0;     // tamano de la instruccion si acepto
    int byt = 0;       // paso 1 sin aceptacion: tamano supuesto (0 ninguno)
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
// de sus bytes: los del codigo de operacion mas los del operando.
eleccion busca_columna(int indice, int modo, std::int32_t valor, paso p);

}  // namespace hc12
