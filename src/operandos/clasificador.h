// Clasificador de operandos: texto del operando -> modo de direccionamiento
// y valor.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace hc12 {

// Modos de direccionamiento de un operando. RELATIVO no lo da es_operando:
// es la forma con que el paso 2 codifica una rama aceptada.
enum class modo_operando : std::uint8_t {
    OPERANDO_INVALIDO,
    INMEDIATO_8,       // "#" y un valor de 0..255
    INMEDIATO_16,      // "#" y un valor de 256..65535
    DIRECTO,           // un valor de 0..255, sin "#" ni indice
    EXTENDIDO,         // un valor de 256..65535, sin "#" ni indice
    INDEXADO_X,        // un desplazamiento de 0..255 y ",X"
    INDEXADO_Y,        // un desplazamiento de 0..255 y ",Y"
    SIN_OPERANDO,      // la linea no tiene campo de operando
    RELATIVO,          // solo como forma de una rama codificada
    REF_ETIQUETA,      // un nombre
    REF_ETIQUETA_X,    // un nombre y ",X"
    REF_ETIQUETA_Y,    // un nombre y ",Y"
    REF_ETIQUETA_INM,  // "#" y un nombre
};
using enum modo_operando;
inline constexpr int NUM_MODOS = 13;
static_assert(static_cast<int>(REF_ETIQUETA_INM) == NUM_MODOS - 1);

// es_modo_numerico: los modos que traen su valor (de 0..65535).
constexpr bool es_modo_numerico(modo_operando m) {
    switch (m) {
        case INMEDIATO_8: case INMEDIATO_16: case DIRECTO:
        case EXTENDIDO: case INDEXADO_X: case INDEXADO_Y: return true;
        default: return false;
    }
}

// Resultado de es_operando: el modo y el valor juntos. En los modos
// numericos valor_operando es el valor del operando; en OPERANDO_INVALIDO es
// el del literal fuera de rango, si lo habia; en los demas, 0. El valor va
// en el resultado y no en una variable aparte que los llamadores leyeran
// despues: ninguno puede leer el que dejo otra clasificacion.
struct operando_clasificado {
    modo_operando modo = OPERANDO_INVALIDO;
    std::int32_t valor_operando = 0;
};

// es_operando: modo y valor del texto (ausente: SIN_OPERANDO), de una sola
// pasada y sin copiarlo; las minusculas valen como mayusculas. Tambien sirve
// para probar que un campo de etiqueta es un nombre: lo es cuando da
// REF_ETIQUETA. Es el unico clasificador del programa; las pruebas lo
// comparan con la maquina de estados de siempre (tests/comun).
operando_clasificado es_operando(std::optional<std::string_view> texto);

// clasifica_valor: modo y valor de un valor ya conocido, el de una etiqueta:
// DIRECTO de 0 a 255, EXTENDIDO de 256 a 65535, OPERANDO_INVALIDO fuera. Es lo
// que daria es_operando con el valor escrito en decimal (un numero negativo
// escrito asi empieza por "-" y no es un literal), sin escribirlo ni leerlo.
operando_clasificado clasifica_valor(std::int32_t valor);

}  // namespace hc12
