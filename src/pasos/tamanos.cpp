#include "pasos/tamanos.h"

#include <array>

#include "instrucciones/tablas.h"
#include "operandos/clasificador.h"

namespace hc12 {
namespace {

enum class regla {
    acepta,        // acepta en los dos pasos
    acepta_paso1,  // acepta solo en el paso 1 (referencias sin resolver)
    supone_paso1,  // no acepta: el paso 1 supone su tamano y sigue buscando
};

inline constexpr int POR_DESPLAZAMIENTO = -1;  // bytes de operando segun el desplazamiento

struct fila_tamano {
    int columna;
    unsigned requiere;  // grupos de los que debe ser la mnemonica (0: ninguno)
    unsigned excluye;   // grupos de los que no debe ser
    int modo1;
    int modo2;          // segundo modo aceptado, o el mismo
    int bytes_operando;
    regla tipo;
    int estado;         // estado de la linea codificada (0: el del modo)
};

constexpr unsigned INM_GRUPOS = GRUPO_INM_IMPLICITO | GRUPO_INM16;
constexpr unsigned RAMA_EXCLUIDOS = GRUPO_RAMA_LARGA | GRUPO_BUCLE;

// Tabla de tamanos, fila a fila y en orden de columnas. Dentro de una columna
// decide la primera fila que encaja con el grupo y el modo.
constexpr std::array<fila_tamano, 19> filas = {{
    {COL_INM, GRUPO_INM_IMPLICITO, 0, SIN_OPERANDO, SIN_OPERANDO, 0, regla::acepta, SIN_OPERANDO},
    {COL_INM, GRUPO_INM16, 0, INMEDIATO_8, INMEDIATO_16, 2, regla::acepta, INMEDIATO_16},
    {COL_INM, GRUPO_INM16, 0, REF_ETIQUETA_INM, REF_ETIQUETA_INM, 2, regla::acepta_paso1, 0},
    {COL_INM, 0, INM_GRUPOS, INMEDIATO_8, INMEDIATO_8, 1, regla::acepta, INMEDIATO_8},
    {COL_INM, 0, INM_GRUPOS, REF_ETIQUETA_INM, REF_ETIQUETA_INM, 1, regla::supone_paso1, 0},
    {COL_DIR, 0, 0, DIRECTO, DIRECTO, 1, regla::acepta, DIRECTO},
    {COL_DIR, 0, 0, REF_ETIQUETA, REF_ETIQUETA, 1, regla::supone_paso1, 0},
    {COL_EXT, GRUPO_SOLO_EXTENDIDO, 0, DIRECTO, EXTENDIDO, 2, regla::acepta, EXTENDIDO},
    {COL_EXT, GRUPO_SOLO_EXTENDIDO, 0, REF_ETIQUETA, REF_ETIQUETA, 2, regla::acepta_paso1, 0},
    {COL_EXT, 0, GRUPO_SOLO_EXTENDIDO, EXTENDIDO, EXTENDIDO, 2, regla::acepta, EXTENDIDO},
    {COL_EXT, 0, GRUPO_SOLO_EXTENDIDO, REF_ETIQUETA, REF_ETIQUETA, 2, regla::supone_paso1, 0},
    {COL_IDX, GRUPO_IDX_IMPLICITO, 0, SIN_OPERANDO, SIN_OPERANDO, 0, regla::acepta, SIN_OPERANDO},
    // ABX, ABY, DES e INS son ya la instruccion entera: no admiten operando.
    {COL_IDX, 0, GRUPO_IDX_IMPLICITO, INDEXADO_X, INDEXADO_Y, POR_DESPLAZAMIENTO, regla::acepta, 0},
    {COL_IDX, 0, GRUPO_IDX_IMPLICITO, REF_ETIQUETA_X, REF_ETIQUETA_Y, 2, regla::acepta_paso1, 0},
    // Inherentes: el codigo de uno o de dos bytes (GRUPO_INH2) da el tamano.
    {COL_INH, 0, 0, SIN_OPERANDO, SIN_OPERANDO, 0, regla::acepta, SIN_OPERANDO},
    // Ramas: un byte de desplazamiento; las largas, dos (forma del CPU12). Las
    // primitivas de bucle (DBNE y demas) no tienen fila: sin su post-byte de
    // registro serian otra instruccion.
    {COL_REL, GRUPO_RAMA_LARGA, 0, DIRECTO, EXTENDIDO, 2, regla::acepta, RELATIVO},
    {COL_REL, GRUPO_RAMA_LARGA, 0, REF_ETIQUETA, REF_ETIQUETA, 2, regla::acepta_paso1, 0},
    {COL_REL, 0, RAMA_EXCLUIDOS, DIRECTO, EXTENDIDO, 1, regla::acepta, RELATIVO},
    {COL_REL, 0, RAMA_EXCLUIDOS, REF_ETIQUETA, REF_ETIQUETA, 1, regla::acepta_paso1, 0},
}};

constexpr bool filas_en_orden_de_columnas() {
    for (std::size_t i = 1; i < filas.size(); ++i)
        if (filas[i].columna < filas[i - 1].columna) return false;
    return true;
}
static_assert(filas_en_orden_de_columnas());

// Primera fila de cada columna (y una mas para el final de la ultima).
constexpr std::array<std::size_t, NUM_COLUMNAS + 1> primera_fila = [] {
    std::array<std::size_t, NUM_COLUMNAS + 1> p{};
    for (int col = 0, i = 0; col <= NUM_COLUMNAS; ++col) {
        while (i < static_cast<int>(filas.size()) && filas[i].columna < col) ++i;
        p[col] = static_cast<std::size_t>(i);
    }
    return p;
}();

// encaja: si la fila vale para la mnemonica y el modo.
constexpr bool encaja(const fila_tamano& f, int indice, int modo) {
    if (f.requiere != 0 && !es_del_grupo(indice, static_cast<grupo>(f.requiere))) return false;
    if (f.excluye != 0 && es_del_grupo(indice, static_cast<grupo>(f.excluye))) return false;
    return modo == f.modo1 || modo == f.modo2;
}

// Eleccion de columna para una mnemonica y un modo, sin el valor: el tamano
// es el de un desplazamiento indexado de 0..8, y crece en uno de 9 a 255.
struct eleccion_fija {
    std::int8_t columna = -1;
    std::uint8_t estado = 0;
    std::uint8_t bytes = 0;
    std::uint8_t byt = 0;
    bool por_desplazamiento = false;
};

// calcula: la busqueda de columna tal como la describe la tabla de filas.
constexpr eleccion_fija calcula(int indice, int modo, paso p) {
    eleccion_fija e;
    for (int col = COL_INM; col <= COL_REL; ++col) {
        if (!celda_usable(indice, col)) continue;
        const int codigo = bytes_codigo(cod_maq[indice][col]);
        for (std::size_t i = primera_fila[col]; i < primera_fila[col + 1]; ++i) {
            const fila_tamano& f = filas[i];
            if (!encaja(f, indice, modo)) continue;
            if (f.tipo != regla::acepta && p == paso::segundo) break;
            const bool desp = f.bytes_operando == POR_DESPLAZAMIENTO;
            const int bytes = codigo + (desp ? bytes_indexado(0) : f.bytes_operando);
            if (f.tipo == regla::supone_paso1) {
                e.byt = static_cast<std::uint8_t>(bytes);
                break;
            }
            e.columna = static_cast<std::int8_t>(col);
            e.estado = static_cast<std::uint8_t>(f.estado != 0 ? f.estado : modo);
            e.bytes = static_cast<std::uint8_t>(bytes);
            e.por_desplazamiento = desp;
            return e;
        }
    }
    return e;
}

// Los modos que puede dar es_operando, en posiciones 0..12.
constexpr int NUM_MODOS = 13;
constexpr int posicion_modo(int modo) { return modo == OPERANDO_INVALIDO ? 0 : modo - 99; }
static_assert(posicion_modo(REF_ETIQUETA_INM) == NUM_MODOS - 1);

// Todas las elecciones de los dos pasos, calculadas una vez al primer uso.
using elecciones = std::array<std::array<eleccion_fija, NUM_MODOS>, NUM_INSTRUCCIONES>;
const std::array<elecciones, 2>& tabla_elecciones() {
    static const std::array<elecciones, 2> t = [] {
        std::array<elecciones, 2> r{};
        for (int i = 0; i < NUM_INSTRUCCIONES; ++i)
            for (int m = 0; m < NUM_MODOS; ++m) {
                const int modo = m == 0 ? OPERANDO_INVALIDO : m + 99;
                r[0][i][m] = calcula(i, modo, paso::primero);
                r[1][i][m] = calcula(i, modo, paso::segundo);
            }
        return r;
    }();
    return t;
}

}  // namespace

eleccion busca_columna(int indice, int modo, std::int32_t valor, paso p) {
    if (modo != OPERANDO_INVALIDO && (modo < INMEDIATO_8 || modo > REF_ETIQUETA_INM)) return {};
    const eleccion_fija& f = tabla_elecciones()[p == paso::primero ? 0 : 1][indice][posicion_modo(modo)];
    eleccion e;
    e.columna = f.columna;
    e.estado = f.estado;
    e.bytes = f.bytes + (f.por_desplazamiento && bytes_indexado(valor) == 2 ? 1 : 0);
    e.byt = f.byt;
    return e;
}

}  // namespace hc12
