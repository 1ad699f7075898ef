// Los textos que el programa escribe en la consola, en un solo sitio para
// todas las pruebas (y las propiedades del fuzzer): el pedido del nombre, los
// finales de una ejecucion y los seis mensajes de error de linea.
#pragma once

#include <string_view>

namespace textos {

inline constexpr std::string_view PEDIDO = "NOMBRE DEL ARCHIVO (*.ASM): ";
inline constexpr std::string_view NO_ENCONTRADO = "\nERROR: ARCHIVO NO ENCONTRADO\n";
inline constexpr std::string_view SIN_LISTADO = "\nERROR: NO SE PUDO CREAR EL ARCHIVO LST";
inline constexpr std::string_view SIN_OBJETO = "Error al crear el archivo objeto\n";
inline constexpr std::string_view EXITO = "0 errores\nARCHIVO ENSAMBLADO \n";

// Los mensajes de error de linea, sin su fin de linea.
inline constexpr std::string_view ETIQUETA_NO_VALIDA = "ERROR: ETIQUETA NO VALIDA";
inline constexpr std::string_view ETIQUETA_NO_DEFINIDA = "ERROR: ETIQUETA NO DEFINIDA";
inline constexpr std::string_view INSTRUCCION_NO_VALIDA = "ERROR: INSTRUCCION NO VALIDA";
inline constexpr std::string_view OPERANDO_NO_VALIDO = "ERROR: OPERANDO NO VALIDO";
inline constexpr std::string_view MODO_NO_PERMITIDO =
    "ERROR: LA INSTRUCCION NO PERMITE ESTE MODO DE DIRECCIONAMIENTO";
inline constexpr std::string_view SALTO_FUERA_DE_RANGO = "ERROR: SALTO FUERA DE RANGO";

inline constexpr std::string_view DE_LINEA[] = {
    ETIQUETA_NO_VALIDA, ETIQUETA_NO_DEFINIDA, INSTRUCCION_NO_VALIDA,
    OPERANDO_NO_VALIDO, MODO_NO_PERMITIDO,    SALTO_FUERA_DE_RANGO,
};

}  // namespace textos
