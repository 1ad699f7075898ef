// El destino del paso 2 en el programa: cada linea va al listado, su error a
// los mensajes y sus bytes a la recoleccion del objeto, que escribe sus
// registros S. Toma sus destinos una vez, con sus tipos concretos (el
// archivo, la memoria), para que las llamadas de cada linea sean directas.
#pragma once

#include <string>
#include <string_view>

#include "fuente/linea.h"
#include "pasos/ensamblado.h"
#include "pasos/linea_lst.h"
#include "salida/listado.h"
#include "salida/objeto.h"
#include "salida/srec.h"
#include "salida/sumidero.h"

namespace hc12 {

template <class Listado, class Objeto>
class salidas_paso2 {
public:
    // Escribe enseguida el S0 del modulo en el objeto.
    salidas_paso2(Listado& listado, sumidero& mensajes, Objeto& objeto, std::string_view modulo)
        : listado_(listado), mensajes_(mensajes), escritor_(objeto) {
        recoleccion_.destino = &escritor_;
        registro_s0(modulo, escritor_.linea);
        objeto.escribe(escritor_.linea);
    }
    salidas_paso2(const salidas_paso2&) = delete;
    salidas_paso2& operator=(const salidas_paso2&) = delete;

    // linea: la linea del listado, su mensaje si tiene error y sus bytes;
    // false si el listado fallo.
    bool linea(const cod& linea_lst, const campos& c, const ensamblado& e) {
        escribe_linea_listado(linea_lst, c, listado_, respaldo_);
        if (!listado_.bien()) return false;
        if (linea_lst.error != SIN_ERROR) {
            // Dos errores en una linea: el primero fue su etiqueta no valida.
            if (e.con_errores - errores_antes_ == 2)
                mensajes_.escribe_mensaje_adicional(e.linea, mensaje_error(ERR_ETIQUETA_NO_VALIDA));
            mensajes_.escribe_mensaje(e.linea, mensaje_error(linea_lst.error));
        }
        errores_antes_ = e.con_errores;
        recolecta_linea(recoleccion_, linea_lst, e.con_errores);
        return true;
    }

    // termina: el pie del listado y, sin errores, el ultimo S1 y el S9. Los
    // registros S sirven solo si al final no hay errores.
    bool termina(const ensamblado& e) {
        escribe_pie(e.con_errores, listado_);
        if (e.con_errores == 0) {
            termina_recoleccion(recoleccion_);
            registro_s9(recoleccion_.inicio, escritor_.linea);
            escritor_.objeto.escribe(escritor_.linea);
        }
        return listado_.bien();
    }

private:
    Listado& listado_;
    sumidero& mensajes_;
    escritor_s1<Objeto> escritor_;
    recoleccion recoleccion_;
    std::string respaldo_;  // la linea del listado si el destino no da su bufer
    std::int64_t errores_antes_ = 0;  // con_errores tras la linea anterior
};

}  // namespace hc12
