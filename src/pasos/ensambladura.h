// Lo comun a los dos lenguajes. Una ensambladura mide la fuente (el paso 1
// del lenguaje por omision; con --cpu12, las medidas hasta que ningun tamano
// cambia) y luego hace su pasada final, que entrega cada linea al listado, a
// los mensajes y al objeto. Cada lenguaje es una clase con esas dos
// operaciones (ensambladura_por_omision, ensambladura_cpu12); quien ensambla
// (los archivos, la memoria, las pruebas, el fuzzer) lo hace por este
// concepto, con un solo camino para los dos.
#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>

#include "fuente/lector.h"
#include "salida/sumidero.h"

namespace hc12 {

// Los destinos de la pasada final, con sus tipos concretos (el archivo, la
// memoria), para que las llamadas de cada linea sean directas. El objeto solo
// sirve si al final no hay errores. modulo: el nombre del S0 (vive lo que la
// pasada).
template <class Listado, class Objeto>
struct destinos {
    Listado& listado;
    sumidero& mensajes;
    Objeto& objeto;
    std::string_view modulo;
};

// Lo que da la pasada final.
struct resultado_final {
    std::int64_t errores = 0;  // los errores contados
    bool listado_bien = true;  // ninguna escritura del listado fallo
    bool fuente_bien = true;   // la fuente se pudo leer y rebobinar
    int pasadas = 0;           // las lecturas de la fuente, la final incluida
};

// mide: false si la fuente no se pudo leer. final: la pasada final, sobre la
// fuente ya rebobinada.
template <class E>
concept ensambladura = requires(E& a, lector_bloques& fuente, destinos<sumidero, sumidero> d) {
    { a.mide(fuente) } -> std::same_as<bool>;
    { a.final(fuente, d) } -> std::same_as<resultado_final>;
};

// ensambla: las dos cosas seguidas, sin nada que crear entre ellas.
template <ensambladura E, class Listado, class Objeto>
resultado_final ensambla(E& a, lector_bloques& fuente, destinos<Listado, Objeto> d) {
    if (!a.mide(fuente) || fuente.fallo() || !fuente.rebobina()) {
        resultado_final r;
        r.fuente_bien = false;
        return r;
    }
    return a.final(fuente, d);
}

}  // namespace hc12
