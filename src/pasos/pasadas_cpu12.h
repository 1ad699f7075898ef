// El lenguaje completo del CPU12 como ensambladura: medidas de la fuente
// hasta que ningun tamano cambia y una pasada final que lista, informa y
// recoge el objeto. Los archivos incluidos los abre quien sabe de archivos
// (abridor_inclusiones).
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fuente/lector.h"
#include "fuente/linea_legible.h"
#include "pasos/cpu12.h"
#include "pasos/ensambladura.h"
#include "salida/sumidero.h"

namespace hc12 {

class escritor_dos;

// La identidad de un archivo abierto (dispositivo y nodo, o lo que el
// sistema de), que no depende del nombre con que se abrio.
struct identidad_fuente {
    std::uint64_t a = 0, b = 0;
    bool conocida = false;
    friend bool operator==(const identidad_fuente&, const identidad_fuente&) = default;
};

// Lo que da abrir un archivo incluido.
struct apertura {
    enum class estado { ABIERTO, NO_ENCONTRADO, NO_LEGIBLE } como = estado::NO_ENCONTRADO;
    std::unique_ptr<lector_bloques> lector;  // si se abrio
    std::string ruta;    // con la que se abrio (o se busco por ultima vez)
    identidad_fuente identidad;
    std::string razon;   // la del sistema, si no se abrio
};

struct abridor_inclusiones {
    virtual ~abridor_inclusiones() = default;
    // abre: el archivo nombre de un INCLUDE del archivo de ruta desde.
    virtual apertura abre(std::string_view nombre, std::string_view desde) = 0;
};

// A lo sumo tantos archivos incluidos unos dentro de otros: un INCLUDE en el
// ultimo es un error.
inline constexpr std::size_t MAX_ANIDADOS = 16;

// Donde se buscan los INCLUDE: sin abridor, no se encuentra ninguno.
struct entorno_inclusiones {
    abridor_inclusiones* abridor = nullptr;
    std::string ruta_principal{};       // desde donde se buscan las del principal
    identidad_fuente identidad_principal{};
};

// Lo que las medidas que siguen a la primera vuelven a leer: solo las lineas
// variables (las que analiza_linea_cpu12 da por tales: lo que ocupan o
// definen puede cambiar), cada una con lo que ocupan las fijas de delante.
// Crece con esas lineas, nunca con las demas.
struct linea_variable {
    std::uint32_t fijas_antes = 0;  // bytes de las lineas fijas desde la variable anterior
    std::size_t inicio = 0, largo = 0;  // su texto, en lineas_variables::textos
    std::int64_t orden = 0;         // su puesto en la pasada
    std::uint32_t archivo = 0;      // en lineas_variables::archivos
    std::int64_t linea = 0;         // su numero en ese archivo
};

struct lineas_variables {
    almacen_lineas textos;
    std::vector<std::string> archivos{std::string()};  // el primero, el principal
    std::vector<linea_variable> lineas;
    std::uint32_t fijas = 0;  // las fijas tras la ultima variable
};

// Una ensambladura de --cpu12 (el concepto ensambladura): mide la fuente
// entera una vez y luego sus lineas variables, tantas veces como haga falta;
// luego la pasada final.
class ensambladura_cpu12 {
public:
    explicit ensambladura_cpu12(entorno_inclusiones entorno = {}) : entorno_(std::move(entorno)) {}
    // mide: false si la fuente no se pudo leer o rebobinar.
    bool mide(lector_bloques& fuente);
    // final: la pasada que lista, informa y recoge el objeto. Sobre los
    // archivos (el programa), con sus tipos: la reserva y el cierre de cada
    // linea del listado y de cada S1 son entonces directas y en linea; sobre
    // cualquier otro destino, por sumidero.
    template <class Listado, class Objeto>
    resultado_final final(lector_bloques& fuente, destinos<Listado, Objeto> d) {
        if constexpr (std::same_as<Listado, escritor_dos> && std::same_as<Objeto, escritor_dos>)
            return final_en<escritor_dos, escritor_dos>(fuente, d.listado, d.mensajes, d.objeto, d.modulo);
        else
            return final_en<sumidero, sumidero>(fuente, d.listado, d.mensajes, d.objeto, d.modulo);
    }

private:
    template <class Listado, class Objeto>
    resultado_final final_en(lector_bloques& fuente, Listado& listado, sumidero& mensajes, Objeto& objeto,
                             std::string_view modulo);

    entorno_inclusiones entorno_;
    estado_cpu12 e_;
    campos_cpu12 c_;
    linea_cpu12 l_;
    lineas_variables variables_;
    int pasadas_ = 0;
};

static_assert(ensambladura<ensambladura_cpu12>);

}  // namespace hc12
