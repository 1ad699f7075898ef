// Las dos pasadas del ensamblador sobre una fuente y unos destinos cualesquiera:
// sin consola ni archivos, para que el programa, las pruebas, el fuzzer y las
// mediciones ensamblen exactamente igual.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "fuente/lector.h"
#include "pasos/ensamblado.h"
#include "principal/lenguaje.h"
#include "salida/sumidero.h"

namespace hc12 {

// Resultado de una ensambladura entera en memoria.
struct resultado_memoria {
    std::string listado;
    std::string mensajes;
    std::string objeto;  // vacio si hubo errores
    std::int64_t errores = 0;
};

// ensambla_en_memoria: los dos pasos sobre el texto DOS de una fuente, leido
// en bloques de tamano_bloque bytes como lo leeria el programa de un archivo.
resultado_memoria ensambla_en_memoria(std::string_view fuente, std::string_view nombre_objeto,
                                      std::size_t tamano_bloque = TAMANO_BLOQUE,
                                      lenguaje idioma = lenguaje::POR_OMISION);

}  // namespace hc12
