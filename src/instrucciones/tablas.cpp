// Comprobaciones de compilacion de las tablas del juego de instrucciones.
#include "instrucciones/tablas.h"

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
    for (const directiva& d : directivas)
        if (es_token(d.nombre) != -1) return false;
    return true;
}

// Los saltos largos ocupan exactamente los indices 95..112 y empiezan por LB.
constexpr bool ramas_largas_en_su_rango() {
    for (int i = 0; i < NUM_INSTRUCCIONES; ++i) {
        const bool lb = tabins[i].size() > 2 && tabins[i][0] == 'L' && tabins[i][1] == 'B';
        if (lb != (i >= detalle::PRIMERA_RAMA_LARGA && i <= detalle::ULTIMA_RAMA_LARGA))
            return false;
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

// Las claves empaquetadas conservan el orden de los textos: la busqueda
// binaria de es_token sobre ellas equivale a la de los textos.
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
static_assert(ramas_largas_en_su_rango());
static_assert(inherentes_dobles_en_inh2());
static_assert(bucles_son_las_ramas_04());
static_assert(es_token("ABA") == 0 && es_token("LDAA") == 113 && es_token("XGDY") == 199);
static_assert(es_token("LSL") == 122 && es_token("ldaa") == -1 && es_token("LDAAX") == -1);
static_assert(es_directiva("DS.B") == DIR_DS_B && es_directiva("org") == -1);

}  // namespace
}  // namespace hc12
