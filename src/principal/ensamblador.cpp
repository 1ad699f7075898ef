#include "principal/ensamblador.h"

#include "fuente/linea.h"
#include "pasos/paso1.h"
#include "pasos/bucle_paso2.h"
#include "salida/salidas_paso2.h"
#include "pasos/pasadas_cpu12.h"

namespace hc12 {

void ejecuta_paso1(lector_lineas& fuente, ensamblado& e) {
    e.con_loc = 0;
    e.linea = 0;
    campos c;
    while (fuente.siguiente_campos(c)) {
        ++e.linea;
        paso1_linea(e, c);
        if (es_fin_de_paso(c)) break;
    }
}

resultado_memoria ensambla_en_memoria(std::string_view texto, std::string_view nombre_objeto,
                                      std::size_t tamano_bloque, lenguaje idioma) {
    lector_memoria fuente(texto, tamano_bloque);
    sumidero_cadena listado, mensajes, objeto;
    const std::string modulo = nombre_modulo(nombre_objeto);
    std::int64_t errores = 0;
    if (idioma == lenguaje::CPU12) {
        salidas_cpu12 s{listado, mensajes, objeto, modulo};
        s.ruta_principal = nombre_objeto;
        errores = ensambla_cpu12(fuente, s).errores;
    } else {
        ensamblado e;
        ejecuta_paso1(fuente, e);
        fuente.rebobina();
        salidas_paso2 s{listado, mensajes, objeto, modulo};
        ejecuta_paso2(fuente, e, s);
        errores = e.con_errores;
    }
    resultado_memoria r;
    r.listado = std::move(listado.texto);
    r.mensajes = std::move(mensajes.texto);
    if (errores == 0) r.objeto = std::move(objeto.texto);
    r.errores = errores;
    return r;
}

}  // namespace hc12
