#include "principal/ensambla_archivo.h"

#include <optional>

#include "fuente/lector_archivo.h"
#include "principal/ensamblador.h"
#include "principal/nombres.h"
#include "pasos/bucle_paso2.h"
#include "salida/salidas_paso2.h"
#include "salida/archivo_dos.h"
#include "salida/srec.h"

namespace hc12 {
namespace {

// Razones propias, para los fallos en que el sistema no dice nada.
constexpr const char* ES_LA_FUENTE = "es el archivo fuente";
constexpr const char* NOMBRE_CORTO = "el nombre tiene menos de tres caracteres";

// falla: el final de un fallo, con la razon del sistema si la dio.
void falla(desenlace& d, final_archivo f, int causa) {
    d.final = f;
    if (causa != 0) d.razon = texto_del_error(causa);
}

// falla_destino: el fallo de un listado u objeto; si su nombre designa la
// fuente, esa es la razon (el programa no escribe sobre ella).
void falla_destino(desenlace& d, final_archivo f, int causa, descriptor fuente,
                   const std::string& nombre) {
    falla(d, f, causa);
    if (causa == 0 && mismo_archivo(fuente, nombre)) d.razon = ES_LA_FUENTE;
}

// paso2_y_objeto: el paso 2 con el listado ya creado, y el objeto.
void paso2_y_objeto(lector_archivo& fuente, ensamblado& e, escritor_dos& listado, desenlace& d,
                    sumidero& mensajes) {
    objeto_temporal objeto;
    crea_temporal(d.objeto, fuente.fd, objeto);  // su fallo se informa al final
    salidas_paso2 s{listado, mensajes, objeto.w, nombre_modulo(d.objeto)};
    bool listado_bien = ejecuta_paso2(fuente, e, s);
    listado_bien = listado.cierra() && listado_bien;
    d.errores = e.con_errores;
    if (fuente.fallo()) {
        // La fuente dejo de poderse leer: el listado queda sin pie, a medias
        // a la vista, y no hay objeto.
        descarta(objeto);
        return falla(d, final_archivo::FUENTE_NO_ENCONTRADA, fuente.causa);
    }
    if (!listado_bien || e.con_errores != 0) descarta(objeto);
    if (!listado_bien) return falla(d, final_archivo::LISTADO_NO_CREADO, listado.causa());
    if (e.con_errores != 0) {
        d.final = final_archivo::CON_ERRORES;
        return;
    }
    if (!confirma(objeto, fuente.fd))
        return falla_destino(d, final_archivo::OBJETO_NO_CREADO, objeto.w.causa(), fuente.fd,
                             d.objeto);
    d.final = final_archivo::ENSAMBLADO;
}

}  // namespace

desenlace ensambla_archivo(const std::string& nombre, sumidero& mensajes) {
    desenlace d;
    ensamblado e;
    lector_archivo fuente;
    if (!abre_fuente(nombre, fuente)) {
        falla(d, final_archivo::FUENTE_NO_ENCONTRADA, fuente.causa);
        return d;
    }
    ejecuta_paso1(fuente, e);
    if (fuente.fallo() || !fuente.rebobina()) {
        falla(d, final_archivo::FUENTE_NO_ENCONTRADA, fuente.causa);
        return d;
    }
    const std::optional<std::string> nombre_lst = nombre_derivado(nombre, "lst");
    if (!nombre_lst) {
        d.final = final_archivo::LISTADO_NO_CREADO;
        d.razon = NOMBRE_CORTO;
        return d;
    }
    d.listado = *nombre_lst;
    d.objeto = *nombre_derivado(d.listado, "s19");
    escritor_dos listado;
    if (!crea_archivo(d.listado, fuente.fd, listado))
        falla_destino(d, final_archivo::LISTADO_NO_CREADO, listado.causa(), fuente.fd, d.listado);
    else
        paso2_y_objeto(fuente, e, listado, d, mensajes);
    return d;
}

}  // namespace hc12
