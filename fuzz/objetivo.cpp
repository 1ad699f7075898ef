// Objetivo de libFuzzer: ensambla en memoria los bytes que genera el fuzzer
// como si fueran el contenido de una fuente, en el lenguaje por omision y con
// --cpu12 (tambien partidos en un archivo principal y uno incluido), y aborta
// si el resultado rompe alguna propiedad que toda ensambladura debe cumplir. Los fallos de memoria
// y los comportamientos indefinidos los detectan ASan y UBSan.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "invariantes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    const std::string_view fuente(reinterpret_cast<const char*>(datos), tamano);
    const std::string fallo = invariantes::comprueba_entrada(fuente);
    if (!fallo.empty()) {
        std::fprintf(stderr, "propiedad rota: %s\n", fallo.c_str());
        std::abort();
    }
    return 0;
}
