// Un diagnostico por falta de una linea: que falta es, donde empieza su texto
// en la linea y los datos que su mensaje nombra. El texto del mensaje lo hace
// mensaje_de (salida/), no quien encuentra la falta.
#pragma once

#include <cstdint>
#include <string_view>

namespace hc12 {

enum class falta : std::uint8_t {
    // Las faltas del lenguaje completo del CPU12 (--cpu12); sus mensajes
    // nombran lo que falla. Las cinco primeras son las del lenguaje de
    // siempre, con el texto culpable detras.
    ETIQUETA_NO_VALIDA,         // texto: el campo de etiqueta
    ETIQUETA_NO_DEFINIDA,       // texto: el nombre
    INSTRUCCION_NO_VALIDA,      // texto: la palabra
    OPERANDO_NO_VALIDO,         // texto: el operando entero
    MODO_NO_PERMITIDO,          // texto: la mnemonica; texto2: el operando
    ETIQUETA_REPETIDA,          // texto: el nombre; numero: la linea de la primera
    NOMBRE_NO_DEFINIDO_ANTES,   // texto: el nombre
    EQU_SIN_ETIQUETA,
    FALTA_EL_OPERANDO,
    FALTAN_OPERANDOS,           // texto: la mnemonica; numero: cuantos lleva
    SOBRAN_OPERANDOS,           // texto: la mnemonica; numero: cuantos lleva
    TEXTO_TRAS_EL_OPERANDO,     // texto: lo que sobra
    REGISTRO_NO_VALIDO,         // texto: lo escrito donde va el registro
    PAREJA_NO_VALIDA,           // texto: la pareja escrita (r1,r2)
    VALOR_FUERA_DE_RANGO,       // numero: el valor; numero2: los bits que caben
    AUTO_FUERA_DE_RANGO,        // numero: el n de un auto incremento o decremento
    DIRECCION_FUERA_DE_RANGO,   // numero: la direccion
    TRAP_NO_VALIDO,             // numero: el numero de trap
    SALTO_FUERA_DE_RANGO,  // numero: el desplazamiento; numero2: los bits
    DIVISION_POR_CERO,
    DESBORDE,
    DESPLAZAMIENTO_DE_BITS,     // numero: la cuenta
    ANIDAMIENTO,
    LITERAL_FUERA_DE_RANGO,     // texto: el literal
    TEXTO_DE_VARIOS,            // texto: el texto con sus comillas
    TEXTO_SIN_CERRAR,           // texto: desde la comilla
    // Las de INCLUDE: texto es el archivo y texto2 la razon del sistema.
    ARCHIVO_NO_ENCONTRADO,
    ARCHIVO_NO_LEGIBLE,
    INCLUSION_CIRCULAR,         // texto: la cadena de archivos
    DEMASIADAS_INCLUSIONES,     // texto: el archivo; numero: el limite
};

struct diagnostico {
    falta tipo = falta::OPERANDO_NO_VALIDO;
    std::uint16_t columna = 0;   // donde empieza en la linea el texto culpable
    std::string_view texto{};    // vistas sobre la linea: valen mientras ella
    std::string_view texto2{};
    std::int64_t numero = 0;
    std::int64_t numero2 = 0;
};

}  // namespace hc12
