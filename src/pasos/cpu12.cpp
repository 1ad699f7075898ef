#include "pasos/cpu12.h"

#include <algorithm>
#include <array>
#include <optional>

#include "instrucciones/cpu12.h"
#include "instrucciones/indexado_cpu12.h"
#include "operandos/expresion.h"
#include "operandos/lee_cpu12.h"
#include "operandos/operando.h"

namespace hc12 {
namespace {

using enum falta;

// ---------------------------------------------------------------------------
// Faltas de la linea y su efecto en el tamano.

// es_de_rango: las faltas de un valor que no cabe en su forma. Una linea con
// solo faltas de estas ocupa lo que ocuparia la forma mas larga de lo que
// escribio (asi los tamanos se asientan igual); cualquier otra falta deja la
// linea en 0 bytes.
constexpr bool es_de_rango(falta f) {
    switch (f) {
        case VALOR_FUERA_DE_RANGO: case AUTO_FUERA_DE_RANGO: case DIRECCION_FUERA_DE_RANGO:
        case TRAP_NO_VALIDO: case SALTO_FUERA_DE_RANGO: return true;
        default: return false;
    }
}

// Lo que se va sabiendo de la linea mientras se analiza.
struct trabajo {
    estado_cpu12& e;
    const campos_cpu12& c;
    linea_cpu12& l;
    std::uint16_t col_operando = 0;
    // depende: algun operando nombra un simbolo o "*", asi que su valor
    // puede cambiar de una medida a otra.
    bool depende = false;
    // variable: lo que la linea ocupa o define puede cambiar de una medida a
    // otra: define un simbolo, pone el contador, reserva segun un nombre,
    // tiene un operando de tamano variable que depende, nombra algo que aun no
    // tiene valor (si sigue sin el, la linea no ocupa nada) o su expresion con
    // nombres falla. Las demas ocupan siempre lo mismo: las medidas que siguen
    // a la primera no las vuelven a leer. Un operando que depende pero va en
    // una forma de tamano fijo (#TABLA, una rama, DC.W FIN) solo cambia de
    // valor, y con un valor fuera de rango la linea ocupa lo mismo.
    bool variable = false;

    // operando: el campo entero, como se escribio, leido de los campos cada
    // vez. Copiarlo al empezar la linea leia de una vez los 16 bytes que la
    // division acababa de escribir en dos partes, y esa lectura esperaba a
    // que las dos escrituras llegaran a la memoria.
    std::string_view operando() const { return c.operando ? c.operando->texto : std::string_view{}; }

    void falla(const diagnostico& d) { l.faltas.push_back(d); }
    void falla(falta f, std::uint16_t col, std::string_view t = {}, std::int64_t n = 0, std::int64_t n2 = 0,
               std::string_view t2 = {}) {
        diagnostico d;
        d.tipo = f;
        d.columna = col;
        d.texto = t;
        d.texto2 = t2;
        d.numero = n;
        d.numero2 = n2;
        l.faltas.push_back(d);
    }
    bool sin_faltas() const { return l.faltas.empty(); }
    bool solo_de_rango() const {
        return std::all_of(l.faltas.begin(), l.faltas.end(), [](const diagnostico& d) { return es_de_rango(d.tipo); });
    }
};

// ---------------------------------------------------------------------------
// Nombres y valores.

// valor_de: el valor de un simbolo para las expresiones: el de esta pasada
// si su linea ya paso, el de la anterior si esta mas adelante.
std::optional<std::int32_t> valor_de(const void* contexto, std::string_view nombre) {
    const auto& e = *static_cast<const estado_cpu12*>(contexto);
    const simbolo* s = e.simbolos.busca(nombre);
    if (!s) return std::nullopt;
    return s->valor;
}

// valor_de_antes: lo mismo, solo para simbolos de lineas anteriores (ORG,
// EQU y DS no pueden depender de lo que viene despues).
std::optional<std::int32_t> valor_de_antes(const void* contexto, std::string_view nombre) {
    const auto& e = *static_cast<const estado_cpu12*>(contexto);
    const simbolo* s = e.simbolos.busca(nombre);
    if (!s || s->orden >= e.orden) return std::nullopt;
    return s->valor;
}

contexto_expresion contexto(const estado_cpu12& e, std::int32_t direccion, bool solo_antes = false) {
    contexto_expresion c;
    c.direccion_linea = direccion;
    c.nombres.contexto = &e;
    c.nombres.valor_de = solo_antes ? valor_de_antes : valor_de;
    return c;
}

// sin_valor: la falta de un nombre que no tiene valor en la ultima medida
// (en la primera puede estar mas adelante: el valor vale 0 mientras tanto).
// Da true si el valor no sirve.
bool sin_valor(trabajo& w, const valor_operando_t& v, std::uint16_t col) {
    if (v.conocido) return false;
    w.variable = true;
    w.e.nombre_sin_valor = true;
    if (w.e.primera) return false;
    w.falla(ETIQUETA_NO_DEFINIDA, col, v.sin_valor);
    return true;
}

// cabe: si v esta en [min, max].
constexpr bool cabe(std::int64_t v, std::int64_t min, std::int64_t max) { return v >= min && v <= max; }

// ---------------------------------------------------------------------------
// Tamanos que dependen de un valor.

// tamano_variable: el tamano de un operando que depende de su valor: el que
// necesita ahora o el que ya tuvo, el mayor (nunca encoge, asi las medidas
// acaban). El puesto de cada uno es su orden en la pasada. Una medida puede
// usar un nombre de mas adelante con el valor de la anterior junto a
// direcciones de esta, que ya crecieron, y pedir de mas: por eso, asentados
// los tamanos, una medida de ajuste (e.ajusta) da a cada uno justo el que
// necesita, y las medidas siguen desde alli.
// Un operando de una linea que no nombra nada tiene siempre el que necesita,
// sin puesto.
std::uint8_t tamano_variable(trabajo& w, std::uint8_t necesita) {
    if (!w.depende) return necesita;
    w.variable = true;
    estado_cpu12& e = w.e;
    if (e.siguiente_tamano == e.tamanos.size()) e.tamanos.push_back(necesita);
    std::uint8_t& t = e.tamanos[e.siguiente_tamano++];
    if (necesita > t || (e.ajusta && necesita < t)) {
        t = necesita;
        e.crecio = true;
    } else if (necesita < t) {
        e.holgura = true;
    }
    return t;
}

// ---------------------------------------------------------------------------
// Bytes.

// Los bytes de una instruccion se juntan en un entero, el primero en el byte
// bajo, y se pasan a la linea de uno en uno desde el: juntados en la pila,
// la copia a la linea los leia de varios en varios antes de que acabaran de
// escribirse, y esperaba.
struct bytes_instruccion {
    std::uint64_t b = 0;
    std::uint8_t n = 0;
    std::uint8_t codigo = 0;  // los primeros n que son el codigo de operacion
    void pon(std::uint32_t x) {
        b |= static_cast<std::uint64_t>(x & 0xFFu) << (8 * n);
        ++n;
    }
    void copia_en(bytes_linea& v) const { v.pon_ocho(b, n); }
    void pon16(std::uint32_t x) {
        pon(x >> 8);
        pon(x);
    }
    void pon_codigo(codigo_operacion c) {
        if (c.bytes == 2) pon(c.valor >> 8);
        pon(c.valor);
        codigo = n;
    }
    void pon_indexado(const bytes_indexado& x) {
        for (std::uint8_t i = 0; i < x.cuantos; ++i) pon(x.byte[i]);
    }
};

// ---------------------------------------------------------------------------
// Lectura de los operandos segun el esquema de la fila.

// Que se espera en cada puesto de la lista de operandos.
enum class pieza : std::uint8_t { OPERANDO, REGISTRO };

struct forma_lista {
    std::array<pieza, MAX_OPERANDOS> piezas{};
    std::uint8_t minimo = 0, maximo = 0;
};

constexpr forma_lista forma_de_esquema(esquema s) {
    using enum pieza;
    switch (s) {
        case esquema::INHERENTE: return {{}, 0, 0};
        case esquema::GENERAL: case esquema::RAMA: case esquema::TRAMPA: return {{OPERANDO}, 1, 1};
        case esquema::BUCLE: return {{REGISTRO, OPERANDO}, 2, 2};
        case esquema::TRANSFERENCIA: case esquema::EXTENSION: return {{REGISTRO, REGISTRO}, 2, 2};
        case esquema::BITS: case esquema::MOVER: return {{OPERANDO, OPERANDO}, 2, 2};
        case esquema::BITS_RAMA: return {{OPERANDO, OPERANDO, OPERANDO}, 3, 3};
        case esquema::LLAMADA: return {{OPERANDO, OPERANDO}, 1, 2};
    }
    return {};
}

// La forma de cada esquema, de una tabla hecha con forma_de_esquema: el
// switch saltaba a su caso con un salto indirecto que se predecia mal (cada
// linea trae otro esquema).
constexpr std::size_t NUM_ESQUEMAS = static_cast<std::size_t>(esquema::TRAMPA) + 1;
constexpr std::array<forma_lista, NUM_ESQUEMAS> formas_lista = [] {
    std::array<forma_lista, NUM_ESQUEMAS> t{};
    for (std::size_t i = 0; i < NUM_ESQUEMAS; ++i) t[i] = forma_de_esquema(static_cast<esquema>(i));
    return t;
}();
static_assert(formas_lista[static_cast<std::size_t>(esquema::TRAMPA)].maximo == 1);
static_assert(formas_lista[static_cast<std::size_t>(esquema::BITS_RAMA)].minimo == 3);
static_assert(formas_lista[static_cast<std::size_t>(esquema::LLAMADA)].minimo == 1);

const forma_lista& forma_de(esquema s) { return formas_lista[static_cast<std::size_t>(s)]; }

// es_palabra: letras y cifras solas, sin signos ni comas.
bool es_palabra(std::string_view t) {
    return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// lee_lista: los operandos separados por comas. false con una falta.
bool lee_lista(trabajo& w, const fila_cpu12& f, lista_operandos& lista) {
    const forma_lista& forma = forma_de(f.forma);
    if (!w.c.operando) {
        if (forma.minimo == 0) return true;
        w.falla(FALTA_EL_OPERANDO, w.c.token->columna);
        return false;
    }
    const std::string_view t = w.operando();
    const contexto_expresion c = contexto(w.e, w.l.direccion);
    std::size_t p = 0;
    while (true) {
        if (lista.cuantos == forma.maximo) {
            // Tras una direccion, una palabra sola donde iria el registro
            // indice es un registro mal escrito (LDAA 2,Q), no otro operando.
            const std::string_view resto = t.substr(p);
            if (forma.maximo == 1 && lista.op[0].tipo == tipo_operando::DIRECCION && es_palabra(resto)) {
                w.falla(REGISTRO_NO_VALIDO, static_cast<std::uint16_t>(w.col_operando + p), resto);
                return false;
            }
            w.falla(SOBRAN_OPERANDOS, w.col_operando, f.mnemonico, forma.maximo);
            return false;
        }
        const std::size_t k = lista.cuantos;
        if (forma.piezas[k] == pieza::REGISTRO) {
            const lectura_registro r = lee_registro_cpu12(t, p);
            if (r.error) {
                diagnostico d = r.falla;
                d.columna = static_cast<std::uint16_t>(d.columna + w.col_operando);
                w.falla(d);
                return false;
            }
            // De un registro solo se lee cual es (y su columna): el resto del
            // operando se queda como estaba.
            operando& o = lista.op[k];
            o.tipo = tipo_operando::REGISTRO;
            o.registro = r.registro;
            o.columna = static_cast<std::uint16_t>(w.col_operando + p);
            p = r.fin;
        } else {
            operando& o = lista.op[k];
            const lectura_operando r = lee_operando_cpu12(t, p, c, o);
            if (r.variable) w.depende = true;
            if (r.variable && r.error) w.variable = true;
            if (r.error) {
                diagnostico d = r.falla;
                d.columna = static_cast<std::uint16_t>(d.columna + w.col_operando);
                w.falla(d);
                return false;
            }
            o.columna = static_cast<std::uint16_t>(w.col_operando + p);
            // El nombre, por sus dos mitades, como se escribio en r.
            const char* const nombre = r.desconocido.data();
            const std::size_t largo_nombre = r.desconocido.size();
            o.valor.sin_valor = {nombre, largo_nombre};
            o.indexado.desplazamiento.sin_valor = {nombre, largo_nombre};
            p = r.fin;
        }
        ++lista.cuantos;
        if (p >= t.size()) break;
        if (t[p] != ',' || p + 1 >= t.size()) {
            w.falla(OPERANDO_NO_VALIDO, w.col_operando, t);
            return false;
        }
        ++p;
    }
    if (lista.cuantos < forma.minimo) {
        w.falla(FALTAN_OPERANDOS, w.col_operando, f.mnemonico, forma.minimo);
        return false;
    }
    return true;
}

// no_permitido: la forma del operando no es de esta instruccion.
void no_permitido(trabajo& w) {
    const std::string_view mnemonico = w.c.token ? w.c.token->texto : std::string_view{};
    w.falla(MODO_NO_PERMITIDO, w.col_operando, mnemonico, 0, 0, w.operando());
}

// ---------------------------------------------------------------------------
// Operandos de memoria: direccion o indexado.

// Un operando de memoria ya medido: sus bytes tras el codigo de operacion y
// la columna de la fila con que se codifica.
struct memoria_medida {
    int columna = COL_EXT;
    bytes_indexado bytes{};  // en COL_DIR y COL_EXT, la direccion
};

// Cuanto hay tras el desplazamiento de un indexado hasta el fin de la
// instruccion: solo donde es 0 se admite e,PCR.
constexpr bool pcr_admitido(esquema s) { return s == esquema::GENERAL; }

// mide_indexado: los bytes de un operando indexado con las restricciones de
// la fila. antes: bytes de la instruccion delante del post-byte (para e,PCR,
// cuyo desplazamiento cuenta desde la instruccion siguiente). false con una
// falta que no es de rango.
bool mide_indexado(trabajo& w, const fila_cpu12& f, const operando& o, int antes, bytes_indexado& salida) {
    const operando_indexado& x = o.indexado;
    const bool corto = (f.restricciones & SOLO_CORTO) != 0;
    const bool indirecto = x.tipo == tipo_indexado::INDIRECTO || x.tipo == tipo_indexado::INDIRECTO_D;
    if (indirecto && ((f.restricciones & SIN_INDIRECTO) || corto)) return no_permitido(w), false;
    if (x.tipo == tipo_indexado::RELATIVO_PC && (!pcr_admitido(f.forma) || corto)) return no_permitido(w), false;
    const valor_operando_t& v = x.desplazamiento;
    if (sin_valor(w, v, o.columna)) return false;
    const std::int32_t d = v.numero;
    // en_rango: la forma de t bytes con el valor, que ha de estar en [min,
    // max]; fuera, su falta y la misma forma con un valor que se codifica (la
    // linea no lista bytes, pero ocupa los de su forma).
    const auto en_rango = [&](std::int64_t min, std::int64_t max, falta f, int bits, int t) {
        std::int32_t valor = d;
        if (!cabe(d, min, max)) {
            w.falla(f, o.columna, {}, d, bits);
            valor = f == AUTO_FUERA_DE_RANGO ? 1 : 0;
        }
        salida = codifica_indexado(x, valor, t);
        return true;
    };
    switch (x.tipo) {
        case tipo_indexado::PRE_INCREMENTO: case tipo_indexado::PRE_DECREMENTO:
        case tipo_indexado::POST_INCREMENTO: case tipo_indexado::POST_DECREMENTO:
            return en_rango(1, 8, AUTO_FUERA_DE_RANGO, 0, 1);
        case tipo_indexado::ACUMULADOR: case tipo_indexado::INDIRECTO_D:
            salida = codifica_indexado(x, 0, 1);
            return true;
        case tipo_indexado::INDIRECTO: return en_rango(-32768, 65535, VALOR_FUERA_DE_RANGO, 16, 3);
        case tipo_indexado::DESPLAZAMIENTO:
            // Sin valor aun (un nombre de mas adelante en la primera medida),
            // la forma mas corta: con el 0 provisional una diferencia como
            // FIN-INICIO saldria negativa y su tamano, que no encoge, se
            // quedaria en 16 bits aunque el valor final quepa en 5.
            if (!v.conocido) {
                salida = codifica_indexado(x, 0, corto ? 1 : tamano_variable(w, 1));
                return true;
            }
            if (corto) return en_rango(-16, 15, VALOR_FUERA_DE_RANGO, 5, 1);
            if (!cabe(d, -32768, 65535)) {
                tamano_variable(w, 3);
                return en_rango(-32768, 65535, VALOR_FUERA_DE_RANGO, 16, 3);
            }
            salida = codifica_indexado(x, d, tamano_variable(w, static_cast<std::uint8_t>(tamano_indexado(x.tipo, d))));
            return true;
        case tipo_indexado::RELATIVO_PC: {
            w.depende = w.variable = true;  // cuenta desde la direccion de la linea
            // El desplazamiento cuenta desde la instruccion siguiente, cuyo
            // lugar depende del tamano que se elija: el menor en que cabe.
            // Sin valor aun, la forma mas corta.
            int t = 1;
            std::int64_t rel = 0;
            for (; v.conocido && t <= 3; ++t) {
                rel = static_cast<std::int64_t>(d) - (static_cast<std::int64_t>(w.l.direccion) + antes + t);
                if (t == 3 || tamano_indexado(tipo_indexado::DESPLAZAMIENTO, static_cast<std::int32_t>(rel)) <= t) break;
            }
            t = tamano_variable(w, static_cast<std::uint8_t>(t));
            operando_indexado pc = x;
            pc.tipo = tipo_indexado::DESPLAZAMIENTO;
            pc.base = registro_cpu::PC;
            if (!v.conocido) {
                // Sin valor, sin falta de rango: con el 0 provisional el
                // desplazamiento no cabria y la linea ocuparia en esta medida
                // la forma de 16 bits en vez de la de su tamano.
                salida = codifica_indexado(pc, 0, t);
                return true;
            }
            rel = static_cast<std::int64_t>(d) - (static_cast<std::int64_t>(w.l.direccion) + antes + t);
            if (!cabe(rel, -32768, 32767)) {
                w.falla(VALOR_FUERA_DE_RANGO, o.columna, {}, rel, 16);
                salida = codifica_indexado(x, 0, 3);
                return true;
            }
            salida = codifica_indexado(pc, static_cast<std::int32_t>(rel), t);
            return true;
        }
    }
    return false;
}

// mide_memoria: un operando de direccion (directo o extendido, segun las
// celdas de la fila y el valor) o indexado. false con una falta que no es
// de rango.
bool mide_memoria(trabajo& w, const fila_cpu12& f, const operando& o, int antes, memoria_medida& m,
                  bool solo_extendido = false) {
    if (o.tipo == tipo_operando::INDEXADO) {
        if (!f.celda[COL_IDX]) return no_permitido(w), false;
        m.columna = COL_IDX;
        return mide_indexado(w, f, o, antes, m.bytes);
    }
    if (o.tipo != tipo_operando::DIRECCION) return no_permitido(w), false;
    // MOVB y MOVW tienen siempre extendido y nunca directo.
    const bool dir = !solo_extendido && f.celda[COL_DIR].has_value();
    const bool ext = solo_extendido || f.celda[COL_EXT].has_value();
    if (!dir && !ext) return no_permitido(w), false;
    if (sin_valor(w, o.valor, o.columna)) return false;
    const std::int32_t v = o.valor.numero;
    int bytes = 2;
    if (!o.valor.conocido) {
        // Sin valor aun, la forma mas corta (como en el indexado).
        bytes = dir && ext ? tamano_variable(w, 1) : dir ? 1 : 2;
    } else if (!cabe(v, 0, 65535)) {
        w.falla(DIRECCION_FUERA_DE_RANGO, o.columna, {}, v);
        if (dir && ext) tamano_variable(w, 2);
        bytes = ext ? 2 : 1;
    } else if (dir && ext) {
        bytes = tamano_variable(w, cabe(v, 0, 255) ? 1 : 2);
    } else {
        bytes = dir ? 1 : 2;
    }
    m.columna = bytes == 1 ? COL_DIR : COL_EXT;
    m.bytes = {};
    if (bytes == 2) m.bytes.byte[m.bytes.cuantos++] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> 8);
    m.bytes.byte[m.bytes.cuantos++] = static_cast<std::uint8_t>(v);
    return true;
}

// valor_inmediato: el valor de un #e o de un e donde va un numero (mascara,
// pagina, trap), comprobado en [min, max]. false con una falta que no es de
// rango; con una de rango el valor queda en 0.
bool valor_numero(trabajo& w, const operando& o, std::int64_t min, std::int64_t max, int bits,
                  std::int32_t& v, bool admite_inmediato = true, bool admite_direccion = true) {
    const bool ok = (o.tipo == tipo_operando::INMEDIATO && admite_inmediato) ||
                    (o.tipo == tipo_operando::DIRECCION && admite_direccion);
    if (!ok) return no_permitido(w), false;
    if (sin_valor(w, o.valor, o.columna)) return false;
    v = o.valor.numero;
    if (!cabe(v, min, max)) {
        w.falla(VALOR_FUERA_DE_RANGO, o.columna, {}, v, bits);
        v = 0;
    }
    return true;
}

// relativo: el desplazamiento de un destino medido desde fin (la direccion
// que sigue a la instruccion), comprobado en los bits dados. false con una
// falta que no es de rango.
bool relativo(trabajo& w, const operando& o, std::int64_t fin, int bits, std::int32_t& rel) {
    if (o.tipo != tipo_operando::DIRECCION) return no_permitido(w), false;
    if (sin_valor(w, o.valor, o.columna)) return false;
    const std::int64_t d = static_cast<std::int64_t>(o.valor.numero) - fin;
    const std::int64_t lim = std::int64_t{1} << (bits - 1);
    if (!cabe(d, -lim, lim - 1)) {
        w.falla(SALTO_FUERA_DE_RANGO, o.columna, {}, d, bits);
        rel = 0;
        return true;
    }
    rel = static_cast<std::int32_t>(d);
    return true;
}

// ---------------------------------------------------------------------------
// Cada esquema.

codigo_operacion unica_celda(const fila_cpu12& f) {
    for (const auto& c : f.celda)
        if (c) return *c;
    return {};
}

bool general(trabajo& w, const fila_cpu12& f, const operando& o, bytes_instruccion& b) {
    if (o.tipo == tipo_operando::INMEDIATO) {
        if (!f.celda[COL_INM]) return no_permitido(w), false;
        std::int32_t v = 0;
        const bool w16 = f.inmediato_16;
        if (!valor_numero(w, o, w16 ? -32768 : -128, w16 ? 65535 : 255, w16 ? 16 : 8, v)) return false;
        b.pon_codigo(*f.celda[COL_INM]);
        if (w16) b.pon16(static_cast<std::uint32_t>(v));
        else b.pon(static_cast<std::uint32_t>(v));
        return true;
    }
    const int antes = f.celda[COL_IDX] ? f.celda[COL_IDX]->bytes : 1;
    memoria_medida m;
    if (!mide_memoria(w, f, o, antes, m)) return false;
    b.pon_codigo(*f.celda[static_cast<std::size_t>(m.columna)]);
    b.pon_indexado(m.bytes);
    return true;
}

// escrito: el texto de un operando tal como se escribio, hasta la coma que
// lo sigue.
std::string_view escrito(const trabajo& w, const operando& o) {
    const std::string_view t = w.operando().substr(static_cast<std::size_t>(o.columna - w.col_operando));
    return t.substr(0, t.find(','));
}

// registro_no_valido: la falta de un registro que no es de la clase que la
// instruccion admite (PC en TFR, CCR en DBNE...).
void registro_no_valido(trabajo& w, const operando& o) { w.falla(REGISTRO_NO_VALIDO, o.columna, escrito(w, o)); }

bool bucle(trabajo& w, const fila_cpu12& f, const lista_operandos& lista, bytes_instruccion& b) {
    const registro_cpu r = lista.op[0].registro;
    if (r == registro_cpu::CCR || r == registro_cpu::PC) return registro_no_valido(w, lista.op[0]), false;
    std::int32_t rel = 0;
    if (!relativo(w, lista.op[1], static_cast<std::int64_t>(w.l.direccion) + 3, 9, rel)) return false;
    const auto x = codifica_bucle(static_cast<primitiva_bucle>(f.dato >> 5), r, rel);
    b.pon(x[0]);
    b.codigo = 1;
    b.pon(x[1]);
    b.pon(x[2]);
    return true;
}

bool de_transferencia(trabajo& w, const fila_cpu12& f, const lista_operandos& lista, bytes_instruccion& b) {
    const registro_cpu a = lista.op[0].registro, z = lista.op[1].registro;
    for (const operando& o : {lista.op[0], lista.op[1]})
        if (o.registro == registro_cpu::PC) return registro_no_valido(w, o), false;
    if (f.forma == esquema::EXTENSION) {
        const bool de = a == registro_cpu::A || a == registro_cpu::B || a == registro_cpu::CCR;
        const bool a16 = z == registro_cpu::D || z == registro_cpu::X || z == registro_cpu::Y || z == registro_cpu::SP;
        if (!de || !a16) {
            w.falla(PAREJA_NO_VALIDA, w.col_operando, w.operando());
            return false;
        }
    }
    const transferencia t = f.forma == esquema::EXTENSION ? transferencia::SEX
                            : f.dato != 0                 ? transferencia::EXG
                                                          : transferencia::TFR;
    const auto x = codifica_transferencia(t, a, z);
    b.pon(x[0]);
    b.codigo = 1;
    b.pon(x[1]);
    return true;
}

bool bits(trabajo& w, const fila_cpu12& f, const lista_operandos& lista, bytes_instruccion& b) {
    memoria_medida m;
    const int antes = 1;
    if (!mide_memoria(w, f, lista.op[0], antes, m)) return false;
    std::int32_t mascara = 0;
    if (!valor_numero(w, lista.op[1], -128, 255, 8, mascara)) return false;
    b.pon_codigo(*f.celda[static_cast<std::size_t>(m.columna)]);
    b.pon_indexado(m.bytes);
    b.pon(static_cast<std::uint32_t>(mascara));
    if (f.forma == esquema::BITS_RAMA) {
        const std::int64_t fin = static_cast<std::int64_t>(w.l.direccion) + b.n + 1;
        std::int32_t rel = 0;
        if (!relativo(w, lista.op[2], fin, 8, rel)) return false;
        b.pon(static_cast<std::uint32_t>(rel));
    }
    return true;
}

// Los seis codigos de MOVB y MOVW por las formas de origen y destino,
// desplazados del primero (18 08 / 18 00): inmediato, extendido e indexado
// de origen por extendido e indexado de destino.
constexpr std::uint8_t desplazamiento_mover(bool origen_inm, bool origen_ext, bool destino_ext) {
    if (origen_inm) return destino_ext ? 3 : 0;
    if (origen_ext) return destino_ext ? 4 : 1;
    return destino_ext ? 5 : 2;
}
static_assert(desplazamiento_mover(true, false, true) == 3 && desplazamiento_mover(false, false, false) == 2);

bool mover(trabajo& w, const fila_cpu12& f, const lista_operandos& lista, bytes_instruccion& b) {
    const operando& o = lista.op[0];
    const operando& d = lista.op[1];
    if (d.tipo != tipo_operando::DIRECCION && d.tipo != tipo_operando::INDEXADO) return no_permitido(w), false;
    const bool w16 = f.inmediato_16;
    std::int32_t inm = 0;
    memoria_medida mo, md;
    const bool origen_inm = o.tipo == tipo_operando::INMEDIATO;
    if (origen_inm) {
        if (!valor_numero(w, o, w16 ? -32768 : -128, w16 ? 65535 : 255, w16 ? 16 : 8, inm, true, false)) return false;
    } else if (!mide_memoria(w, f, o, 2, mo, true)) {
        return false;
    }
    if (!mide_memoria(w, f, d, 2, md, true)) return false;
    const bool origen_ext = !origen_inm && mo.columna == COL_EXT;
    const bool destino_ext = md.columna == COL_EXT;
    const codigo_operacion base = *f.celda[COL_IDX];
    b.pon_codigo({static_cast<std::uint16_t>(base.valor + desplazamiento_mover(origen_inm, origen_ext, destino_ext)), 2});
    // El post-byte de un destino indexado va delante de un origen inmediato o
    // extendido; en los demas casos el origen va primero.
    const bool destino_primero = !destino_ext && (origen_inm || origen_ext);
    if (destino_primero) b.pon_indexado(md.bytes);
    if (origen_inm) {
        if (w16) b.pon16(static_cast<std::uint32_t>(inm));
        else b.pon(static_cast<std::uint32_t>(inm));
    } else {
        b.pon_indexado(mo.bytes);
    }
    if (!destino_primero) b.pon_indexado(md.bytes);
    return true;
}

bool llamada(trabajo& w, const fila_cpu12& f, const lista_operandos& lista, bytes_instruccion& b) {
    const operando& o = lista.op[0];
    const bool indirecto = o.tipo == tipo_operando::INDEXADO &&
                           (o.indexado.tipo == tipo_indexado::INDIRECTO || o.indexado.tipo == tipo_indexado::INDIRECTO_D);
    if (indirecto && lista.cuantos != 1) {
        w.falla(SOBRAN_OPERANDOS, w.col_operando, f.mnemonico, 1);
        return false;
    }
    if (!indirecto && lista.cuantos != 2) {
        w.falla(FALTAN_OPERANDOS, w.col_operando, f.mnemonico, 2);
        return false;
    }
    memoria_medida m;
    if (!mide_memoria(w, f, o, 1, m)) return false;
    std::int32_t pagina = 0;
    if (!indirecto && !valor_numero(w, lista.op[1], 0, 255, 8, pagina)) return false;
    b.pon_codigo(*f.celda[static_cast<std::size_t>(m.columna)]);
    b.pon_indexado(m.bytes);
    if (!indirecto) b.pon(static_cast<std::uint32_t>(pagina));
    return true;
}

bool trampa(trabajo& w, const fila_cpu12& f, const operando& o, bytes_instruccion& b) {
    if (o.tipo != tipo_operando::INMEDIATO && o.tipo != tipo_operando::DIRECCION) return no_permitido(w), false;
    if (sin_valor(w, o.valor, o.columna)) return false;
    const std::int32_t n = o.valor.numero;
    b.pon_codigo(unica_celda(f));
    if (!cabe(n, 0x30, 0x39) && !cabe(n, 0x40, 0xFF)) {
        w.falla(TRAP_NO_VALIDO, o.columna, {}, n);
        b.pon(0);
        return true;
    }
    b.pon(static_cast<std::uint32_t>(n));
    return true;
}

bool rama(trabajo& w, const fila_cpu12& f, const operando& o, bytes_instruccion& b) {
    const codigo_operacion c = *f.celda[COL_REL];
    const bool larga = c.bytes == 2;
    const int tamano = c.bytes + (larga ? 2 : 1);
    std::int32_t rel = 0;
    if (!relativo(w, o, static_cast<std::int64_t>(w.l.direccion) + tamano, larga ? 16 : 8, rel)) return false;
    b.pon_codigo(c);
    if (larga) b.pon16(static_cast<std::uint32_t>(rel));
    else b.pon(static_cast<std::uint32_t>(rel));
    return true;
}

// instruccion: lee, mide y codifica una linea de instruccion.
void instruccion(trabajo& w, id_cpu12 id) {
    const fila_cpu12& f = fila_de(id);
    w.l.clase = clase_linea::INSTRUCCION;
    lista_operandos& lista = w.e.operandos;
    lista.cuantos = 0;
    if (!lee_lista(w, f, lista)) return;
    bytes_instruccion b;
    bool ok = true;
    switch (f.forma) {
        case esquema::INHERENTE: b.pon_codigo(unica_celda(f)); break;
        case esquema::GENERAL: ok = general(w, f, lista.op[0], b); break;
        case esquema::RAMA: ok = rama(w, f, lista.op[0], b); break;
        case esquema::BUCLE: ok = bucle(w, f, lista, b); break;
        case esquema::TRANSFERENCIA: case esquema::EXTENSION: ok = de_transferencia(w, f, lista, b); break;
        case esquema::BITS: case esquema::BITS_RAMA: ok = bits(w, f, lista, b); break;
        case esquema::MOVER: ok = mover(w, f, lista, b); break;
        case esquema::LLAMADA: ok = llamada(w, f, lista, b); break;
        case esquema::TRAMPA: ok = trampa(w, f, lista.op[0], b); break;
    }
    if (!ok) return;
    w.l.tamano = b.n;
    w.l.bytes_codigo = b.codigo;
    if (w.e.codifica) b.copia_en(w.l.bytes);
}

// ---------------------------------------------------------------------------
// Directivas.

// expresion_de: el valor de una expresion que ocupa todo el texto. false con
// una falta.
bool expresion_entera(trabajo& w, std::string_view t, std::uint16_t col, bool solo_antes, valor_operando_t& v) {
    const contexto_expresion c = contexto(w.e, w.l.direccion, solo_antes);
    const resultado_expresion r = evalua_expresion(t, 0, c);
    if (r.variable) w.depende = true;
    if (r.variable && r.error) w.variable = true;
    if (r.error) {
        diagnostico d = r.falla;
        d.columna = static_cast<std::uint16_t>(d.columna + col);
        w.falla(d);
        return false;
    }
    if (r.fin != t.size()) {
        w.falla(OPERANDO_NO_VALIDO, col, t);
        return false;
    }
    v = {r.valor, r.conocido, r.desconocido};
    return true;
}

// valor_anterior: el valor de ORG, EQU o DS, que solo pueden nombrar
// simbolos de lineas anteriores. false con una falta.
bool valor_anterior(trabajo& w, std::int32_t& v) {
    if (!w.c.operando) {
        w.falla(FALTA_EL_OPERANDO, w.c.token->columna);
        return false;
    }
    valor_operando_t x;
    if (!expresion_entera(w, w.operando(), w.col_operando, true, x)) return false;
    if (!x.conocido) {
        const simbolo* s = w.e.simbolos.busca(x.sin_valor);
        w.falla(s ? NOMBRE_NO_DEFINIDO_ANTES : ETIQUETA_NO_DEFINIDA, w.col_operando, x.sin_valor);
        return false;
    }
    v = x.numero;
    return true;
}

// es_texto: si el elemento es un texto entre comillas de mas de un caracter
// (o vacio), que en DC.B y FCC da sus bytes.
bool es_texto(std::string_view t) {
    if (t.size() < 2 || (t[0] != '"' && t[0] != '\'') || t.back() != t[0]) return false;
    if (t.size() == 3) return false;  // un caracter: un valor
    return t.substr(1, t.size() - 2).find(t[0]) == std::string_view::npos;
}

// fin_de_elemento: donde acaba el elemento de una lista de DC que empieza en
// i: en la primera coma fuera de comillas y parentesis.
std::size_t fin_de_elemento(std::string_view t, std::size_t i) {
    int nivel = 0;
    while (i < t.size()) {
        const char c = t[i];
        if (c == '\'' || c == '"') {
            const std::size_t j = t.find(c, i + 1);
            i = j == std::string_view::npos ? t.size() : j + 1;
            continue;
        }
        if (c == '(') ++nivel;
        if (c == ')') --nivel;
        if (c == ',' && nivel <= 0) break;
        ++i;
    }
    return i;
}

// datos: DC.B, DC.W y FCC: una lista de valores (y textos en los de bytes).
void datos(trabajo& w, bool palabras) {
    w.l.clase = clase_linea::DATOS;
    if (!w.c.operando) {
        w.falla(FALTA_EL_OPERANDO, w.c.token->columna);
        return;
    }
    const std::string_view t = w.operando();
    std::uint32_t tamano = 0;
    bool ok = true;
    for (std::size_t i = 0;;) {
        const std::size_t f = fin_de_elemento(t, i);
        const std::string_view el = t.substr(i, f - i);
        const std::uint16_t col = static_cast<std::uint16_t>(w.col_operando + i);
        if (!palabras && es_texto(el)) {
            if (w.e.codifica) w.l.bytes.anade(el.substr(1, el.size() - 2));
            tamano += static_cast<std::uint32_t>(el.size() - 2);
        } else {
            tamano += palabras ? 2 : 1;
            valor_operando_t v;
            if (el.empty()) {
                w.falla(OPERANDO_NO_VALIDO, w.col_operando, t);
                ok = false;
            } else if (!expresion_entera(w, el, col, false, v) || sin_valor(w, v, col)) {
                ok = false;
            } else if (!cabe(v.numero, palabras ? -32768 : -128, palabras ? 65535 : 255)) {
                w.falla(VALOR_FUERA_DE_RANGO, col, {}, v.numero, palabras ? 16 : 8);
            } else {
                const std::uint32_t x = static_cast<std::uint32_t>(v.numero);
                if (w.e.codifica && palabras) w.l.bytes.push_back(static_cast<std::uint8_t>(x >> 8));
                if (w.e.codifica) w.l.bytes.push_back(static_cast<std::uint8_t>(x));
            }
        }
        if (f >= t.size()) break;
        i = f + 1;
        if (i >= t.size()) {
            w.falla(OPERANDO_NO_VALIDO, w.col_operando, t);
            ok = false;
            break;
        }
    }
    if (ok) w.l.tamano = tamano;
}

void de_directiva(trabajo& w, directiva_cpu12 d) {
    w.l.clase = clase_linea::DIRECTIVA;
    std::int32_t v = 0;
    switch (d) {
        case directiva_cpu12::TITLE:
            if (!w.c.operando) w.falla(FALTA_EL_OPERANDO, w.c.token->columna);
            return;
        case directiva_cpu12::END:
            w.e.fin = true;
            return;
        case directiva_cpu12::ORG:
            w.variable = true;  // pone el contador: las medidas lo necesitan
            if (!valor_anterior(w, v)) return;
            if (!cabe(v, 0, 65535)) return w.falla(DIRECCION_FUERA_DE_RANGO, w.col_operando, {}, v);
            w.e.con_loc = v;
            w.l.direccion = v;
            return;
        case directiva_cpu12::EQU: return;  // lo trata analiza_linea_cpu12, con su etiqueta
        case directiva_cpu12::DS_B: case directiva_cpu12::DS_W:
            if (!valor_anterior(w, v)) return;
            if (w.depende) w.variable = true;  // reserva lo que vale un nombre
            if (!cabe(v, 0, 65535)) return w.falla(VALOR_FUERA_DE_RANGO, w.col_operando, {}, v, 16);
            w.l.tamano = static_cast<std::uint32_t>(v) * (d == directiva_cpu12::DS_W ? 2u : 1u);
            return;
        case directiva_cpu12::DC_B: case directiva_cpu12::FCC: return datos(w, false);
        case directiva_cpu12::DC_W: return datos(w, true);
        case directiva_cpu12::INCLUDE: {
            w.l.clase = clase_linea::INCLUSION;
            if (!w.c.operando) return w.falla(FALTA_EL_OPERANDO, w.c.token->columna);
            const std::string_view t = w.operando();
            // Un nombre entre comillas, y no vacio.
            if (t.size() < 3 || (t[0] != '"' && t[0] != '\'') || t.back() != t[0])
                return w.falla(OPERANDO_NO_VALIDO, w.col_operando, t);
            return;
        }
    }
}

// ---------------------------------------------------------------------------
// Etiquetas.

// es_nombre: una letra o "_", y luego letras, cifras o "_".
bool es_nombre(std::string_view t) {
    const auto letra = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
    if (t.empty() || !letra(t[0])) return false;
    return std::all_of(t.begin() + 1, t.end(), [&](char c) { return letra(c) || (c >= '0' && c <= '9'); });
}

// define_etiqueta: la etiqueta de la linea con su valor. false si no es un
// nombre o ya la definio otra linea (la falta queda en la linea).
bool define_etiqueta(trabajo& w, std::int32_t valor) {
    w.variable = true;
    const campo_cpu12& c = *w.c.etiqueta;
    if (!es_nombre(c.texto)) {
        w.falla(ETIQUETA_NO_VALIDA, c.columna, c.texto);
        return false;
    }
    bool cambio = false;
    if (!w.e.simbolos.define(c.texto, valor, w.e.orden, w.e.archivo, w.e.linea, cambio)) {
        const simbolo* s = w.e.simbolos.busca(c.texto);
        diagnostico d;
        d.tipo = ETIQUETA_REPETIDA;
        d.columna = c.columna;
        d.texto = c.texto;
        d.texto2 = s->origen.archivo;
        d.numero = s->origen.linea;
        w.falla(d);
        return false;
    }
    if (cambio) w.e.cambio_simbolo = true;
    return true;
}

}  // namespace

void empieza_pasada(estado_cpu12& e, bool primera) {
    e.siguiente_tamano = 0;
    e.con_loc = 0;
    e.orden = 0;
    e.primera = primera;
    e.crecio = false;
    e.cambio_simbolo = false;
    e.nombre_sin_valor = false;
    e.holgura = false;
    e.fin = false;
}

std::string_view nombre_inclusion(const campos_cpu12& c) {
    const std::string_view t = c.operando->texto;
    return t.substr(1, t.size() - 2);
}

bool analiza_linea_cpu12(estado_cpu12& e, linea_legible texto, campos_cpu12& campos, linea_cpu12& l) {
    ++e.orden;
    divide_linea_cpu12(texto, campos);
    l.direccion = e.con_loc;
    l.clase = clase_linea::NADA;
    l.bytes_codigo = 0;
    l.bytes.clear();
    l.faltas.clear();
    l.tamano = 0;
    trabajo w{e, campos, l};
    const campos_cpu12& c = campos;
    if (c.operando) w.col_operando = c.operando->columna;
    std::optional<id_cpu12> id;
    std::optional<directiva_cpu12> d;
    if (c.token) {
        id = c.palabra_token.id();
        d = c.palabra_token.dir();
        if (!id && !d) w.falla(INSTRUCCION_NO_VALIDA, c.token->columna, c.token->texto);
    }
    if (d == directiva_cpu12::EQU && !c.resto) {
        // La etiqueta de un EQU toma el valor de su expresion.
        std::int32_t v = 0;
        const bool hay_valor = valor_anterior(w, v);
        if (!c.etiqueta) w.falla(EQU_SIN_ETIQUETA, c.token->columna);
        else if (hay_valor) define_etiqueta(w, v);
        l.clase = clase_linea::DIRECTIVA;
    } else {
        // Con texto tras el operando la linea no se ensambla (solo END
        // termina igual la pasada).
        if (d == directiva_cpu12::END) e.fin = true;
        if (d && !c.resto) de_directiva(w, *d);
        // La etiqueta de un ORG toma el origen nuevo; las demas, la direccion
        // de su linea.
        if (c.etiqueta && d != directiva_cpu12::EQU) define_etiqueta(w, l.direccion);
        if (id && !c.resto) instruccion(w, *id);
    }
    if (c.resto) w.falla(TEXTO_TRAS_EL_OPERANDO, c.resto->columna, c.resto->texto);
    if (!w.sin_faltas()) {
        l.bytes.clear();
        if (!w.solo_de_rango()) l.tamano = 0;
        std::stable_sort(l.faltas.begin(), l.faltas.end(),
                         [](const diagnostico& a, const diagnostico& b) { return a.columna < b.columna; });
    }
    e.con_loc = static_cast<std::int32_t>(static_cast<std::uint32_t>(e.con_loc) + l.tamano);
    return w.variable;
}

}  // namespace hc12
