// Linea del listado de cada linea del paso 2 y mensaje de consola de error.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "fuente/linea.h"
#include "pasos/bytes_linea.h"
#include "pasos/linea_lst.h"
#include "salida/hexadecimal.h"
#include "salida/sumidero.h"

namespace hc12 {

// cota_linea: bytes que a lo sumo escribe formatea_linea para una linea con
// estos campos: la direccion (4), el texto de codigo mas largo (11), los TAB
// entre campos (3) y los campos, el ultimo copiado de una vez con todos sus
// bytes legibles (campo::LEGIBLES), aunque sobren. Sirve para reservar sitio
// antes de saber el largo exacto, que da formatea_linea al acabar.
inline std::size_t cota_linea(const campos& c) {
    return 18 + c.etiqueta.size() + c.token.size() + c.operando.size() + campo::LEGIBLES;
}

// Lo que puede escribir escribe_codigo de mas tras el texto de codigo, con
// unos bytes que dejan leer su holgura tras el ultimo.
inline constexpr std::size_t SOBRA_CODIGO = 2 * bytes_linea::HOLGURA;

// escribe_codigo: el texto de codigo de una linea sin error en p; lo que
// sigue. Son sus bytes en hexadecimal: "\t", los del codigo de operacion y
// un blanco si los hay, los demas (los del operando o los datos), y "\t".
// Con unos bytes que dejan leer su holgura (los de una linea del CPU12), si
// el codigo de operacion tiene a lo sumo dos y los demas caben en ella (casi
// todas las lineas), las cifras se escriben en trozos de largo fijo, sin
// saltos por su numero, que cambia de una linea a otra y fallaban la
// prediccion: escribe hasta SOBRA_CODIGO bytes de mas, que tapa lo que sigue
// o caen en la cota de la linea.
template <class Bytes>
[[gnu::always_inline]] inline char* escribe_codigo(char* p, const Bytes& b, std::size_t codigo, std::size_t todos) {
    *p++ = '\t';
    if constexpr (std::same_as<Bytes, bytes_linea>) {
        constexpr std::size_t H = bytes_linea::HOLGURA;
        if (codigo <= 2 && codigo <= todos && todos - codigo <= H) {
            // Leidos antes de escribir: una escritura por char* podria
            // tocarlos, y si no se volverian a leer tras cada una.
            std::array<std::uint8_t, 2> op;
            std::array<std::uint8_t, H> resto;
            std::memcpy(op.data(), b.data(), op.size());
            std::memcpy(resto.data(), b.data() + codigo, H);
            escribe_byte(escribe_byte(p, op[0]), op[1]);
            p += 2 * codigo;
            *p = ' ';
            p += codigo > 0;
            for (std::size_t i = 0; i < H; ++i) escribe_byte(p + 2 * i, resto[i]);
            p += 2 * (todos - codigo);
            *p++ = '\t';
            return p;
        }
    }
    for (std::size_t i = 0; i < codigo; ++i) p = escribe_byte(p, b[i]);
    if (codigo > 0) *p++ = ' ';
    for (std::size_t i = codigo; i < todos; ++i) p = escribe_byte(p, b[i]);
    *p++ = '\t';
    return p;
}

// pon_campo: el campo en p; lo que sigue. Un texto de un tipo que deja leer
// T::LEGIBLES bytes desde su principio (el campo de una linea), si no es mas
// largo (casi todos), se copia con una sola copia de ese largo, sin saltos
// por su largo, que cambia de una linea a otra y fallaban la prediccion:
// escribe hasta T::LEGIBLES bytes desde p (lo que sobra lo tapa lo que
// sigue, o cae en la cota de la linea). Un texto sin esa garantia se copia
// tal cual.
template <class T>
    requires(T::LEGIBLES > 0)
inline char* pon_campo(char* p, const T& c) {
    const std::size_t n = c.size();
    if (n <= T::LEGIBLES) std::memcpy(p, c.data(), T::LEGIBLES);
    else std::memcpy(p, c.data(), n);
    return p + n;
}
inline char* pon_campo(char* p, std::string_view t) {
    if (!t.empty()) std::memcpy(p, t.data(), t.size());
    return p + t.size();
}

// formatea_linea_de: la disposicion de una linea del listado, la misma en
// los dos lenguajes: la direccion (sus 16 bits bajos), el texto de codigo (o
// solo su TAB en una linea con error) y los tres campos, separados por TAB.
// Escribe en p sin el fin de linea y devuelve lo que sigue. Siempre en
// linea, como escribe_codigo: fuera, sus campos pasarian por la pila.
template <class Bytes, class Campo>
[[gnu::always_inline]] inline char* formatea_linea_de(char* p, std::int32_t direccion, bool con_error,
                                                      const Bytes& bytes, std::size_t codigo, std::size_t todos,
                                                      const Campo& etiqueta, const Campo& token,
                                                      const Campo& operando) {
    const std::uint32_t dir = static_cast<std::uint32_t>(direccion);
    p = escribe_byte(escribe_byte(p, dir >> 8), dir);
    if (con_error) *p++ = '\t';
    else p = escribe_codigo(p, bytes, codigo, todos);
    *p++ = '\t';
    p = pon_campo(p, etiqueta);
    *p++ = '\t';
    p = pon_campo(p, token);
    *p++ = '\t';
    return pon_campo(p, operando);
}

// formatea_linea: la linea del listado del registro y los campos de su
// linea, sin su fin, en p, que da sitio para cota_linea bytes; devuelve lo
// que sigue a ella.
char* formatea_linea(const cod& linea_lst, const campos& c, char* p);

// escribe_linea_listado: esa misma linea, con su fin, escrita en el listado.
template <class Listado>
void escribe_linea_listado(const cod& linea_lst, const campos& c, Listado& listado,
                           std::string& respaldo) {
    escribe_formateada(listado, cota_linea(c), respaldo,
                       [&](char* p) { return formatea_linea(linea_lst, c, p); });
}

// mensaje_error: mensaje de consola de un error, con su "\n"; vacio para
// SIN_ERROR.
std::string_view mensaje_error(error_linea error);

// escribe_pie: el pie del listado, "%d ERRORES " sin fin de linea.
void escribe_pie(std::int64_t con_errores, sumidero& listado);

}  // namespace hc12
