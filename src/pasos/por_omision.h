// El lenguaje por omision como ensambladura: el paso 1 mide y define las
// etiquetas; el paso 2 es la pasada final.
#pragma once

#include "fuente/lector.h"
#include "pasos/bucle_paso2.h"
#include "pasos/ensambladura.h"
#include "pasos/ensamblado.h"
#include "salida/salidas_paso2.h"

namespace hc12 {

// ejecuta_paso1: lee la fuente hasta END o su final y llena la tabla de
// simbolos.
void ejecuta_paso1(lector_lineas& fuente, ensamblado& e);

class ensambladura_por_omision {
public:
    bool mide(lector_lineas& fuente) {
        ejecuta_paso1(fuente, e_);
        return true;
    }
    template <class Listado, class Objeto>
    resultado_final final(lector_lineas& fuente, destinos<Listado, Objeto> d) {
        salidas_paso2<Listado, Objeto> s{d.listado, d.mensajes, d.objeto, d.modulo};
        resultado_final r;
        r.listado_bien = ejecuta_paso2(fuente, e_, s);
        r.errores = e_.con_errores;
        r.pasadas = 2;
        return r;
    }
    const ensamblado& estado() const { return e_; }

private:
    ensamblado e_;
};

}  // namespace hc12
