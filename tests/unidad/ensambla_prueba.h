// Ensambla una fuente en memoria con los dos pasos del programa y guarda,
// linea a linea, lo que el paso 2 dejo en el registro del listado, para mirar
// estados, codigos y direcciones.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "fuente/lector.h"
#include "pasos/ensamblado.h"
#include "pasos/linea_lst.h"
#include "pasos/bucle_paso2.h"
#include "pasos/por_omision.h"
#include "principal/ensamblador.h"
#include "salida/listado.h"
#include "salida/salidas_paso2.h"

namespace hc12::prueba {

// Estado de una linea como lo cuentan las tablas de las pruebas: su error si
// lo tiene; si no, la directiva aceptada que cambia algo (ORG, EQU, DS, DC),
// la forma de la instruccion codificada, o NINGUNO (TITLE, END, linea vacia).
struct estado {
    error_linea error = SIN_ERROR;
    directiva dir = NO_ES_DIRECTIVA;
    modo_operando forma = OPERANDO_INVALIDO;
    constexpr estado() = default;
    constexpr estado(error_linea e) : error(e) {}
    constexpr estado(directiva d) : dir(d) {}
    constexpr estado(modo_operando m) : forma(m) {}
    constexpr bool es_error() const { return error != SIN_ERROR; }
    bool operator==(const estado&) const = default;
};
inline constexpr estado NINGUNO{};

inline std::ostream& operator<<(std::ostream& o, const estado& e) {
    return o << "{error " << static_cast<int>(e.error) << ", directiva " << static_cast<int>(e.dir)
             << ", forma " << static_cast<int>(e.forma) << "}";
}

inline estado estado_de(const cod& l) {
    if (l.error != SIN_ERROR) return l.error;
    if (l.dir != NO_ES_DIRECTIVA && l.dir != DIR_TITLE && l.dir != DIR_END) return l.dir;
    if (l.forma != OPERANDO_INVALIDO) return l.forma;
    return NINGUNO;
}

// instruccion_de: el codigo de operacion de la linea, o NO_PERMITIDO.
inline std::uint16_t instruccion_de(const cod& l) {
    std::uint16_t c = 0;
    for (std::size_t i = 0; i < l.bytes_codigo; ++i) c = static_cast<std::uint16_t>(c << 8 | l.bytes[i]);
    return l.bytes_codigo == 0 ? NO_PERMITIDO : c;
}

// desplazamiento_de: el desplazamiento de una rama (los bytes tras el codigo,
// con signo), 0 si no lo lleva.
inline std::int32_t desplazamiento_de(const cod& l) {
    const std::size_t n = l.num_bytes - l.bytes_codigo;
    if (n == 0) return 0;
    std::int32_t v = 0;
    for (std::size_t i = l.bytes_codigo; i < l.num_bytes; ++i) v = v << 8 | l.bytes[i];
    return n == 1 ? static_cast<std::int8_t>(v) : static_cast<std::int16_t>(v);
}

struct linea_codificada {
    cod registro;
    std::string etiqueta;  // copia del campo de etiqueta
    std::string codigo;    // texto de codigo de su linea del listado
    std::int64_t errores_tras_linea = 0;
};

struct ensambladura {
    ensamblado e;  // tabla de simbolos del paso 1 y cuentas del paso 2
    std::vector<linea_codificada> lineas;
};

// Destino del paso 2 que guarda cada linea y la pasa al del programa.
struct guarda_lineas {
    guarda_lineas(std::vector<linea_codificada>& l, sumidero_cadena& listado, sumidero_cadena& mensajes,
                  sumidero_cadena& objeto)
        : lineas(l), listado(listado), salidas(listado, mensajes, objeto, "PRUEBA") {}
    bool linea(const cod& l, const campos& c, const ensamblado& e) {
        const bool sigue = salidas.linea(l, c, e);
        linea_codificada x;
        x.registro = l;
        if (c.etiqueta) x.etiqueta = std::string(*c.etiqueta);
        // El texto de codigo, de la linea que se acaba de listar: tras los
        // cuatro digitos de la direccion, de su TAB al siguiente (ninguno en
        // una linea con error).
        const std::string& t = listado.texto;
        const std::size_t ini = t.rfind('\n', t.size() - 2) + 1;  // npos + 1: la primera linea
        if (l.error == SIN_ERROR) x.codigo = t.substr(ini + 4, t.find('\t', ini + 5) + 1 - (ini + 4));
        x.errores_tras_linea = e.con_errores;
        lineas.push_back(x);
        return sigue;
    }
    bool termina(const ensamblado& e) { return salidas.termina(e); }
    std::vector<linea_codificada>& lineas;
    const sumidero_cadena& listado;
    salidas_paso2<sumidero_cadena, sumidero_cadena> salidas;
};

// ensambla: paso 1 y paso 2 del programa sobre la fuente ("\n" separa las lineas).
inline ensambladura ensambla(std::string_view fuente) {
    ensambladura r;
    lector_memoria f(fuente);
    ejecuta_paso1(f, r.e);
    f.rebobina();
    sumidero_cadena listado, mensajes, objeto;
    guarda_lineas guarda(r.lineas, listado, mensajes, objeto);
    ejecuta_paso2(f, r.e, guarda);
    return r;
}

// valor_de: valor que el paso 1 dio a la etiqueta, o -1 si no la definio.
inline std::int64_t valor_de(const ensambladura& r, std::string_view etiqueta) {
    const int i = busca_etiqueta(etiqueta, r.e.a_etiquetas, r.e.a_etiquetas.num_etiquetas);
    return i < 0 ? -1 : r.e.a_etiquetas[i].valor;
}

}  // namespace hc12::prueba
