// Paso 2: codifica cada linea en el registro del listado.
#pragma once

#include <cstdint>
#include <string_view>

#include "fuente/linea.h"
#include "instrucciones/tablas.h"
#include "pasos/ensamblado.h"

namespace hc12 {

// Estados de error de una linea (los demas estados son codigos de modo o de
// directiva, o 0 para TITLE y END aceptados).
inline constexpr int ERR_ETIQUETA_NO_VALIDA = -16;
inline constexpr int ERR_ETIQUETA_NO_DEFINIDA = -15;
inline constexpr int ERR_INSTRUCCION_NO_VALIDA = -14;
inline constexpr int ERR_OPERANDO_NO_VALIDO = -13;
inline constexpr int ERR_MODO_NO_PERMITIDO = -12;
inline constexpr int ERR_SALTO_FUERA_DE_RANGO = -11;

// Registro del listado de una linea. Los textos son vistas sobre la linea
// leida: valen hasta que se lee la siguiente.
struct cod {
    std::int32_t contador = 0;                  // direccion de la linea
    std::uint16_t instruccion = NO_PERMITIDO;   // codigo de operacion, o FFFF si no hay
    std::int32_t operando = 0;                  // valor tras el codigo
    int error = 0;                              // estado de la linea
    std::string_view eti, tok, ope;             // textos de los tres campos
};

// paso2_linea: codifica la linea en linea_lst, avanza con_loc y cuenta los
// errores en con_errores.
void paso2_linea(ensamblado& e, const campos& c, cod& linea_lst);

}  // namespace hc12
