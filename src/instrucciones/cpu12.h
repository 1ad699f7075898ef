// Vocabulario del lenguaje completo del CPU12 (--cpu12): una fila por
// mnemonica con la forma de sus operandos y los codigos de operacion de cada
// modo. Las 200 mnemonicas del lenguaje por omision toman sus codigos de su
// tabla (tablas.h); las siete que ese lenguaje no tiene van aqui. Todo es
// constante de compilacion.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "instrucciones/tablas.h"

namespace hc12 {

// Como se escriben los operandos de una mnemonica, y por tanto como se leen
// y se codifican. La fila lo dice; la regla de cada esquema esta en
// pasos/cpu12.cpp.
enum class esquema : std::uint8_t {
    INHERENTE,       // sin operando: el codigo de operacion es la instruccion
    GENERAL,         // uno: #inmediato, direccion o indexado, segun sus columnas
    RAMA,            // un destino, desplazamiento de 8 bits (16 en las largas)
    BUCLE,           // registro,destino: DBEQ DBNE TBEQ TBNE IBEQ IBNE
    TRANSFERENCIA,   // registro,registro: TFR EXG
    EXTENSION,       // registro,registro de A B CCR a D X Y SP: SEX
    BITS,            // operando,#mascara: BSET BCLR
    BITS_RAMA,       // operando,#mascara,destino: BRSET BRCLR
    MOVER,           // origen,destino: MOVB MOVW
    LLAMADA,         // direccion,pagina o indexado,pagina o [D,r] o [e,r]: CALL
    TRAMPA,          // #n: TRAP
};

// Restricciones de una fila sobre sus formas indexadas.
enum restriccion_indexado : std::uint8_t {
    INDEXADO_CUALQUIERA = 0,
    SIN_INDIRECTO = 1u << 0,   // LEAS LEAX LEAY, BSET BCLR BRSET BRCLR
    SOLO_CORTO = 1u << 1,      // MOVB MOVW TBL ETBL: 5 bits, acumulador o auto
};

struct fila_cpu12 {
    std::string_view mnemonico;  // en mayusculas
    esquema forma = esquema::INHERENTE;
    // Las celdas de las columnas COL_INM .. COL_REL; sin valor, el modo no
    // esta permitido. En INHERENTE la instruccion es la unica celda.
    std::array<std::optional<codigo_operacion>, NUM_COLUMNAS> celda{};
    bool inmediato_16 = false;  // inmediato de dos bytes (LDD, MOVW...)
    std::uint8_t restricciones = INDEXADO_CUALQUIERA;
    std::uint8_t dato = 0;  // BUCLE: los bits 7-5 del byte de bucle; TRANSFERENCIA: 0x80 en EXG
};

namespace detalle_cpu12 {

constexpr fila_cpu12 sola(std::string_view m, esquema e, int col, std::uint16_t c, bool inm16 = false,
                          std::uint8_t r = INDEXADO_CUALQUIERA) {
    fila_cpu12 f{m, e, {}, inm16, r, 0};
    f.celda[static_cast<std::size_t>(col)] = codigo_de_celda(c);
    return f;
}

// Las mnemonicas del CPU12 que la tabla del lenguaje por omision no tiene.
// MOVB y MOVW llevan en su celda indexada el primero de sus seis codigos
// (18 08 / 18 00), que pasos/cpu12.cpp completa segun las formas.
inline constexpr std::array<fila_cpu12, 7> propias = {{
    sola("EMACS", esquema::GENERAL, COL_EXT, 0x1812),
    sola("MEM", esquema::INHERENTE, COL_INH, 0x01),
    sola("MOVB", esquema::MOVER, COL_IDX, 0x1808, false, SOLO_CORTO),
    sola("MOVW", esquema::MOVER, COL_IDX, 0x1800, true, SOLO_CORTO),
    sola("REV", esquema::INHERENTE, COL_INH, 0x183A),
    sola("REVW", esquema::INHERENTE, COL_INH, 0x183B),
    sola("WAV", esquema::INHERENTE, COL_INH, 0x183C),
}};

// esquema_de: la forma de los operandos de una fila de la tabla comun, por
// sus grupos y, para las que tienen forma propia, por su nombre.
constexpr esquema esquema_de(int i) {
    const std::string_view m = tabins[i];
    if (es_del_grupo(i, GRUPO_BUCLE)) return esquema::BUCLE;
    if (m == "TFR" || m == "EXG") return esquema::TRANSFERENCIA;
    if (m == "SEX") return esquema::EXTENSION;
    if (m == "TRAP") return esquema::TRAMPA;
    if (m == "BSET" || m == "BCLR") return esquema::BITS;
    if (m == "BRSET" || m == "BRCLR") return esquema::BITS_RAMA;
    if (m == "CALL") return esquema::LLAMADA;
    if (celda_usable(i, COL_REL)) return esquema::RAMA;
    // CLC..SEV (un ANDCC u ORCC con su mascara) y ABX ABY DES INS (un LEA con
    // su post-byte) tienen ya la instruccion entera en su celda.
    if (es_del_grupo(i, GRUPO_INM_IMPLICITO) || es_del_grupo(i, GRUPO_IDX_IMPLICITO))
        return esquema::INHERENTE;
    if (celda_usable(i, COL_INH)) return esquema::INHERENTE;
    return esquema::GENERAL;
}

// byte_de_bucle: los bits 7-5 del byte de una primitiva de bucle.
constexpr std::uint8_t byte_de_bucle(std::string_view m) {
    constexpr std::array<std::string_view, 6> orden = {"DBEQ", "DBNE", "TBEQ", "TBNE", "IBEQ", "IBNE"};
    for (std::size_t k = 0; k < orden.size(); ++k)
        if (orden[k] == m) return static_cast<std::uint8_t>(k << 5);
    return 0;
}

constexpr fila_cpu12 de_la_tabla(int i) {
    fila_cpu12 f;
    f.mnemonico = tabins[i];
    f.forma = esquema_de(i);
    for (int col = COL_INM; col <= COL_REL; ++col) f.celda[static_cast<std::size_t>(col)] = codigo_de_celda(cod_maq[i][col]);
    f.inmediato_16 = es_del_grupo(i, GRUPO_INM16);
    const std::string_view m = f.mnemonico;
    if (m == "LEAS" || m == "LEAX" || m == "LEAY" || f.forma == esquema::BITS || f.forma == esquema::BITS_RAMA)
        f.restricciones = SIN_INDIRECTO;
    if (m == "TBL" || m == "ETBL") f.restricciones = SOLO_CORTO;
    if (f.forma == esquema::BUCLE) f.dato = byte_de_bucle(m);
    if (m == "EXG") f.dato = 0x80;
    return f;
}

inline constexpr std::size_t NUM_FILAS = NUM_INSTRUCCIONES + propias.size();

// Todas las filas, en orden ASCII de su mnemonica, para buscarlas por
// biseccion.
inline constexpr std::array<fila_cpu12, NUM_FILAS> filas = [] {
    std::array<fila_cpu12, NUM_FILAS> t{};
    std::size_t n = 0;
    for (int i = 0; i < NUM_INSTRUCCIONES; ++i) t[n++] = de_la_tabla(i);
    for (const fila_cpu12& f : propias) t[n++] = f;
    std::sort(t.begin(), t.end(),
              [](const fila_cpu12& a, const fila_cpu12& b) { return a.mnemonico < b.mnemonico; });
    return t;
}();

constexpr bool en_orden_y_sin_repetir() {
    for (std::size_t i = 1; i < filas.size(); ++i)
        if (!(filas[i - 1].mnemonico < filas[i].mnemonico)) return false;
    return true;
}
static_assert(en_orden_y_sin_repetir());

}  // namespace detalle_cpu12

// La identidad de una fila del CPU12: su puesto en la tabla.
struct id_cpu12 {
    std::uint16_t puesto = 0;
    friend constexpr bool operator==(id_cpu12, id_cpu12) = default;
};

constexpr const fila_cpu12& fila_de(id_cpu12 id) { return detalle_cpu12::filas[id.puesto]; }

// Directivas del lenguaje completo: las del lenguaje por omision y sus
// nombres de Motorola.
enum class directiva_cpu12 : std::uint8_t { TITLE, ORG, EQU, DC_B, DC_W, DS_B, DS_W, FCC, END, INCLUDE };

struct nombre_directiva {
    std::string_view nombre;
    directiva_cpu12 d;
};
inline constexpr std::array<nombre_directiva, 16> directivas_cpu12 = {{
    {"TITLE", directiva_cpu12::TITLE}, {"ORG", directiva_cpu12::ORG},   {"EQU", directiva_cpu12::EQU},
    {"DC.B", directiva_cpu12::DC_B},   {"FCB", directiva_cpu12::DC_B},  {"DB", directiva_cpu12::DC_B},
    {"DC.W", directiva_cpu12::DC_W},   {"FDB", directiva_cpu12::DC_W},  {"DW", directiva_cpu12::DC_W},
    {"DS.B", directiva_cpu12::DS_B},   {"RMB", directiva_cpu12::DS_B},  {"DS", directiva_cpu12::DS_B},
    {"DS.W", directiva_cpu12::DS_W},   {"FCC", directiva_cpu12::FCC},   {"END", directiva_cpu12::END},
    {"INCLUDE", directiva_cpu12::INCLUDE},
}};

namespace detalle_cpu12 {
// mayusculas_de_ocho: ocho bytes con cada minuscula de la a a la z pasada a
// mayuscula, todos a la vez: a cada byte de 7 bits se le suma lo que lleva su
// bit alto a 1 desde la "a" y desde pasada la "z"; los que estan entre las
// dos y tenian el bit alto a 0 pierden su 0x20.
inline std::uint64_t mayusculas_de_ocho(std::uint64_t x) {
    constexpr std::uint64_t unos = 0x0101010101010101ull;
    const std::uint64_t siete = x & (0x7F * unos);
    const std::uint64_t desde_a = siete + (0x80 - 'a') * unos;
    const std::uint64_t tras_z = siete + (0x80 - 'z' - 1) * unos;
    const std::uint64_t minuscula = desde_a & ~tras_z & ~x & (0x80 * unos);
    return x ^ (minuscula >> 2);
}

// clave_larga: un texto de 1 a 7 caracteres en un entero: sus caracteres en
// los bytes 0 a 6 y su largo en el 7, asi que textos distintos dan claves
// distintas (tambien con un byte 0 dentro). Un texto de 8 da 0, la clave de
// ningun nombre: ninguna mnemonica ni directiva tiene tantos caracteres.
constexpr std::uint64_t clave_larga(std::string_view t) {
    if (t.empty() || t.size() > 7) return 0;
    std::uint64_t k = static_cast<std::uint64_t>(t.size()) << 56;
    for (std::size_t i = 0; i < t.size(); ++i) k |= static_cast<std::uint64_t>(static_cast<unsigned char>(t[i])) << (8 * i);
    return k;
}
}  // namespace detalle_cpu12

inline constexpr std::size_t NUM_DIRECTIVAS_CPU12 = 10;
static_assert(static_cast<std::size_t>(directiva_cpu12::INCLUDE) + 1 == NUM_DIRECTIVAS_CPU12);

// Lo que es una palabra del lenguaje completo: una mnemonica (su fila), una
// directiva o ninguna, en un solo entero: el puesto de la fila, NUM_FILAS mas
// el codigo de la directiva, o NINGUNA. Cabe en un registro al devolverse;
// un optional de fila junto a uno de directiva se juntaba byte a byte en la
// pila, y quien lo leia esperaba a que se completara.
struct palabra_cpu12 {
    static constexpr std::uint16_t NINGUNA = 0xFFFF;
    std::uint16_t valor = NINGUNA;
    constexpr bool mnemonica() const { return valor < detalle_cpu12::NUM_FILAS; }
    constexpr bool directiva() const { return valor != NINGUNA && !mnemonica(); }
    constexpr bool clave() const { return valor != NINGUNA; }
    constexpr std::optional<id_cpu12> id() const {
        if (!mnemonica()) return std::nullopt;
        return id_cpu12{valor};
    }
    constexpr std::optional<directiva_cpu12> dir() const {
        if (!directiva()) return std::nullopt;
        return static_cast<directiva_cpu12>(valor - detalle_cpu12::NUM_FILAS);
    }
};
static_assert(detalle_cpu12::NUM_FILAS + NUM_DIRECTIVAS_CPU12 < palabra_cpu12::NINGUNA);

namespace detalle_cpu12 {
// Todas las palabras del lenguaje completo con lo que son: cada fila por su
// mnemonica y cada nombre de directiva.
struct palabra_y_valor {
    std::string_view nombre;
    std::uint16_t valor = palabra_cpu12::NINGUNA;
};
inline constexpr std::size_t NUM_PALABRAS = NUM_FILAS + directivas_cpu12.size();
inline constexpr std::array<palabra_y_valor, NUM_PALABRAS> palabras = [] {
    std::array<palabra_y_valor, NUM_PALABRAS> t{};
    std::size_t n = 0;
    for (std::size_t k = 0; k < NUM_FILAS; ++k) t[n++] = {filas[k].mnemonico, static_cast<std::uint16_t>(k)};
    for (const nombre_directiva& d : directivas_cpu12)
        t[n++] = {d.nombre, static_cast<std::uint16_t>(NUM_FILAS + static_cast<std::size_t>(d.d))};
    return t;
}();

// Tabla de dispersion de las palabras por su clave_larga en mayusculas: cubos
// de dos casillas, cada palabra en el cubo de su clave, con un multiplicador
// elegido al compilar para que ningun cubo reciba mas de dos. Asi una
// busqueda lee un cubo y compara sus dos claves, sin bucle de sondeo ni salto
// por lo que encuentre: una etiqueta (que no es nada) cuesta lo mismo que una
// mnemonica. Una casilla vacia lleva la clave 0, la de ningun texto de 1 a 7
// caracteres (su byte 7 es el largo).
inline constexpr std::size_t BITS_CUBO = 9;
inline constexpr std::size_t CUBOS = std::size_t{1} << BITS_CUBO;
constexpr std::size_t cubo(std::uint64_t k, std::uint64_t multiplicador) {
    return static_cast<std::size_t>((k * multiplicador) >> (64 - BITS_CUBO));
}

// Los candidatos a multiplicador salen de una serie (splitmix64) hasta el
// primero que deja cada cubo con dos palabras como mucho.
constexpr bool cabe_en_cubos(std::uint64_t multiplicador) {
    std::array<std::uint8_t, CUBOS> llenas{};
    for (const palabra_y_valor& p : palabras)
        if (++llenas[cubo(clave_larga(p.nombre), multiplicador)] > 2) return false;
    return true;
}
inline constexpr std::uint64_t MULTIPLICADOR = [] {
    std::uint64_t estado = 0;
    for (;;) {
        std::uint64_t z = (estado += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z = (z ^ (z >> 31)) | 1;
        if (cabe_en_cubos(z)) return z;
    }
}();

struct tabla_palabras {
    std::array<std::uint64_t, 2 * CUBOS> claves{};
    std::array<std::uint16_t, 2 * CUBOS> valores{};
};
inline constexpr tabla_palabras tabla = [] {
    tabla_palabras t;
    t.valores.fill(palabra_cpu12::NINGUNA);
    for (const palabra_y_valor& p : palabras) {
        const std::uint64_t k = clave_larga(p.nombre);
        std::size_t c = 2 * cubo(k, MULTIPLICADOR);
        if (t.claves[c] != 0) ++c;
        t.claves[c] = k;
        t.valores[c] = p.valor;
    }
    return t;
}();

// Cada palabra tiene una clave (de 1 a 7 caracteres) distinta de las demas, y
// la tabla la guarda en su cubo. Dos claves iguales irian al mismo cubo: basta
// con mirar que las dos casillas de cada uno no repiten clave (sin comparar
// todas las parejas, que pasaria del limite de pasos de algun compilador).
constexpr bool claves_distintas_y_en_su_cubo() {
    for (std::size_t c = 0; c < CUBOS; ++c)
        if (tabla.claves[2 * c] != 0 && tabla.claves[2 * c] == tabla.claves[2 * c + 1]) return false;
    for (std::size_t i = 0; i < palabras.size(); ++i) {
        const std::uint64_t k = clave_larga(palabras[i].nombre);
        if (k == 0) return false;
        const std::size_t c = 2 * cubo(k, MULTIPLICADOR);
        const std::size_t en = tabla.claves[c] == k ? c : c + 1;
        if (tabla.claves[en] != k || tabla.valores[en] != palabras[i].valor) return false;
    }
    return true;
}
static_assert(claves_distintas_y_en_su_cubo());

// La clave en mayusculas de la palabra de n bytes desde p, o 0 si no tiene
// de 1 a 7. Una palabra de una linea (legibles, 8 bytes al menos desde su
// principio) se lee y se pasa a mayusculas de una vez, sin saltos que
// dependan de su largo ni de sus letras; en tiempo de compilacion y en un
// texto cualquiera, byte a byte.
constexpr std::uint64_t clave_en_mayusculas(const char* p, std::size_t n, std::size_t legibles) {
    const bool cabe = n - 1 < 7;
    if (!std::is_constant_evaluated() && legibles >= 8 && std::endian::native == std::endian::little) {
        std::uint64_t x;
        std::memcpy(&x, p, sizeof x);
        // En memoria el byte i es el i-esimo menos significativo. El largo
        // que no cabe se descarta al final, sin salto: tambien las etiquetas
        // largas pasan por aqui, mezcladas con las mnemonicas.
        const std::uint64_t k = (mayusculas_de_ocho(x) & (~std::uint64_t{0} >> ((64 - 8 * n) & 63))) |
                                static_cast<std::uint64_t>(n) << 56;
        return k & (0 - static_cast<std::uint64_t>(cabe));
    }
    if (!cabe) return 0;
    std::uint64_t k = static_cast<std::uint64_t>(n) << 56;
    for (std::size_t i = 0; i < n; ++i) {
        const char c = p[i];
        const char m = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
        k |= static_cast<std::uint64_t>(static_cast<unsigned char>(m)) << (8 * i);
    }
    return k;
}

// busca_palabra: lo que es la palabra escrita en cualquier caso, con una
// lectura del cubo de su clave. Las dos casillas se leen y se comparan a la
// vez y su valor se elige con mascaras: un salto por la casilla en que esta
// (la primera, la segunda o ninguna, en una etiqueta) se predecia mal. Las
// claves son distintas, asi que coincide una casilla como mucho, salvo la
// clave 0 en un cubo vacio, cuyas dos casillas valen NINGUNA. El texto llega
// en escalares, que se pasan en registros: un texto_buscado (24 bytes) iria
// por la pila, y leerlo tras escribirlo por partes esperaba. Un texto de
// largo 0 o de mas de 7 da la clave 0, que no coincide con ninguna palabra.
constexpr palabra_cpu12 busca_palabra(const char* p, std::size_t n, std::size_t legibles) {
    const std::uint64_t k = clave_en_mayusculas(p, n, legibles);
    const std::size_t c = 2 * cubo(k, MULTIPLICADOR);
    const auto si = [](bool b) { return static_cast<std::uint16_t>(0 - static_cast<unsigned>(b)); };
    // Los valores, negados: donde no coincide ninguna queda 0, y negado, NINGUNA.
    const auto negado = [](std::uint16_t v) { return static_cast<std::uint16_t>(~v); };
    const std::uint16_t w = static_cast<std::uint16_t>((negado(tabla.valores[c]) & si(tabla.claves[c] == k)) |
                                                       (negado(tabla.valores[c + 1]) & si(tabla.claves[c + 1] == k)));
    return {negado(w)};
}
}  // namespace detalle_cpu12

constexpr palabra_cpu12 busca_palabra_cpu12(texto_buscado t) {
    return detalle_cpu12::busca_palabra(t.texto.data(), t.texto.size(), t.legibles);
}

// busca_cpu12: la fila de la mnemonica escrita en cualquier caso, o nada.
constexpr std::optional<id_cpu12> busca_cpu12(std::string_view texto) { return busca_palabra_cpu12(texto).id(); }

// busca_directiva_cpu12: la directiva del nombre escrito en cualquier caso.
constexpr std::optional<directiva_cpu12> busca_directiva_cpu12(std::string_view texto) {
    return busca_palabra_cpu12(texto).dir();
}

constexpr bool directivas_sin_mnemonica() {
    for (const nombre_directiva& d : directivas_cpu12)
        if (busca_cpu12(d.nombre)) return false;
    return true;
}
static_assert(directivas_sin_mnemonica());

// Cada palabra se encuentra a si misma, en mayusculas y en minusculas, y no
// con un caracter de mas (que ningun nombre lleva).
constexpr bool cada_palabra_se_encuentra() {
    for (const detalle_cpu12::palabra_y_valor& p : detalle_cpu12::palabras) {
        char minusculas[8] = {}, larga[8] = {};
        for (std::size_t i = 0; i < p.nombre.size(); ++i) {
            const char c = p.nombre[i];
            minusculas[i] = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
            larga[i] = c;
        }
        larga[p.nombre.size()] = '_';
        if (busca_palabra_cpu12(p.nombre).valor != p.valor) return false;
        if (busca_palabra_cpu12(std::string_view(minusculas, p.nombre.size())).valor != p.valor) return false;
        if (busca_palabra_cpu12(std::string_view(larga, p.nombre.size() + 1)).clave()) return false;
    }
    return true;
}
static_assert(cada_palabra_se_encuentra());
static_assert(!busca_palabra_cpu12("ETIQ").clave() && !busca_palabra_cpu12("BUCLE").clave() &&
              !busca_palabra_cpu12("DC.").clave() && !busca_palabra_cpu12("LDA").clave());

static_assert(busca_cpu12("ldaa") && fila_de(*busca_cpu12("LDAA")).celda[COL_INM]->valor == 0x86);
static_assert(fila_de(*busca_cpu12("movw")).forma == esquema::MOVER);
static_assert(fila_de(*busca_cpu12("DBNE")).dato == 0x20 && fila_de(*busca_cpu12("IBNE")).dato == 0xA0);
static_assert(fila_de(*busca_cpu12("CLC")).forma == esquema::INHERENTE);
static_assert(fila_de(*busca_cpu12("LBRA")).forma == esquema::RAMA);
static_assert(!busca_cpu12("LDAAX") && !busca_cpu12(""));
static_assert(busca_directiva_cpu12("fcb") == directiva_cpu12::DC_B && !busca_directiva_cpu12("LDAA"));
static_assert(busca_directiva_cpu12("Include") == directiva_cpu12::INCLUDE && !busca_directiva_cpu12("INCLUDES"));
static_assert(fila_de(*busca_cpu12("Wav")).mnemonico == "WAV" && !busca_palabra_cpu12("DB").mnemonica());
static_assert(!busca_palabra_cpu12(std::string_view("ORG\0", 4)).clave() && !busca_palabra_cpu12("ABCDEFGHI").clave());

}  // namespace hc12
