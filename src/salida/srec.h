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

// registro_s0, registro_s9: dejan en linea la del registro, con su "\n"
// (linea se reutiliza de un registro a otro).
void registro_s0(std::string_view nombre_simple, std::string& linea);
void registro_s9(std::int32_t inicio, std::string& linea);

// largo_s1: el largo del S1 del registro sin su fin: "S1", la cuenta, la
// direccion, dos cifras por byte y la suma.
inline std::size_t largo_s1(const reg& r) { return 2 + 2 + 4 + 2 * r.cuenta + 2; }

// formatea_s1: el S1 del registro sin su fin en p, que da sitio para
// largo_s1 bytes; devuelve lo que sigue al registro.
char* formatea_s1(const reg& r, char* p);

// escribe_registro_s1: el S1 del registro, con su fin, escrito en el objeto.
template <class Objeto>
void escribe_registro_s1(const reg& r, Objeto& objeto, std::string& respaldo) {
    escribe_formateada(objeto, largo_s1(r), respaldo, [&r](char* p) { return formatea_s1(r, p); });
}

// escritor_s1: recibe cada registro objeto terminado y lo escribe como un S1
// en el objeto (de su tipo concreto, si se sabe, para que la escritura de
// cada registro sea una llamada directa).
template <class Objeto>
struct escritor_s1 final : destino_registros {
    explicit escritor_s1(Objeto& o) : objeto(o) {}
    void recibe(const reg& registro) override { escribe_registro_s1(registro, objeto, linea); }
    Objeto& objeto;
    std::string linea;  // se reutiliza de un registro a otro; tambien para el S0 y el S9
};

}  // namespace hc12
