// La linea del listado de una linea del lenguaje completo del CPU12: la
// misma disposicion que la del lenguaje por omision (direccion, codigo,
// etiqueta, mnemonica y operando separados por TAB), con todos los bytes de
// la linea.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "fuente/linea_legible.h"
#include "pasos/cpu12.h"
#include "salida/listado.h"
#include "salida/sumidero.h"

namespace hc12 {

// Un campo de la linea como lo copia el listado: tras su principio quedan
// el resto de la linea y su relleno (linea_legible::RELLENO bytes), asi que
// pueden leerse LEGIBLES; uno ausente apunta a unos ceros propios.
struct texto_listado {
    static constexpr std::size_t LEGIBLES = 32;
    static_assert(LEGIBLES <= linea_legible::RELLENO);
    static constexpr char ausente[LEGIBLES] = {};
    std::string_view texto{ausente, 0};
    const char* data() const { return texto.data(); }
    std::size_t size() const { return texto.size(); }
};

// escribe_linea_listado_cpu12: la linea, con su fin, escrita en el listado
// (de su tipo concreto, si se sabe, para que la reserva y el cierre de la
// linea sean directos). El codigo es el del codigo de operacion ("%.2X " o
// "%.4X ") y tras el los demas bytes; en una linea de datos, solo sus bytes;
// nada en una linea con error. Lo que sobra tras el operando va en su mismo
// campo.
template <class Listado>
void escribe_linea_listado_cpu12(const linea_cpu12& l, const campos_cpu12& c, Listado& listado,
                                 std::string& respaldo) {
    // Un campo ausente se lee de sin_campo, vacio y con los ceros de
    // texto_listado: se elige de donde leer, sin un salto por la etiqueta,
    // que unas lineas tienen y otras no. No es constante: si lo fuera, el
    // compilador pondria sus valores en cada rama y volveria el salto.
    static campo_cpu12 sin_campo{std::string_view(texto_listado::ausente, 0)};
    const auto texto = [](const std::optional<campo_cpu12>& x) {
        const campo_cpu12* q = x ? &*x : &sin_campo;
        return texto_listado{q->texto};
    };
    const texto_listado etiqueta = texto(c.etiqueta), token = texto(c.token);
    texto_listado operando = texto(c.operando);
    if (c.operando && c.resto) {
        const char* fin = c.resto->texto.data() + c.resto->texto.size();
        operando.texto = std::string_view(operando.data(), static_cast<std::size_t>(fin - operando.data()));
    }
    const bool con_error = !l.faltas.empty();
    // La linea, con el sitio que pueden pisar las copias de largo fijo de su
    // codigo y sus campos tras el ultimo.
    static_assert(SOBRA_CODIGO <= texto_listado::LEGIBLES);
    const std::size_t cota = 4 + 3 + 2 * l.bytes.size() + 2 + etiqueta.size() + token.size() + operando.size() + 3 +
                             texto_listado::LEGIBLES;
    escribe_formateada(listado, cota, respaldo, [&](char* p) {
        return formatea_linea_de(p, l.direccion, con_error, l.bytes, l.bytes_codigo, l.bytes.size(),
                                 etiqueta, token, operando);
    });
}

}  // namespace hc12
