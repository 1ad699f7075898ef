// Linea del listado de cada linea del paso 2 y mensaje de consola de error.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "fuente/linea.h"
#include "pasos/linea_lst.h"
#include "salida/hexadecimal.h"
#include "salida/sumidero.h"

namespace hc12 {

// cota_linea: bytes que a lo sumo escribe formatea_linea para una linea con
// estos campos: la direccion (4), el texto de codigo mas largo (11), los TAB
// entre campos (3) y los campos, el ultimo copiado de una vez con todos sus
// bytes legibles (campo::LEGIBLES), aunque sobren. Sirve para reservar sitio
// antes de saber el largo exacto, que da formatea_linea al acabar.
inline std::size_t cota_linea(const campos& c) {
    return 18 + c.etiqueta.size() + c.token.size() + c.operando.size() + campo::LEGIBLES;
}

// formatea_linea: la linea del listado del registro y los campos de su
// linea, sin su fin, en p, que da sitio para cota_linea bytes; devuelve lo
// que sigue a ella. La direccion, el texto de codigo y los tres campos,
// separados por TAB.
char* formatea_linea(const cod& linea_lst, const campos& c, char* p);

// escribe_linea_listado: esa misma linea, con su fin, escrita en el listado.
template <class Listado>
void escribe_linea_listado(const cod& linea_lst, const campos& c, Listado& listado,
                           std::string& respaldo) {
    escribe_formateada(listado, cota_linea(c), respaldo,
                       [&](char* p) { return formatea_linea(linea_lst, c, p); });
}

// mensaje_error: mensaje de consola de un error, con su "\n"; vacio para
// SIN_ERROR.
std::string_view mensaje_error(error_linea error);

// escribe_pie: el pie del listado, "%d ERRORES " sin fin de linea.
void escribe_pie(std::int64_t con_errores, sumidero& listado);

}  // namespace hc12
