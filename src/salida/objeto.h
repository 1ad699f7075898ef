// Recoleccion de los bytes del programa en registros objeto de hasta 16
// bytes. Cada registro terminado se entrega enseguida a su destino, de modo
// que un programa de cualquier tamano no guarda mas que el registro en curso.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "pasos/paso2.h"
#include "salida/hexadecimal.h"

namespace hc12 {

inline constexpr std::size_t BYTES_POR_REGISTRO = 16;

// Un registro objeto: direccion de su primer byte y sus bytes en hexadecimal,
// dos cifras por byte.
struct reg {
    std::int32_t memoria = 0;
    std::string cadena;
};

struct recoleccion {
    std::function<void(const reg&)> destino;  // recibe cada registro terminado
    reg actual;                // registro que se esta llenando
    bool dc = false;           // el registro en curso guarda una constante DC
    bool primero = false;      // ya se tomo la direccion de inicio
    std::int32_t inicio = 0;   // direccion de inicio (0 si ninguna linea tuvo codigo)
};

// Un texto de codigo sin separadores: a lo sumo 15 caracteres.
using cadena_limpia = texto_corto<15>;

// limpia_cadena: el texto (de a lo sumo 15 caracteres) sin sus TAB ni sus
// blancos.
cadena_limpia limpia_cadena(std::string_view texto);

// recolecta_linea: toma los bytes de la linea (su texto de codigo, o la
// constante de un DC) mientras no haya errores.
void recolecta_linea(recoleccion& r, const cod& linea_lst, std::string_view codigo,
                     std::int64_t con_errores);

// termina_recoleccion: entrega el ultimo registro, aunque este vacio.
void termina_recoleccion(recoleccion& r);

}  // namespace hc12
