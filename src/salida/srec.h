// Escritor de registros S de Motorola con direcciones de 16 bits: S0 con el
// nombre del modulo, un S1 por registro objeto y S9 con la direccion de inicio.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "salida/objeto.h"
#include "salida/sumidero.h"

namespace hc12 {

// nombre_modulo: la parte del nombre del objeto tras la ultima "\" o "/",
// sin sus cuatro ultimos caracteres, y de ella a lo sumo los 15 primeros.
std::string nombre_modulo(std::string_view nombre_objeto);

// registro_s0, registro_s1, registro_s9: dejan en linea la del registro,
// con su "\n" (linea se reutiliza de un registro a otro).
void registro_s0(std::string_view nombre_simple, std::string& linea);
void registro_s1(const reg& r, std::string& linea);
void registro_s9(std::int32_t inicio, std::string& linea);

// LARGO_S1: el largo del S1 mas largo sin su fin: "S1", cuenta, direccion,
// 16 bytes de datos y la suma.
inline constexpr std::size_t LARGO_S1 = 2 + 2 + 4 + 2 * BYTES_POR_REGISTRO + 2;

// formatea_s1: el S1 del registro sin su fin en p, que da sitio para
// LARGO_S1 bytes (puede escribirlos aunque el registro ocupe menos); devuelve
// lo que sigue al registro.
char* formatea_s1(const reg& r, char* p);

// escribe_registro_s1: el S1 del registro escrito en el objeto, de una vez en
// su bufer si el objeto lo da (en respaldo, y de alli al objeto, si no).
template <class Objeto>
void escribe_registro_s1(const reg& r, Objeto& objeto, std::string& respaldo) {
    if (char* p = objeto.reserva_linea(LARGO_S1)) {
        objeto.cierra_linea(static_cast<std::size_t>(formatea_s1(r, p) - p));
        return;
    }
    registro_s1(r, respaldo);
    objeto.escribe_linea(respaldo);
}

}  // namespace hc12
