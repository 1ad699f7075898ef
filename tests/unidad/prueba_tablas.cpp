// Las tablas del juego de instrucciones, celda por celda, contra una
// transcripcion independiente de la tabla del CPU12 (tests/datos).
#include <gtest/gtest.h>

#include <fstream>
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
};

// lee_transcripcion: filas "| indice | mnemonica | INM | DIR | EXT | IDX | INH | REL |".
std::vector<fila_transcrita> lee_transcripcion() {
    std::ifstream f(DATOS_PRUEBA "/tabla_cpu12.txt");
    std::vector<fila_transcrita> filas;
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
        if (partes.size() != 8) ADD_FAILURE() << "fila mal formada: " << linea;
        else filas.push_back({std::stoi(partes[0]), partes[1], {partes.begin() + 2, partes.end()}});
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
    EXPECT_EQ(es_token("LDAA"), 113);
    EXPECT_EQ(es_token("ABA"), 0);
    EXPECT_EQ(es_token("XGDY"), 199);
    for (const char* no : {"ldaa", "Ldaa", "LDAAX", "MOVB", "EMACS", "LDA", "ORG", " LDAA", ""})
        EXPECT_EQ(es_token(no), -1) << no;
    EXPECT_EQ(es_directiva("TITLE"), 20);
    EXPECT_EQ(es_directiva("ORG"), 21);
    EXPECT_EQ(es_directiva("EQU"), 22);
    EXPECT_EQ(es_directiva("DS.B"), 23);
    EXPECT_EQ(es_directiva("DS.W"), 24);
    EXPECT_EQ(es_directiva("DC.B"), 25);
    EXPECT_EQ(es_directiva("DC.W"), 26);
    EXPECT_EQ(es_directiva("END"), 27);
    for (const char* no : {"org", "End", "LDAA", "DS", "DC.L", ""}) EXPECT_EQ(es_directiva(no), -1) << no;
}

TEST(Tablas, MiembrosDeCadaGrupo) {
    const struct {
        grupo g;
        std::set<std::string> miembros;
    } casos[] = {
        {GRUPO_INM_IMPLICITO, {"CLC", "CLI", "CLV", "SEC", "SEI", "SEV"}},
        {GRUPO_INM16, {"ADDD", "CPD", "CPS", "CPX", "CPY", "LDD", "LDS", "LDX", "LDY", "SUBD"}},
        {GRUPO_SOLO_EXTENDIDO, {"ASL", "ASR", "CALL", "CLR", "COM", "DEC", "INC", "JMP", "LSL",
                                "LSR", "NEG", "ROL", "ROR", "TST"}},
        {GRUPO_IDX_IMPLICITO, {"ABX", "ABY", "DES", "INS"}},
        {GRUPO_INH2, {"ABA", "CBA", "DAA", "EDIVS", "EMULS", "FDIV", "IDIV", "IDIVS", "SBA", "STOP",
                      "TAB", "TAP", "TBA", "TPA", "TSX", "TSY", "TXS", "TYS", "XGDX", "XGDY"}},
        {GRUPO_RAMA_LARGA, {"LBCC", "LBCS", "LBEQ", "LBGE", "LBGT", "LBHI", "LBHS", "LBLE", "LBLO",
                            "LBLS", "LBLT", "LBMI", "LBNE", "LBPL", "LBRA", "LBRN", "LBVC", "LBVS"}},
    };
    for (const auto& c : casos) {
        std::set<std::string> hallados;
        for (int i = 0; i < NUM_INSTRUCCIONES; ++i)
            if (es_del_grupo(i, c.g)) hallados.insert(std::string(tabins[i]));
        EXPECT_EQ(hallados, c.miembros);
    }
}

}  // namespace
}  // namespace hc12
