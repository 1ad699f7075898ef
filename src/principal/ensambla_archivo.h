// La ensambladura de una fuente del disco, con sus tres archivos: la misma
// para el dialogo y para la linea de ordenes, que solo cambian como se
// cuenta lo que paso.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "principal/lenguaje.h"
#include "salida/sumidero.h"

namespace hc12 {

// Como termino la ensambladura de un archivo.
enum class final_archivo {
    ENSAMBLADO,            // sin errores, con el objeto escrito
    CON_ERRORES,           // listado completo, sin objeto
    FUENTE_NO_ENCONTRADA,  // la fuente no se pudo abrir o leer
    LISTADO_NO_CREADO,     // el listado no se pudo crear o escribir
    OBJETO_NO_CREADO,      // sin errores, pero el objeto no se pudo escribir
};

// Estados de salida del programa; con varios archivos vale el mayor.
enum estado_salida { SALIDA_ENSAMBLADO = 0, SALIDA_CON_ERRORES = 1, SALIDA_FALLO_DE_ARCHIVO = 2 };

// estado_de: el estado de salida que corresponde a un final.
constexpr estado_salida estado_de(final_archivo f) {
    switch (f) {
        case final_archivo::ENSAMBLADO: return SALIDA_ENSAMBLADO;
        case final_archivo::CON_ERRORES: return SALIDA_CON_ERRORES;
        default: return SALIDA_FALLO_DE_ARCHIVO;
    }
}

struct desenlace {
    final_archivo final = final_archivo::FUENTE_NO_ENCONTRADA;
    std::int64_t errores = 0;  // con_errores del paso 2 (errores, no lineas)
    std::string listado;       // nombre del listado, si se pudo derivar
    std::string objeto;        // nombre del objeto, si se pudo derivar
    std::string razon;         // por que fallo el archivo, o "" si no hay razon que dar
};

// ensambla_archivo: los dos pasos sobre la fuente de ese nombre, el listado y,
// sin errores, el objeto (en un temporal que solo al final sustituye al de su
// nombre; ni el listado ni el objeto pueden ser la fuente). Los mensajes de
// las lineas con error van a mensajes durante el paso 2.
desenlace ensambla_archivo(const std::string& nombre, sumidero& mensajes,
                           const opciones_ensamblado& opciones = {});

// lineas_con_faltas_cpu12: las lineas de la fuente de ese nombre que el
// lenguaje completo del CPU12 no aceptaria (sin escribir nada; sus INCLUDE
// se abren, y las faltas de los archivos incluidos no cuentan). Sirve para decir, de una fuente del lenguaje por omision
// con errores, si alguno es de una forma que --cpu12 acepta.
std::vector<std::int64_t> lineas_con_faltas_cpu12(const std::string& nombre);

}  // namespace hc12
