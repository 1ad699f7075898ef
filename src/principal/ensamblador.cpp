#include "principal/ensamblador.h"

#include "fuente/linea.h"
#include "pasos/paso1.h"
#include "pasos/paso2.h"
#include "salida/listado.h"
#include "salida/objeto.h"
#include "salida/srec.h"

namespace hc12 {
namespace {

// escritor_s1: escribe cada registro objeto terminado como un S1.
struct escritor_s1 final : destino_registros {
    explicit escritor_s1(sumidero& o) : objeto(o) {}
    void recibe(const reg& registro) override {
        registro_s1(registro, linea);
        objeto.escribe_linea(linea);
    }
    sumidero& objeto;
    std::string linea;  // se reutiliza de un registro a otro
};

}  // namespace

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

bool ejecuta_paso2(lector_lineas& fuente, ensamblado& e, salidas_paso2& s) {
    e.con_loc = 0;
    e.con_errores = 0;
    e.linea = 0;
    escritor_s1 escritor{s.objeto};
    recoleccion r;
    r.destino = &escritor;
    std::string& registro_s = escritor.linea;
    registro_s0(s.modulo, registro_s);
    s.objeto.escribe(registro_s);
    std::string salida;
    cod linea_lst;
    campos c;
    while (fuente.siguiente_campos(c)) {
        ++e.linea;
        paso2_linea(e, c, linea_lst);
        escribe_linea_listado(linea_lst, s.listado, salida);
        if (!s.listado.bien()) return false;
        if (linea_lst.error != SIN_ERROR)
            s.mensajes.escribe_mensaje(e.linea, mensaje_error(linea_lst.error));
        recolecta_linea(r, linea_lst, e.con_errores);
        if (s.observador) s.observador->linea(linea_lst, e);
        if (es_fin_de_paso(c)) break;
    }
    escribe_pie(e.con_errores, s.listado);
    if (e.con_errores == 0) {
        termina_recoleccion(r);
        registro_s9(r.inicio, registro_s);
        s.objeto.escribe(registro_s);
    }
    return s.listado.bien();
}

resultado_memoria ensambla_en_memoria(std::string_view texto, std::string_view nombre_objeto,
                                      std::size_t tamano_bloque) {
    lector_memoria fuente(texto, tamano_bloque);
    ensamblado e;
    ejecuta_paso1(fuente, e);
    fuente.rebobina();
    sumidero_cadena listado, mensajes, objeto;
    const std::string modulo = nombre_modulo(nombre_objeto);
    salidas_paso2 s{listado, mensajes, objeto, modulo};
    ejecuta_paso2(fuente, e, s);
    resultado_memoria r;
    r.listado = std::move(listado.texto);
    r.mensajes = std::move(mensajes.texto);
    if (e.con_errores == 0) r.objeto = std::move(objeto.texto);
    r.errores = e.con_errores;
    return r;
}

}  // namespace hc12
