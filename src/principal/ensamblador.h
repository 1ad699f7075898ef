// Las dos pasadas del ensamblador sobre una fuente y unos destinos cualesquiera:
// sin consola ni archivos, para que el programa, las pruebas, el fuzzer y las
// mediciones ensamblen exactamente igual.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "fuente/lector.h"
#include "pasos/ensamblado.h"
#include "pasos/linea_lst.h"
#include "principal/lenguaje.h"
#include "salida/sumidero.h"

namespace hc12 {

// ejecuta_paso1: lee la fuente hasta END o su final y llena la tabla de simbolos.
void ejecuta_paso1(lector_lineas& fuente, ensamblado& e);

// observador_paso2: ve el registro de cada linea del paso 2 ya listada y
// recogida, con el estado de la ensambladura tras ella (las pruebas miran asi
// lo que hace el paso 2 de verdad).
struct observador_paso2 {
    virtual ~observador_paso2() = default;
    virtual void linea(const cod& linea_lst, const ensamblado& e) = 0;
};

// Destinos del paso 2.
struct salidas_paso2 {
    sumidero& listado;    // lineas del listado y su pie
    sumidero& mensajes;   // un mensaje por linea con error
    sumidero& objeto;     // registros S; sirven solo si al final no hay errores
    std::string_view modulo;  // nombre del modulo (nombre_simple) para el S0
    observador_paso2* observador = nullptr;  // si lo hay, ve cada linea
};

// ejecuta_paso2: codifica y lista cada linea, recoge los bytes y escribe el
// pie. Se detiene si una escritura del listado falla; devuelve false entonces.
bool ejecuta_paso2(lector_lineas& fuente, ensamblado& e, salidas_paso2& s);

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
