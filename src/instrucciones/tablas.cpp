// Comprobaciones de compilacion de las tablas del juego de instrucciones.
#include "instrucciones/tablas.h"

#include <initializer_list>
#include <utility>

namespace hc12 {
namespace {

constexpr bool orden_ascendente() {
    for (int i = 1; i < NUM_INSTRUCCIONES; ++i)
        if (!(tabins[i - 1] < tabins[i])) return false;
    return true;
}

constexpr bool mnemonicas_bien_formadas() {
    for (std::string_view m : tabins) {
        if (m.empty() || m.size() > 5) return false;
        for (char c : m)
            if (c < 'A' || c > 'Z') return false;
    }
    return true;
}

// Ninguna mnemonica es a la vez nombre de directiva.
constexpr bool sin_choques_con_directivas() {
    for (const fila_directiva& d : directivas)
        if (es_token(d.nombre) != -1) return false;
    return true;
}

// Lo que cada grupo dice de las celdas de sus filas, comprobado fila a fila:
// los saltos largos son los relativos de dos bytes (y los que empiezan por LB);
// los de GRUPO_SOLO_EXTENDIDO, los que tienen columna extendida y no directa;
// las celdas completas de GRUPO_INM_IMPLICITO y GRUPO_IDX_IMPLICITO son de dos
// bytes y la unica de su fila.
constexpr bool grupos_segun_sus_celdas() {
    for (int i = 0; i < NUM_INSTRUCCIONES; ++i) {
        const auto& c = cod_maq[i];
        const bool lb = tabins[i].size() > 2 && tabins[i][0] == 'L' && tabins[i][1] == 'B';
        const bool rel2 = c[COL_REL] != NO_PERMITIDO && c[COL_REL] > 0xFF;
        if (es_del_grupo(i, GRUPO_RAMA_LARGA) != rel2 || rel2 != lb) return false;
        const bool solo_ext = c[COL_EXT] != NO_PERMITIDO && c[COL_DIR] == NO_PERMITIDO;
        if (es_del_grupo(i, GRUPO_SOLO_EXTENDIDO) != solo_ext) return false;
        for (auto [g, col] : {std::pair{GRUPO_INM_IMPLICITO, COL_INM}, std::pair{GRUPO_IDX_IMPLICITO, COL_IDX}}) {
            if (!es_del_grupo(i, g)) continue;
            if (c[col] == NO_PERMITIDO || c[col] <= 0xFF) return false;
            for (int otra = COL_INM; otra <= COL_REL; ++otra)
                if (otra != col && c[otra] != NO_PERMITIDO) return false;
        }
        if (es_del_grupo(i, GRUPO_INM16) && c[COL_INM] == NO_PERMITIDO) return false;
    }
    return true;
}

// Toda celda inherente por encima de FF pertenece a GRUPO_INH2.
constexpr bool inherentes_dobles_en_inh2() {
    for (int i = 0; i < NUM_INSTRUCCIONES; ++i) {
        const std::uint16_t c = cod_maq[i][COL_INH];
        if (c != NO_PERMITIDO && c > 0xFF && !es_del_grupo(i, GRUPO_INH2)) return false;
        if (es_del_grupo(i, GRUPO_INH2) && (c == NO_PERMITIDO || c <= 0xFF)) return false;
    }
    return true;
}

// GRUPO_BUCLE son justo las filas cuya unica celda es la relativa 04 (el
// codigo comun de las primitivas de bucle).
constexpr bool bucles_son_las_ramas_04() {
    for (int i = 0; i < NUM_INSTRUCCIONES; ++i) {
        bool solo_rel = cod_maq[i][COL_REL] == 0x04;
        for (int col = COL_INM; col < COL_REL; ++col) solo_rel = solo_rel && !celda_usable(i, col);
        if (solo_rel != es_del_grupo(i, GRUPO_BUCLE)) return false;
    }
    return true;
}

// Las claves empaquetadas conservan el orden de los textos, y por eso son
// todas distintas: la tabla de dispersion de es_token necesita que lo sean.
constexpr bool claves_ascendentes() {
    for (int i = 1; i < NUM_INSTRUCCIONES; ++i)
        if (!(detalle::claves[i - 1] < detalle::claves[i])) return false;
    return true;
}

// Cada mnemonica se encuentra en su propio indice.
constexpr bool todas_se_encuentran() {
    for (int i = 0; i < NUM_INSTRUCCIONES; ++i)
        if (es_token(tabins[i]) != i) return false;
    return true;
}

static_assert(tabins.size() == 200);
static_assert(todas_se_encuentran());
static_assert(claves_ascendentes());
static_assert(orden_ascendente(), "tabins debe estar en orden ASCII ascendente");
static_assert(mnemonicas_bien_formadas());
static_assert(sin_choques_con_directivas());
static_assert(grupos_segun_sus_celdas());
static_assert(inherentes_dobles_en_inh2());
static_assert(bucles_son_las_ramas_04());
static_assert(es_token("ABA") == 0 && es_token("LDAA") == 113 && es_token("XGDY") == 199);
static_assert(es_token("LSL") == 122 && es_token("ldaa") == -1 && es_token("LDAAX") == -1);
static_assert(es_directiva("DS.B") == DIR_DS_B && es_directiva("org") == NO_ES_DIRECTIVA);

}  // namespace
}  // namespace hc12
