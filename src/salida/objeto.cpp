#include "salida/objeto.h"

#include <algorithm>

#include "instrucciones/tablas.h"
#include "salida/hexadecimal.h"

namespace hc12 {
namespace {

// abre_registro: entrega el registro en curso y empieza otro en direccion.
void abre_registro(recoleccion& r, std::int32_t direccion) {
    if (r.destino) r.destino(r.actual);
    r.actual.memoria = direccion;
    r.actual.cadena.clear();
    r.dc = false;
}

// fin_registro: direccion que sigue al ultimo byte del registro en curso.
std::int32_t fin_registro(const recoleccion& r) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(r.actual.memoria) +
                                     static_cast<std::uint32_t>(r.actual.cadena.size() / 2));
}

// prepara: deja listo el registro que recibira bytes en direccion: un registro
// vacio toma la direccion; uno con bytes sigue solo si es codigo contiguo.
void prepara(recoleccion& r, std::int32_t direccion, bool constante) {
    if (r.actual.cadena.empty()) {
        r.actual.memoria = direccion;
        return;
    }
    if (constante || r.dc || direccion != fin_registro(r)) abre_registro(r, direccion);
}

// constante: un DC.B o DC.W forma un registro propio con su valor, en tantas
// cifras como bytes ocupa.
void constante(recoleccion& r, const cod& l) {
    prepara(r, l.contador, true);
    const int bytes = tamano_dc(l.error, l.operando);
    agrega_hex(r.actual.cadena, static_cast<std::uint32_t>(l.operando) & 0xFFFF, 2 * bytes);
    r.dc = true;
}

// codigo: los pares de cifras del texto de codigo, en registros de 16 bytes.
void codigo(recoleccion& r, const cod& l, std::string_view texto) {
    const cadena_limpia limpia = limpia_cadena(texto);
    const std::string_view pares = limpia.vista();
    if (pares.empty()) return;
    if (!r.primero && l.instruccion != NO_PERMITIDO) {
        r.inicio = l.contador;
        r.primero = true;
    }
    prepara(r, l.contador, false);
    // Tantos pares como quepan en el registro; el que se llena abre el siguiente.
    for (std::size_t i = 0; i + 1 < pares.size();) {
        const std::size_t caben = BYTES_POR_REGISTRO - r.actual.cadena.size() / 2;
        const std::size_t n = std::min(caben, (pares.size() - i) / 2);
        r.actual.cadena.append(pares.substr(i, 2 * n));
        i += 2 * n;
        if (r.actual.cadena.size() == 2 * BYTES_POR_REGISTRO) abre_registro(r, fin_registro(r));
    }
}

}  // namespace

cadena_limpia limpia_cadena(std::string_view texto) {
    cadena_limpia limpia;
    for (char c : texto.substr(0, 15))
        if (c != '\t' && c != ' ') limpia.push_back(c);
    return limpia;
}

void recolecta_linea(recoleccion& r, const cod& l, std::string_view texto,
                     std::int64_t con_errores) {
    if (con_errores != 0) return;
    if (l.error == DIR_DC_B || l.error == DIR_DC_W) constante(r, l);
    else codigo(r, l, texto);
}

void termina_recoleccion(recoleccion& r) {
    if (r.destino) r.destino(r.actual);
}

}  // namespace hc12
