// Linea del listado de cada linea del paso 2 y mensaje de consola de error.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "pasos/linea_lst.h"
#include "salida/hexadecimal.h"
#include "salida/sumidero.h"

namespace hc12 {

// El texto de codigo mas largo: TAB, 4 cifras, blanco, 4 cifras y TAB.
using texto_de_codigo = texto_corto<16>;

// Bytes que el formato de una linea del listado puede escribir tras ella
// (luego se escribe encima su fin o la linea siguiente): copiar cada campo
// corto en un tramo de largo fijo, aunque sobre, ahorra los saltos por su
// largo. El destino ha de dar sitio para ellos.
inline constexpr std::size_t HOLGURA_LISTADO = 16;

// texto_codigo: campo del codigo de operacion seguido del campo del operando,
// escritos con las cifras de los bytes de la linea; vacio para una linea con
// error.
texto_de_codigo texto_codigo(const cod& linea_lst);

// cota_linea: bytes que a lo sumo ocupa la linea del listado del registro
// sin su fin: la direccion (4), el texto de codigo mas largo (11), los TAB
// entre campos (3) y los campos. Sirve para reservar sitio antes de saber el
// largo exacto, que da formatea_linea al acabar.
inline std::size_t cota_linea(const cod& linea_lst) {
    return 18 + linea_lst.eti.size() + linea_lst.tok.size() + linea_lst.ope.size();
}

// formatea_linea: la linea del listado del registro sin su fin en p, que da
// sitio para cota_linea bytes mas HOLGURA_LISTADO; devuelve lo que sigue a
// ella. La direccion, el texto de codigo y los tres campos, separados por
// TAB. Puede escribir hasta HOLGURA_LISTADO bytes tras la linea: el ultimo
// campo, copiado de 16 en 16.
char* formatea_linea(const cod& linea_lst, char* p);

// linea_listado: la linea entera del listado del registro, terminada en
// "\n": la direccion, el texto de codigo y los tres campos.
void linea_listado(const cod& linea_lst, std::string& linea);

// escribe_linea_listado: esa misma linea escrita en el listado, de una vez en
// su bufer si el listado lo da (en respaldo, y de alli al listado, si no).
// Con el tipo concreto del listado (un destino final) sus llamadas de cada
// linea son directas y en linea.
template <class Listado>
void escribe_linea_listado(const cod& linea_lst, Listado& listado, std::string& respaldo) {
    if (char* p = listado.reserva_linea(cota_linea(linea_lst) + HOLGURA_LISTADO)) {
        listado.cierra_linea(static_cast<std::size_t>(formatea_linea(linea_lst, p) - p));
        return;
    }
    linea_listado(linea_lst, respaldo);
    listado.escribe_linea(respaldo);
}

// mensaje_error: mensaje de consola de un error, con su "\n"; vacio para
// SIN_ERROR.
std::string_view mensaje_error(error_linea error);

// escribe_pie: el pie del listado, "%d ERRORES " sin fin de linea.
void escribe_pie(std::int64_t con_errores, sumidero& listado);

}  // namespace hc12
