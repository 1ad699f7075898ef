// Las tablas del juego de instrucciones, celda por celda y grupo por grupo,
// contra una transcripcion independiente de la tabla del CPU12 (tests/datos).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "instrucciones/tablas.h"

namespace hc12 {
namespace {

struct fila_transcrita {
    int indice;
    std::string mnemonico;
    std::vector<std::string> celdas;  // "-" o el codigo en hexadecimal
    std::string grupo;                // nombre del grupo sin GRUPO_, o "-"
};

// lee_transcripcion: filas
// "| indice | mnemonica | INM | DIR | EXT | IDX | INH | REL | grupo |".
std::vector<fila_transcrita> lee_transcripcion() {
    // La ruta es UTF-8: como char8_t se abre igual en Windows, donde un nombre
    // de char pasaria por la pagina ANSI y perderia sus acentos.
    const std::filesystem::path ruta(reinterpret_cast<const char8_t*>(DATOS_PRUEBA "/tabla_cpu12.txt"));
    std::ifstream f(ruta);
    std::vector<fila_transcrita> filas;
    if (!f) ADD_FAILURE() << "no se pudo abrir " << DATOS_PRUEBA "/tabla_cpu12.txt";
    std::string linea;
    std::getline(f, linea);  // cabecera
    while (std::getline(f, linea)) {
        std::vector<std::string> partes;
        std::stringstream ss(linea);
        for (std::string p; std::getline(ss, p, '|');) {
            const auto a = p.find_first_not_of(' ');
            const auto b = p.find_last_not_of(' ');
            if (a != std::string::npos) partes.push_back(p.substr(a, b - a + 1));
        }
        if (partes.size() != 9) ADD_FAILURE() << "fila mal formada: " << linea;
        else
            filas.push_back({std::stoi(partes[0]), partes[1],
                             {partes.begin() + 2, partes.begin() + 8}, partes[8]});
    }
    return filas;
}

TEST(Tablas, CadaCeldaIgualALaTranscripcion) {
    const auto filas = lee_transcripcion();
    ASSERT_EQ(filas.size(), 200u);
    for (const auto& f : filas) {
        SCOPED_TRACE(f.mnemonico);
        ASSERT_GE(f.indice, 0);
        ASSERT_LT(f.indice, NUM_INSTRUCCIONES);
        EXPECT_EQ(tabins[f.indice], f.mnemonico);
        EXPECT_EQ(es_token(f.mnemonico), f.indice);
        for (int col = 0; col < NUM_COLUMNAS; ++col) {
            const std::uint16_t esperado =
                f.celdas[col] == "-" ? NO_PERMITIDO
                                     : static_cast<std::uint16_t>(std::stoul(f.celdas[col], nullptr, 16));
            EXPECT_EQ(cod_maq[f.indice][col], esperado) << "columna " << col;
        }
    }
}

TEST(Tablas, BusquedasExactas) {
    for (const char* no : {"ldaa", "Ldaa", "LDAAX", "MOVB", "EMACS", "LDA", "ORG", " LDAA", ""})
        EXPECT_EQ(es_token(no), -1) << no;
    // Cada directiva se reconoce, con un codigo propio, y no es una instruccion.
    std::set<directiva> codigos;
    for (const char* d : {"TITLE", "ORG", "EQU", "DS.B", "DS.W", "DC.B", "DC.W", "END"}) {
        EXPECT_NE(es_directiva(d), NO_ES_DIRECTIVA) << d;
        EXPECT_EQ(es_token(d), -1) << d;
        codigos.insert(es_directiva(d));
    }
    EXPECT_EQ(codigos.size(), 8u);
    for (const char* no : {"org", "End", "LDAA", "DS", "DC.L", ""}) EXPECT_EQ(es_directiva(no), NO_ES_DIRECTIVA) << no;
}

// Texto con holgura: desde su principio pueden leerse 8 bytes, y es_token lee
// su clave de una vez.
struct texto_con_holgura {
    static constexpr std::size_t LEGIBLES = 8;
    const char* data() const { return p; }
    std::size_t size() const { return n; }
    const char* p;
    std::size_t n;
};

// Con un texto con holgura es_token lee 8 bytes desde su principio y anula
// los que siguen a el: con cualquier cosa tras el texto da lo que da con el
// texto solo. Se
// prueban las mnemonicas, sus prefijos y sus alargues, y textos al azar de 0
// a 6 bytes (mayusculas, minusculas, cifras, ".", el 0 y bytes altos), cada
// uno seguido de bytes al azar.
TEST(Tablas, BusquedaConRellenoIgualQueLaExacta) {
    std::mt19937 azar(13);
    const std::string alfabeto = std::string("ABCDLSXYZabx0129.") + '\0' + "\x80\xFF";
    std::vector<std::string> textos;
    for (std::string_view m : tabins)
        for (std::size_t k = 0; k <= m.size(); ++k) {
            textos.emplace_back(m.substr(0, k));
            for (char extra : {'A', 'X', '\0', ' '}) textos.push_back(std::string(m) + extra);
        }
    for (int i = 0; i < 200000; ++i) {
        std::string t(azar() % 7, ' ');
        for (char& c : t) c = alfabeto[azar() % alfabeto.size()];
        textos.push_back(t);
    }
    for (const std::string& t : textos) {
        std::string bufer = t + "01234567";
        for (std::size_t i = t.size(); i < bufer.size(); ++i) bufer[i] = static_cast<char>(azar());
        const std::string_view texto(bufer.data(), t.size());
        ASSERT_EQ(es_token(texto_con_holgura{bufer.data(), t.size()}), es_token(texto))
            << testing::PrintToString(t);
    }
}

// Cada mnemonica esta exactamente en el grupo que dice la columna de grupos
// de la transcripcion, y en ninguno si dice "-".
TEST(Tablas, GrupoDeCadaMnemonica) {
    const struct {
        const char* nombre;
        grupo g;
    } grupos[] = {
        {"INM_IMPLICITO", GRUPO_INM_IMPLICITO}, {"INM16", GRUPO_INM16},
        {"SOLO_EXTENDIDO", GRUPO_SOLO_EXTENDIDO}, {"IDX_IMPLICITO", GRUPO_IDX_IMPLICITO},
        {"INH2", GRUPO_INH2},                   {"RAMA_LARGA", GRUPO_RAMA_LARGA},
    };
    const auto filas = lee_transcripcion();
    ASSERT_EQ(filas.size(), 200u);
    for (const auto& f : filas) {
        SCOPED_TRACE(f.mnemonico);
        bool conocido = f.grupo == "-";
        for (const auto& g : grupos) {
            conocido = conocido || f.grupo == g.nombre;
            EXPECT_EQ(es_del_grupo(es_token(f.mnemonico), g.g), f.grupo == g.nombre) << g.nombre;
        }
        EXPECT_TRUE(conocido) << "grupo desconocido en la transcripcion: " << f.grupo;
    }
}

// GRUPO_BUCLE, que no esta en la transcripcion, son las seis primitivas de
// bucle: las filas cuya unica celda es la relativa 04.
TEST(Tablas, PrimitivasDeBucle) {
    std::set<std::string> hallados;
    for (int i = 0; i < NUM_INSTRUCCIONES; ++i)
        if (es_del_grupo(i, GRUPO_BUCLE)) hallados.insert(std::string(tabins[i]));
    EXPECT_EQ(hallados, (std::set<std::string>{"DBEQ", "DBNE", "IBEQ", "IBNE", "TBEQ", "TBNE"}));
    // Las mismas que da la transcripcion: solo la celda relativa, y es 04.
    std::set<std::string> transcritas;
    for (const auto& f : lee_transcripcion()) {
        bool solo_relativa_04 = f.celdas[COL_REL] == "04";
        for (int col = 0; col < NUM_COLUMNAS; ++col)
            if (col != COL_REL && f.celdas[col] != "-") solo_relativa_04 = false;
        if (solo_relativa_04) transcritas.insert(f.mnemonico);
    }
    EXPECT_EQ(hallados, transcritas);
}

}  // namespace
}  // namespace hc12
