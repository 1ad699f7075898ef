// Propiedades que cumple la ensambladura de cualquier fuente, tenga el
// contenido que tenga: las comprueban el fuzzer con cada entrada que genera y
// las pruebas de robustez con cada entrada guardada.
#pragma once

#include <string>
#include <string_view>

#include "principal/ensamblador.h"

namespace invariantes {

// Nombre del archivo objeto con que se ensambla; su modulo es MODULO.
inline constexpr std::string_view NOMBRE_OBJETO = "PRUEBA.s19";
inline constexpr std::string_view MODULO = "PRUEBA";

// comprueba: la primera propiedad que el resultado r de ensamblar fuente no
// cumple, descrita en una frase; vacio si las cumple todas.
std::string comprueba(std::string_view fuente, const hc12::resultado_memoria& r);

// ensambla_y_comprueba: ensambla la fuente dos veces, la primera con el estado
// global como lo encuentra el programa al arrancar y la segunda con restos de
// otra ensambladura, y una tercera leida en bloques pequenos; exige el mismo
// resultado de las tres y lo comprueba.
std::string ensambla_y_comprueba(std::string_view fuente);

// comprueba_cpu12: la primera propiedad que no cumple el resultado r de una
// ensambladura --cpu12 (las que valen en ese lenguaje: cuentas de faltas,
// forma del listado, marcas de INCLUDE emparejadas, y sin faltas, el objeto
// con los bytes del listado, cada linea tras los bytes de la anterior);
// vacio si las cumple todas. lineas: las que tiene la fuente (y sus
// incluidos), de las que el listado no puede tener mas.
std::string comprueba_cpu12(const hc12::resultado_memoria& r, std::size_t lineas);

// ensambla_y_comprueba_cpu12: lo de ensambla_y_comprueba con --cpu12.
std::string ensambla_y_comprueba_cpu12(std::string_view fuente);

// La entrada partida en su primer SEPARADOR: delante el archivo principal
// (P.ASM), detras el que puede incluir (I.ASM); sin separador, I.ASM esta
// vacio. Cada uno puede incluir al otro o a si mismo (inclusion circular).
inline constexpr char SEPARADOR = '\0';
inline constexpr std::string_view PRINCIPAL = "P.ASM";
inline constexpr std::string_view INCLUIDO = "I.ASM";

// ensambla_partida: la entrada partida, ensamblada con --cpu12 desde la
// memoria, leida en bloques de bloque bytes.
hc12::resultado_memoria ensambla_partida(std::string_view entrada, std::size_t bloque = hc12::TAMANO_BLOQUE);

// ensambla_con_inclusion: la entrada como archivo principal e incluido con
// --cpu12, dos veces (y la segunda en bloques pequenos): el mismo resultado,
// que cumple comprueba_cpu12.
std::string ensambla_con_inclusion(std::string_view entrada);

// comprueba_entrada: todo lo anterior sobre una entrada del fuzzer: la
// fuente en los dos lenguajes, y partida en principal e incluido.
std::string comprueba_entrada(std::string_view entrada);

}  // namespace invariantes
