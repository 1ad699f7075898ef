// Ensambla una fuente en memoria y guarda, linea a linea, lo que el paso 2
// dejo en el registro del listado, para mirar estados, codigos y direcciones.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "fuente/lector.h"
#include "fuente/linea.h"
#include "pasos/ensamblado.h"
#include "pasos/paso1.h"
#include "pasos/paso2.h"
#include "principal/ensamblador.h"
#include "salida/listado.h"

namespace hc12::prueba {

struct linea_codificada {
    cod registro;          // sus textos no valen tras la siguiente lectura
    std::string etiqueta;  // copia del campo de etiqueta
    std::string codigo;    // texto de codigo del listado
    std::int64_t errores_tras_linea = 0;
};

struct ensambladura {
    ensamblado e;  // tabla de simbolos del paso 1 y cuentas del paso 2
    std::vector<linea_codificada> lineas;
};

// ensambla: paso 1 y paso 2 sobre la fuente ("\n" separa las lineas).
inline ensambladura ensambla(std::string_view fuente) {
    ensambladura r;
    lector_memoria f(fuente);
    ejecuta_paso1(f, r.e);
    f.rebobina();
    r.e.con_loc = 0;
    r.e.con_errores = 0;
    r.e.linea = 0;
    std::string_view linea;
    while (f.siguiente(linea)) {
        ++r.e.linea;
        const campos c = divide_linea(limpia_linea(linea));
        linea_codificada l;
        paso2_linea(r.e, c, l.registro);
        l.etiqueta = std::string(l.registro.eti);
        l.registro.eti = l.registro.tok = l.registro.ope = {};
        l.codigo = std::string(texto_codigo(l.registro).vista());
        l.errores_tras_linea = r.e.con_errores;
        r.lineas.push_back(l);
        if (es_fin_de_paso(c)) break;
    }
    return r;
}

// valor_de: valor que el paso 1 dio a la etiqueta, o -1 si no la definio.
inline std::int64_t valor_de(const ensambladura& r, std::string_view etiqueta) {
    const int i = busca_etiqueta(etiqueta, r.e.a_etiquetas, r.e.num_etiquetas);
    return i < 0 ? -1 : r.e.a_etiquetas[i].valor;
}

}  // namespace hc12::prueba
