// El bucle del paso 2: lee cada linea, la codifica en su registro y entrega
// el registro y los campos de la linea a un solo destino, que los escribe
// (el listado, los mensajes y el objeto) o, en las pruebas, ademas los mira.
#pragma once

#include <concepts>

#include "fuente/lector.h"
#include "fuente/linea.h"
#include "pasos/ensamblado.h"
#include "pasos/linea_lst.h"
#include "pasos/paso2.h"

namespace hc12 {

// destino_paso2: lo que recibe el paso 2. linea: el registro de cada linea,
// sus campos y el estado de la ensambladura tras ella; false detiene el paso
// (una escritura fallo). termina: tras la ultima linea (la de END o la
// ultima de la fuente); lo que devuelve es lo que devuelve el paso.
template <class D>
concept destino_paso2 = requires(D& d, const cod& l, const campos& c, const ensamblado& e) {
    { d.linea(l, c, e) } -> std::same_as<bool>;
    { d.termina(e) } -> std::same_as<bool>;
};

// ejecuta_paso2: codifica cada linea de la fuente (ya rebobinada tras el
// paso 1) y la entrega al destino. Con el tipo concreto del destino, y el de
// los suyos, las llamadas de cada linea son directas y en linea.
template <destino_paso2 Destino>
bool ejecuta_paso2(lector_lineas& fuente, ensamblado& e, Destino& destino) {
    e.con_loc = 0;
    e.con_errores = 0;
    e.linea = 0;
    cod linea_lst;
    campos c;
    while (fuente.siguiente_campos(c)) {
        ++e.linea;
        paso2_linea(e, c, linea_lst);
        if (!destino.linea(linea_lst, c, e)) return false;
        if (es_fin_de_paso(c)) break;
    }
    return destino.termina(e);
}

}  // namespace hc12
