// La regla de formas y tamanos del lenguaje por omision escrita como era
// antes: una tabla de filas con grupos que requiere y excluye, recorrida
// columna a columna. Las pruebas comparan con ella la regla del programa
// (pasos/tamanos.cpp) en toda mnemonica y modo.
#pragma once

#include <array>
#include <cstdint>

#include "instrucciones/tablas.h"
#include "operandos/clasificador.h"
#include "pasos/tamanos.h"

namespace hc12::referencia {

enum class paso { primero, segundo };

constexpr int bytes_indexado(std::int32_t desplazamiento) { return desplazamiento <= 8 ? 1 : 2; }
constexpr int bytes_codigo(std::uint16_t celda) { return celda > 0xFF ? 2 : 1; }

enum class regla : std::uint8_t {
    acepta,        // acepta en los dos pasos
    acepta_paso1,  // acepta solo en el paso 1 (referencias sin resolver)
    supone_paso1,  // no acepta: el paso 1 supone su tamano y sigue buscando
};
using enum regla;

inline constexpr int POR_DESPLAZAMIENTO = -1;  // bytes de operando segun el desplazamiento
inline constexpr modo_operando EL_DEL_MODO = OPERANDO_INVALIDO;  // la forma es el modo aceptado

struct fila_tamano {
    columna col;
    unsigned requiere;  // grupos de los que debe ser la mnemonica (0: ninguno)
    unsigned excluye;   // grupos de los que no debe ser
    modo_operando modo1;
    modo_operando modo2;  // segundo modo aceptado, o el mismo
    int bytes_operando;   // bytes tras el codigo de operacion
    regla tipo;
    modo_operando forma;  // forma de la linea codificada
};

constexpr unsigned INM_GRUPOS = GRUPO_INM_IMPLICITO | GRUPO_INM16;
constexpr unsigned RAMA_EXCLUIDOS = GRUPO_RAMA_LARGA | GRUPO_BUCLE;
constexpr unsigned NINGUNO = 0;

// Tabla de tamanos. Una fila por regla, en orden de columnas; dentro de una
// columna decide la primera fila que encaja con los grupos de la mnemonica
// (requiere todos los de "requiere", ninguno de "excluye") y con el modo del
// operando (modo1 o modo2). El tamano de la linea es el de su codigo de
// operacion (uno o dos bytes, segun la celda) mas bytes_operando. Las filas
// acepta_paso1 y supone_paso1 son de referencias aun sin resolver: el paso 2
// no las mira, y sus lineas le dan ERR_MODO_NO_PERMITIDO.
//
//  columna  requiere              excluye               modo1             modo2             bytes                tipo          forma
constexpr std::array<fila_tamano, 19> filas = {{
    {COL_INM, GRUPO_INM_IMPLICITO,  NINGUNO,              SIN_OPERANDO,     SIN_OPERANDO,     0,                  acepta,       SIN_OPERANDO},
    {COL_INM, GRUPO_INM16,          NINGUNO,              INMEDIATO_8,      INMEDIATO_16,     2,                  acepta,       INMEDIATO_16},
    {COL_INM, GRUPO_INM16,          NINGUNO,              REF_ETIQUETA_INM, REF_ETIQUETA_INM, 2,                  acepta_paso1, EL_DEL_MODO},
    {COL_INM, NINGUNO,              INM_GRUPOS,           INMEDIATO_8,      INMEDIATO_8,      1,                  acepta,       INMEDIATO_8},
    {COL_INM, NINGUNO,              INM_GRUPOS,           REF_ETIQUETA_INM, REF_ETIQUETA_INM, 1,                  supone_paso1, EL_DEL_MODO},
    {COL_DIR, NINGUNO,              NINGUNO,              DIRECTO,          DIRECTO,          1,                  acepta,       DIRECTO},
    {COL_DIR, NINGUNO,              NINGUNO,              REF_ETIQUETA,     REF_ETIQUETA,     1,                  supone_paso1, EL_DEL_MODO},
    {COL_EXT, GRUPO_SOLO_EXTENDIDO, NINGUNO,              DIRECTO,          EXTENDIDO,        2,                  acepta,       EXTENDIDO},
    {COL_EXT, GRUPO_SOLO_EXTENDIDO, NINGUNO,              REF_ETIQUETA,     REF_ETIQUETA,     2,                  acepta_paso1, EL_DEL_MODO},
    {COL_EXT, NINGUNO,              GRUPO_SOLO_EXTENDIDO, EXTENDIDO,        EXTENDIDO,        2,                  acepta,       EXTENDIDO},
    {COL_EXT, NINGUNO,              GRUPO_SOLO_EXTENDIDO, REF_ETIQUETA,     REF_ETIQUETA,     2,                  supone_paso1, EL_DEL_MODO},
    {COL_IDX, GRUPO_IDX_IMPLICITO,  NINGUNO,              SIN_OPERANDO,     SIN_OPERANDO,     0,                  acepta,       SIN_OPERANDO},
    // ABX, ABY, DES e INS son ya la instruccion entera: no admiten operando.
    {COL_IDX, NINGUNO,              GRUPO_IDX_IMPLICITO,  INDEXADO_X,       INDEXADO_Y,       POR_DESPLAZAMIENTO, acepta,       EL_DEL_MODO},
    {COL_IDX, NINGUNO,              GRUPO_IDX_IMPLICITO,  REF_ETIQUETA_X,   REF_ETIQUETA_Y,   2,                  acepta_paso1, EL_DEL_MODO},
    // Inherentes: el codigo de uno o de dos bytes (GRUPO_INH2) da el tamano.
    {COL_INH, NINGUNO,              NINGUNO,              SIN_OPERANDO,     SIN_OPERANDO,     0,                  acepta,       SIN_OPERANDO},
    // Ramas: un byte de desplazamiento; las largas, dos (forma del CPU12). Las
    // primitivas de bucle (DBNE y demas) no tienen fila: sin su post-byte de
    // registro serian otra instruccion.
    {COL_REL, GRUPO_RAMA_LARGA,     NINGUNO,              DIRECTO,          EXTENDIDO,        2,                  acepta,       RELATIVO},
    {COL_REL, GRUPO_RAMA_LARGA,     NINGUNO,              REF_ETIQUETA,     REF_ETIQUETA,     2,                  acepta_paso1, EL_DEL_MODO},
    {COL_REL, NINGUNO,              RAMA_EXCLUIDOS,       DIRECTO,          EXTENDIDO,        1,                  acepta,       RELATIVO},
    {COL_REL, NINGUNO,              RAMA_EXCLUIDOS,       REF_ETIQUETA,     REF_ETIQUETA,     1,                  acepta_paso1, EL_DEL_MODO},
}};

constexpr bool filas_en_orden_de_columnas() {
    for (std::size_t i = 1; i < filas.size(); ++i)
        if (filas[i].col < filas[i - 1].col) return false;
    return true;
}
static_assert(filas_en_orden_de_columnas());

// Primera fila de cada columna (y una mas para el final de la ultima).
constexpr std::array<std::size_t, NUM_COLUMNAS + 1> primera_fila = [] {
    std::array<std::size_t, NUM_COLUMNAS + 1> p{};
    for (int col = 0, i = 0; col <= NUM_COLUMNAS; ++col) {
        while (i < static_cast<int>(filas.size()) && filas[i].col < col) ++i;
        p[col] = static_cast<std::size_t>(i);
    }
    return p;
}();

// encaja: si la fila vale para la mnemonica y el modo.
constexpr bool encaja(const fila_tamano& f, int indice, modo_operando modo) {
    if (f.requiere != NINGUNO && !es_del_grupo(indice, static_cast<grupo>(f.requiere))) return false;
    if (f.excluye != NINGUNO && es_del_grupo(indice, static_cast<grupo>(f.excluye))) return false;
    return modo == f.modo1 || modo == f.modo2;
}

// Eleccion de columna para una mnemonica y un modo, sin el valor: el tamano
// es el de un desplazamiento indexado de 0..8, y crece en uno de 9 a 255.
struct eleccion_fija {
    std::int8_t columna = -1;
    modo_operando forma = OPERANDO_INVALIDO;
    std::uint8_t bytes = 0;
    std::uint8_t byt = 0;
    bool por_desplazamiento = false;
};

// calcula: la busqueda de columna tal como la describe la tabla de filas.
constexpr eleccion_fija calcula_referencia(int indice, modo_operando modo, paso p) {
    eleccion_fija e;
    for (int col = COL_INM; col <= COL_REL; ++col) {
        if (!celda_usable(indice, col)) continue;
        const int codigo = bytes_codigo(cod_maq[indice][col]);
        for (std::size_t i = primera_fila[col]; i < primera_fila[col + 1]; ++i) {
            const fila_tamano& f = filas[i];
            if (!encaja(f, indice, modo)) continue;
            if (f.tipo != acepta && p == paso::segundo) break;
            const bool desp = f.bytes_operando == POR_DESPLAZAMIENTO;
            const int bytes = codigo + (desp ? bytes_indexado(0) : f.bytes_operando);
            if (f.tipo == supone_paso1) {
                e.byt = static_cast<std::uint8_t>(bytes);
                break;
            }
            e.columna = static_cast<std::int8_t>(col);
            e.forma = f.forma != EL_DEL_MODO ? f.forma : modo;
            e.bytes = static_cast<std::uint8_t>(bytes);
            e.por_desplazamiento = desp;
            return e;
        }
    }
    return e;
}


}  // namespace hc12::referencia
