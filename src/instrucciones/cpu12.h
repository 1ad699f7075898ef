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

// en_mayusculas: una palabra de 1 a 8 caracteres pasada a mayusculas, en un
// bufer de 8 bytes con ceros tras ella; vacia (largo 0) si no cabe. Sus
// LEGIBLES dejan que es_token lea su clave de una vez.
struct en_mayusculas {
    static constexpr std::size_t LEGIBLES = 8;
    char buf[LEGIBLES] = {};
    std::size_t largo = 0;
    constexpr const char* data() const { return buf; }
    constexpr std::size_t size() const { return largo; }
    constexpr std::string_view texto() const { return {buf, largo}; }
};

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
}  // namespace detalle_cpu12

// a_mayusculas: la palabra de n bytes desde p en mayusculas, con ceros tras
// ella. Una palabra de una linea (legibles, 8 bytes al menos desde su
// principio) se pasa de una vez, sin saltos que dependan de su largo ni de sus
// letras; la busqueda en tiempo de compilacion y un texto cualquiera, byte a
// byte.
constexpr en_mayusculas a_mayusculas(const char* p, std::size_t n, std::size_t legibles) {
    en_mayusculas m;
    if (n == 0 || n > en_mayusculas::LEGIBLES) return m;
    m.largo = n;
    if (!std::is_constant_evaluated() && legibles >= 8 && std::endian::native == std::endian::little) {
        std::uint64_t x;
        std::memcpy(&x, p, sizeof x);
        // En memoria el byte i es el i-esimo menos significativo.
        x = detalle_cpu12::mayusculas_de_ocho(x) & (~std::uint64_t{0} >> (64 - 8 * n));
        std::memcpy(m.buf, &x, sizeof x);
        return m;
    }
    for (std::size_t i = 0; i < n; ++i) {
        const char c = p[i];
        m.buf[i] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return m;
}

namespace detalle_cpu12 {
// El puesto en filas de cada mnemonica de la tabla comun y de cada propia.
constexpr std::uint16_t puesto_de(std::string_view m) {
    for (std::size_t k = 0; k < filas.size(); ++k)
        if (filas[k].mnemonico == m) return static_cast<std::uint16_t>(k);
    return 0;
}
inline constexpr std::array<std::uint16_t, NUM_INSTRUCCIONES> puesto_comun = [] {
    std::array<std::uint16_t, NUM_INSTRUCCIONES> p{};
    for (int i = 0; i < NUM_INSTRUCCIONES; ++i) p[static_cast<std::size_t>(i)] = puesto_de(tabins[i]);
    return p;
}();
inline constexpr std::array<std::uint16_t, propias.size()> puesto_propio = [] {
    std::array<std::uint16_t, propias.size()> p{};
    for (std::size_t k = 0; k < propias.size(); ++k) p[k] = puesto_de(propias[k].mnemonico);
    return p;
}();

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
inline constexpr std::array<std::uint64_t, propias.size()> claves_propias = [] {
    std::array<std::uint64_t, propias.size()> c{};
    for (std::size_t k = 0; k < propias.size(); ++k) c[k] = clave_larga(propias[k].mnemonico);
    return c;
}();
inline constexpr std::array<std::uint64_t, directivas_cpu12.size()> claves_directivas = [] {
    std::array<std::uint64_t, directivas_cpu12.size()> c{};
    for (std::size_t k = 0; k < directivas_cpu12.size(); ++k) c[k] = clave_larga(directivas_cpu12[k].nombre);
    return c;
}();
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

// busca_palabra_cpu12: lo que es la palabra escrita en cualquier caso: la
// busqueda de la tabla comun (es_token) sobre el texto en mayusculas, si no
// esta alli una de las siete propias y, si tampoco, una directiva. Ningun
// nombre de directiva es una mnemonica, asi que el orden no decide nada.
namespace detalle_cpu12 {
// Con el texto en escalares, que se pasan en registros: un texto_buscado
// (24 bytes) iria por la pila, y leerlo tras escribirlo por partes esperaba.
constexpr palabra_cpu12 busca_palabra(const char* p, std::size_t n, std::size_t legibles) {
    const en_mayusculas m = a_mayusculas(p, n, legibles);
    if (m.largo == 0) return {};
    if (const int i = es_token(m); i >= 0) return {puesto_comun[static_cast<std::size_t>(i)]};
    const std::uint64_t k = clave_larga(m.texto());
    if (k == 0) return {};
    for (std::size_t j = 0; j < propias.size(); ++j)
        if (claves_propias[j] == k) return {puesto_propio[j]};
    for (std::size_t j = 0; j < directivas_cpu12.size(); ++j)
        if (claves_directivas[j] == k)
            return {static_cast<std::uint16_t>(NUM_FILAS + static_cast<std::size_t>(directivas_cpu12[j].d))};
    return {};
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
