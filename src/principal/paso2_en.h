// El bucle del paso 2 con los tipos concretos de sus destinos a la vista:
// ejecuta_paso2 lo usa con cualquier destino, y quien sabe cuales son los
// suyos (el archivo, la memoria) lo usa con ellos, para que la reserva y el
// cierre de cada linea del listado sean llamadas directas y en linea en vez
// de dos llamadas virtuales por linea. Escriben lo mismo byte a byte.
#pragma once

#include <string>

#include "fuente/lector.h"
#include "pasos/ensamblado.h"
#include "pasos/paso2.h"
#include "principal/ensamblador.h"
#include "salida/listado.h"
#include "salida/objeto.h"
#include "salida/srec.h"

namespace hc12 {

// escritor_s1: escribe cada registro objeto terminado como un S1.
template <class Objeto>
struct escritor_s1 final : destino_registros {
    explicit escritor_s1(Objeto& o) : objeto(o) {}
    void recibe(const reg& registro) override { escribe_registro_s1(registro, objeto, linea); }
    Objeto& objeto;
    std::string linea;  // se reutiliza de un registro a otro
};

// ejecuta_paso2_en: ejecuta_paso2 con el listado y el objeto de s, que son
// listado y objeto, por su tipo.
template <class Listado, class Objeto>
bool ejecuta_paso2_en(lector_lineas& fuente, ensamblado& e, salidas_paso2& s, Listado& listado,
                      Objeto& objeto) {
    e.con_loc = 0;
    e.con_errores = 0;
    e.linea = 0;
    escritor_s1<Objeto> escritor{objeto};
    recoleccion r;
    r.destino = &escritor;
    std::string& registro_s = escritor.linea;
    registro_s0(s.modulo, registro_s);
    objeto.escribe(registro_s);
    std::string salida;
    cod linea_lst;
    campos c;
    while (fuente.siguiente_campos(c)) {
        ++e.linea;
        const std::int64_t errores_antes = e.con_errores;
        paso2_linea(e, c, linea_lst);
        escribe_linea_listado(linea_lst, listado, salida);
        if (!listado.bien()) return false;
        if (linea_lst.error != SIN_ERROR) {
            // Dos errores en una linea: el primero fue su etiqueta no valida.
            if (e.con_errores - errores_antes == 2)
                s.mensajes.escribe_mensaje_adicional(e.linea, mensaje_error(ERR_ETIQUETA_NO_VALIDA));
            s.mensajes.escribe_mensaje(e.linea, mensaje_error(linea_lst.error));
        }
        recolecta_linea(r, linea_lst, e.con_errores);
        if (s.observador) s.observador->linea(linea_lst, e);
        if (es_fin_de_paso(c)) break;
    }
    escribe_pie(e.con_errores, listado);
    if (e.con_errores == 0) {
        termina_recoleccion(r);
        registro_s9(r.inicio, registro_s);
        objeto.escribe(registro_s);
    }
    return listado.bien();
}

}  // namespace hc12
