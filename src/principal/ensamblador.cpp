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
    if (idioma == lenguaje::CPU12) {
        sumidero_cadena listado, mensajes, objeto;
        const std::string modulo = nombre_modulo(nombre_objeto);
        salidas_cpu12 s{listado, mensajes, objeto, modulo};
        s.ruta_principal = nombre_objeto;
        const resultado_cpu12 c = ensambla_cpu12(fuente, s);
        resultado_memoria r;
        r.listado = std::move(listado.texto);
        r.mensajes = std::move(mensajes.texto);
        if (c.errores == 0) r.objeto = std::move(objeto.texto);
        r.errores = c.errores;
        return r;
    }
    ensamblado e;
    ejecuta_paso1(fuente, e);
    fuente.rebobina();
    sumidero_cadena listado, mensajes, objeto;
    salidas_paso2 s{listado, mensajes, objeto, nombre_modulo(nombre_objeto)};
    ejecuta_paso2(fuente, e, s);
    resultado_memoria r;
    r.listado = std::move(listado.texto);
    r.mensajes = std::move(mensajes.texto);
    if (e.con_errores == 0) r.objeto = std::move(objeto.texto);
    r.errores = e.con_errores;
    return r;
}

}  // namespace hc12
