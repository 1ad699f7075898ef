// El operando leido, como valor: lo que el texto dice (un inmediato, una
// direccion, un indexado, registros...), aparte de la forma con que se
// codificara y de los errores. Lo llenan los lectores de operandos de cada
// lenguaje; las reglas de tamano y la codificacion lo leen.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace hc12 {

// Registros del CPU12 que un operando puede nombrar. El valor es el codigo
// de cuatro bits con que TFR, EXG y SEX los escriben (A 0, B 1, CCR 2, D 4,
// X 5, Y 6, SP 7); PC no tiene codigo de transferencia y lleva 8.
enum class registro_cpu : std::uint8_t {
    A = 0x0, B = 0x1, CCR = 0x2, D = 0x4, X = 0x5, Y = 0x6, SP = 0x7, PC = 0x8,
};

// Un valor que viene de una expresion (hoy, en el lenguaje por omision, un
// literal o un nombre). conocido es false cuando nombra algo que aun no tiene
// valor (una referencia hacia delante en la primera medida): numero vale
// entonces 0 y las reglas de tamano eligen la forma que le corresponda.
struct valor_operando_t {
    std::int32_t numero = 0;
    bool conocido = true;
    std::string_view sin_valor{};  // si no es conocido: el primer nombre sin valor
};

// Formas del operando indexado.
enum class tipo_indexado : std::uint8_t {
    DESPLAZAMIENTO,   // e,r: desplazamiento constante sobre X Y SP PC
    RELATIVO_PC,      // e,PCR: destino; se codifica e menos la direccion siguiente
    ACUMULADOR,       // A,r  B,r  D,r
    PRE_INCREMENTO,   // n,+r
    PRE_DECREMENTO,   // n,-r
    POST_INCREMENTO,  // n,r+
    POST_DECREMENTO,  // n,r-
    INDIRECTO,        // [e,r]: desplazamiento de 16 bits
    INDIRECTO_D,      // [D,r]
};

struct operando_indexado {
    tipo_indexado tipo = tipo_indexado::DESPLAZAMIENTO;
    registro_cpu base = registro_cpu::X;         // X Y SP PC
    registro_cpu acumulador = registro_cpu::A;   // en ACUMULADOR: A B D
    valor_operando_t desplazamiento{};           // el desplazamiento, el n de auto, o el destino de PCR
};

// Que dice el texto de un operando.
enum class tipo_operando : std::uint8_t {
    NINGUNO,     // la linea no tiene operando
    INMEDIATO,   // #e
    DIRECCION,   // e: direccion directa o extendida, o destino de una rama
    INDEXADO,    // ver operando_indexado
    REGISTRO,    // un registro solo (TFR A,B; DBNE A,destino)
};

// Un operando. valor vale en INMEDIATO y DIRECCION; indexado en INDEXADO;
// registro en REGISTRO. columna: donde empieza su texto en el campo de
// operando, para los diagnosticos.
struct operando {
    tipo_operando tipo = tipo_operando::NINGUNO;
    valor_operando_t valor{};
    operando_indexado indexado{};
    registro_cpu registro = registro_cpu::A;
    std::uint16_t columna = 0;
};

// Los operandos de una instruccion, separados por comas en la fuente: uno en
// casi todas, dos en TFR EXG SEX, las primitivas de bucle, BSET BCLR, MOVB
// MOVW y CALL, tres en BRSET BRCLR.
inline constexpr std::size_t MAX_OPERANDOS = 3;
struct lista_operandos {
    std::array<operando, MAX_OPERANDOS> op{};
    std::uint8_t cuantos = 0;
};

}  // namespace hc12
