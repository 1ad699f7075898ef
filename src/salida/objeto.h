// Recoleccion de los bytes del programa en registros objeto de hasta 16
// bytes. Cada registro terminado se entrega enseguida a su destino, de modo
// que un programa de cualquier tamano no guarda mas que el registro en curso.
// Los bytes son los del registro de la linea, los mismos cuyas cifras
// escribe el listado: no hay un paso que limpie ese texto de sus TAB y
// blancos para sacar el codigo (limpia_cadena), porque lo que dejaria son
// justo las cifras de estos bytes.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "pasos/bytes_linea.h"
#include "pasos/linea_lst.h"

namespace hc12 {

inline constexpr std::size_t BYTES_POR_REGISTRO = 16;

// Los bytes de una linea se copian al registro en un trozo de largo fijo:
// los del registro de una linea del lenguaje por omision, o los que pueden
// leerse de los de una linea del CPU12 de hasta ese largo.
inline constexpr std::size_t TROZO_REGISTRO = std::max(MAX_BYTES_LINEA, bytes_linea::HOLGURA);

// Sitio tras los bytes de un registro para lo que la linea que lo llena
// trae de mas, o para lo que su trozo copia de mas.
inline constexpr std::size_t COLA_REGISTRO = TROZO_REGISTRO - 1;

// Un registro objeto: direccion de su primer byte y sus bytes (a lo sumo
// BYTES_POR_REGISTRO; la cola es sitio de paso).
struct reg {
    std::int32_t memoria = 0;
    std::array<std::uint8_t, BYTES_POR_REGISTRO + COLA_REGISTRO> bytes{};
    std::size_t cuenta = 0;  // bytes en uso
};

// destino_registros: recibe cada registro terminado, en orden.
struct destino_registros {
    virtual ~destino_registros() = default;
    virtual void recibe(const reg& registro) = 0;
};

struct recoleccion {
    destino_registros* destino = nullptr;  // recibe cada registro terminado
    reg actual;                // registro que se esta llenando
    bool dc = false;           // el registro en curso guarda una constante DC
    bool primero = false;      // ya se tomo la direccion de inicio
    std::int32_t inicio = 0;   // direccion de inicio (0 si ninguna linea tuvo codigo)
};

// recolecta_linea: toma los bytes de la linea (su codigo, o la constante de
// un DC) mientras no haya errores.
void recolecta_linea(recoleccion& r, const cod& linea_lst, std::int64_t con_errores);

// termina_recoleccion: entrega el ultimo registro, aunque este vacio.
void termina_recoleccion(recoleccion& r);

}  // namespace hc12

namespace hc12 {

// recolecta_bytes: los bytes, que empiezan en direccion, seguidos a los del
// registro en curso si le siguen, en registros de 16 bytes (los datos no
// forman registro propio). Un registro lleno se entrega cuando llega el
// byte que ya no cabe en el. codigo: son de una instruccion (la primera da
// la direccion de inicio).
void recolecta_bytes(recoleccion& r, std::int32_t direccion, const bytes_linea& bytes, bool codigo);

}  // namespace hc12
