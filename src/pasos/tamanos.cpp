#include "pasos/tamanos.h"

#include <array>

#include "instrucciones/tablas.h"

namespace hc12 {
namespace {

// acepta: la columna col acepta, con la forma y los bytes de operando dados
// tras el codigo de operacion de su celda.
constexpr forma_basica acepta(int indice, int col, modo_operando forma, int operando, bool por_desplazamiento = false) {
    forma_basica f;
    f.columna = static_cast<std::int8_t>(col);
    f.codigo = *codigo_de_celda(cod_maq[indice][col]);
    f.forma = forma;
    f.bytes = static_cast<std::uint8_t>(f.codigo.bytes + operando);
    f.por_desplazamiento = por_desplazamiento;
    return f;
}

constexpr forma_basica solo_en_el_paso1(forma_basica f) {
    f.solo_paso1 = true;
    return f;
}

constexpr forma_basica ninguna(int supuesto = 0) {
    forma_basica f;
    f.supuesto = static_cast<std::uint8_t>(supuesto);
    return f;
}

// rama: la forma de una rama relativa: un byte de desplazamiento, dos en las
// largas. Las primitivas de bucle (DBNE y demas) no tienen ninguna: sin su
// post-byte de registro serian otra instruccion.
constexpr forma_basica rama(int indice) {
    if (es_del_grupo(indice, GRUPO_BUCLE)) return ninguna();
    return acepta(indice, COL_REL, RELATIVO, es_del_grupo(indice, GRUPO_RAMA_LARGA) ? 2 : 1);
}

// La regla, modo por modo. Las columnas se miran en el orden de la fila
// (inmediato, directo, extendido, indexado, inherente, relativo) y decide la
// primera que admite el modo.
constexpr forma_basica calcula(int i, modo_operando modo) {
    const auto hay = [i](int col) { return celda_usable(i, col); };
    const bool inm16 = es_del_grupo(i, GRUPO_INM16);
    const bool solo_ext = es_del_grupo(i, GRUPO_SOLO_EXTENDIDO);
    switch (modo) {
        case SIN_OPERANDO:
            // CLC..SEV (un ANDCC u ORCC con su mascara) y ABX ABY DES INS (un
            // LEA con su post-byte) tienen la instruccion entera en su celda;
            // las demas sin operando son las inherentes.
            if (hay(COL_INM) && es_del_grupo(i, GRUPO_INM_IMPLICITO)) return acepta(i, COL_INM, SIN_OPERANDO, 0);
            if (hay(COL_IDX) && es_del_grupo(i, GRUPO_IDX_IMPLICITO)) return acepta(i, COL_IDX, SIN_OPERANDO, 0);
            if (hay(COL_INH)) return acepta(i, COL_INH, SIN_OPERANDO, 0);
            return ninguna();
        case INMEDIATO_8:
        case INMEDIATO_16:
            // El inmediato de las de 16 bits ocupa siempre dos bytes; las de
            // 8 bits no admiten uno de 256 en adelante.
            if (!hay(COL_INM) || es_del_grupo(i, GRUPO_INM_IMPLICITO)) return ninguna();
            if (inm16) return acepta(i, COL_INM, INMEDIATO_16, 2);
            if (modo == INMEDIATO_8) return acepta(i, COL_INM, INMEDIATO_8, 1);
            return ninguna();
        case REF_ETIQUETA_INM:
            // Por que LDAA #ETIQUETA es un error: el clasificador no resuelve
            // nunca un nombre tras "#" (solo uno solo, sin "#" ni indice), asi
            // que el paso 2 no tiene forma para el y da MODO NO PERMITIDO. El
            // paso 1 lo mide igual, para que las direcciones de las lineas
            // siguientes sean las que el paso 2 les da: dos bytes de
            // inmediato en las de 16 bits, uno en las de 8.
            if (!hay(COL_INM) || es_del_grupo(i, GRUPO_INM_IMPLICITO)) return ninguna();
            if (inm16) return solo_en_el_paso1(acepta(i, COL_INM, REF_ETIQUETA_INM, 2));
            return ninguna(codigo_de_celda(cod_maq[i][COL_INM])->bytes + 1);
        case DIRECTO:
            // Las que no tienen directo lo ensamblan extendido; en una rama,
            // el valor es el destino.
            if (hay(COL_DIR)) return acepta(i, COL_DIR, DIRECTO, 1);
            if (hay(COL_EXT) && solo_ext) return acepta(i, COL_EXT, EXTENDIDO, 2);
            if (hay(COL_REL)) return rama(i);
            return ninguna();
        case EXTENDIDO:
            if (hay(COL_EXT)) return acepta(i, COL_EXT, EXTENDIDO, 2);
            if (hay(COL_REL)) return rama(i);
            return ninguna();
        case REF_ETIQUETA: {
            // Un nombre que el paso 1 aun no conoce (definido mas adelante):
            // se mide con la forma extendida si la hay, que el paso 2
            // conserva aunque su valor quepa en 8 bits (forma_en_el_paso2);
            // una rama, con la suya. El paso 2 nunca lo ve sin resolver.
            if (hay(COL_EXT) && solo_ext) return solo_en_el_paso1(acepta(i, COL_EXT, REF_ETIQUETA, 2));
            if (hay(COL_REL)) {
                forma_basica r = rama(i);
                if (r.columna < 0) break;
                r.forma = REF_ETIQUETA;
                return solo_en_el_paso1(r);
            }
            break;
        }
        case INDEXADO_X:
        case INDEXADO_Y:
            // Un desplazamiento de 0..8 va en el post-byte; de 9..255, en un
            // byte mas. ABX ABY DES INS son ya la instruccion entera.
            if (!hay(COL_IDX) || es_del_grupo(i, GRUPO_IDX_IMPLICITO)) return ninguna();
            return acepta(i, COL_IDX, modo, 1, true);
        case REF_ETIQUETA_X:
        case REF_ETIQUETA_Y:
            // Como tras "#": un nombre con indice no se resuelve nunca. El
            // paso 1 lo mide con un desplazamiento de un byte.
            if (!hay(COL_IDX) || es_del_grupo(i, GRUPO_IDX_IMPLICITO)) return ninguna();
            return solo_en_el_paso1(acepta(i, COL_IDX, modo, 2));
        default: return ninguna();
    }
    // REF_ETIQUETA sin extendido propio ni rama: lo que el paso 1 supone.
    if (hay(COL_EXT)) return ninguna(codigo_de_celda(cod_maq[i][COL_EXT])->bytes + 2);
    if (hay(COL_DIR)) return ninguna(codigo_de_celda(cod_maq[i][COL_DIR])->bytes + 1);
    return ninguna();
}

using tabla_formas = std::array<std::array<forma_basica, NUM_MODOS>, NUM_INSTRUCCIONES>;
constexpr tabla_formas tabla = [] {
    tabla_formas t{};
    for (int i = 0; i < NUM_INSTRUCCIONES; ++i)
        for (int m = 0; m < NUM_MODOS; ++m) {
            forma_basica f = calcula(i, static_cast<modo_operando>(m));
            f.avance_paso1 = f.columna >= 0 ? f.bytes : f.supuesto;
            f.acepta_paso2 = f.columna >= 0 && !f.solo_paso1;
            t[i][m] = f;
        }
    return t;
}();

// Algunos hechos de la regla, comprobados al compilar.
constexpr const forma_basica& de(std::string_view m, modo_operando modo) {
    return tabla[busca_instruccion(m)->fila][static_cast<std::size_t>(modo)];
}
static_assert(de("LDAA", REF_ETIQUETA_INM).columna == -1 && de("LDAA", REF_ETIQUETA_INM).supuesto == 2);
static_assert(de("LDX", REF_ETIQUETA_INM).solo_paso1 && de("LDX", REF_ETIQUETA_INM).bytes == 3);
static_assert(de("LDAA", INDEXADO_X).bytes == 2 && de("LDAA", INDEXADO_X).por_desplazamiento);
static_assert(de("EMAXD", INDEXADO_Y).bytes == 3 && de("ABX", INDEXADO_X).columna == -1);
static_assert(de("JMP", DIRECTO).forma == EXTENDIDO && de("JMP", DIRECTO).bytes == 3);
static_assert(de("LBRA", EXTENDIDO).bytes == 4 && de("DBNE", DIRECTO).columna == -1);
static_assert(de("CLC", SIN_OPERANDO).bytes == 2 && de("CLC", INMEDIATO_8).columna == -1);
static_assert(de("LDAA", REF_ETIQUETA).supuesto == 3 && de("BRA", REF_ETIQUETA).bytes == 2);

}  // namespace

const forma_basica& forma_de(id_instruccion id, modo_operando modo) {
    return tabla[id.fila][static_cast<std::size_t>(modo)];
}

int tamano_dc(directiva d, std::int32_t valor) {
    int n = 1;  // cifras de "%X"
    for (std::uint32_t v = static_cast<std::uint32_t>(valor) >> 4; v != 0; v >>= 4) ++n;
    if (d == DIR_DC_B) return (n + 1) / 2;
    return n <= 4 ? 2 : 2 * ((n + 3) / 4);
}

std::int64_t avance_directiva(directiva d, std::int32_t valor) {
    switch (d) {
        case DIR_DS_B: return valor;
        case DIR_DS_W: return 2 * static_cast<std::int64_t>(valor);
        case DIR_DC_B:
        case DIR_DC_W: return tamano_dc(d, valor);
        default: return 0;  // ORG, EQU, TITLE y END no ocupan bytes
    }
}

}  // namespace hc12
