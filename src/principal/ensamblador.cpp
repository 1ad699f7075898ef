#include "principal/ensamblador.h"

#include "pasos/pasadas_cpu12.h"
#include "pasos/por_omision.h"

namespace hc12 {

resultado_memoria ensambla_en_memoria(std::string_view texto, std::string_view nombre_objeto,
                                      std::size_t tamano_bloque, lenguaje idioma) {
    lector_memoria fuente(texto, tamano_bloque);
    sumidero_cadena listado, mensajes, objeto;
    const std::string modulo = nombre_modulo(nombre_objeto);
    const destinos<sumidero_cadena, sumidero_cadena> d{listado, mensajes, objeto, modulo};
    resultado_final f;
    if (idioma == lenguaje::CPU12) {
        ensambladura_cpu12 a{entorno_inclusiones{nullptr, std::string(nombre_objeto), {}}};
        f = ensambla(a, fuente, d);
    } else {
        ensambladura_por_omision a;
        f = ensambla(a, fuente, d);
    }
    const std::int64_t errores = f.errores;
    resultado_memoria r;
    r.listado = std::move(listado.texto);
    r.mensajes = std::move(mensajes.texto);
    if (errores == 0) r.objeto = std::move(objeto.texto);
    r.errores = errores;
    return r;
}

}  // namespace hc12
