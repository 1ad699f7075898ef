// El LEEME muestra el listado y el objeto de ejemplos/DEMO.ASM, y con
// --cpu12 los de ejemplos/SUMA.ASM; los casos dorados ok_ejemplo_demo y
// ok_ejemplo_suma exigen esos mismos archivos al programa. Aqui se comprueba
// que lo que muestra el LEEME es lo que esperan los casos, para que ninguno
// se quede atras.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ejecuta.h"

namespace fs = std::filesystem;

namespace {

// bloques_tras: los n primeros bloques ``` que siguen al titulo (la linea
// entera, sin su fin), o ninguno si faltan.
std::vector<std::string> bloques_tras(const std::string& titulo, std::size_t n) {
    const std::string leeme = prueba::lee_archivo(LEEME);
    std::size_t i = leeme.find("\n" + titulo + "\n");
    if (i == std::string::npos) return {};
    std::vector<std::string> r;
    while (r.size() < n) {
        i = leeme.find("```", i + 1);
        if (i == std::string::npos) return {};
        i = leeme.find('\n', i);
        if (i == std::string::npos) return {};
        ++i;
        const std::size_t fin = leeme.find("```", i);
        if (fin == std::string::npos) return {};
        r.push_back(leeme.substr(i, fin - i));
        i = fin + 3;
    }
    return r;
}

// bloques_del_ejemplo: los dos primeros bloques ``` de la seccion Ejemplo.
std::pair<std::string, std::string> bloques_del_ejemplo() {
    const std::vector<std::string> b = bloques_tras("## Ejemplo", 2);
    if (b.size() != 2) return {};
    return {b[0], b[1]};
}

// como_en_el_leeme: el texto sin CR y con cada TAB expandido hasta la
// siguiente columna multiplo de 8, como lo muestra el LEEME.
std::string como_en_el_leeme(const std::string& texto) {
    std::string r;
    std::size_t columna = 0;
    for (char c : texto) {
        if (c == '\r') continue;
        if (c == '\t') {
            do r.push_back(' ');
            while (++columna % 8 != 0);
        } else {
            r.push_back(c);
            columna = c == '\n' ? 0 : columna + 1;
        }
    }
    return r;
}

TEST(Leeme, MuestraElListadoYElObjetoDelEjemplo) {
    const auto [listado, objeto] = bloques_del_ejemplo();
    const fs::path esperado = fs::path(CASOS_E2E) / "ok_ejemplo_demo" / "esperado";
    ASSERT_FALSE(listado.empty()) << "no se hallaron los bloques de la seccion Ejemplo";
    // El listado acaba en el pie, sin fin de linea; en el LEEME la linea del
    // pie termina para que el bloque se cierre en la suya.
    EXPECT_EQ(listado, como_en_el_leeme(prueba::lee_archivo(esperado / "DEMO.lst")) + "\n");
    EXPECT_EQ(objeto, como_en_el_leeme(prueba::lee_archivo(esperado / "DEMO.s19")));
}

// El ejemplo de --cpu12: sus dos fuentes son las de ejemplos/ (que ensambla
// el caso dorado ok_ejemplo_suma), y su listado y su objeto, los que exige
// ese caso.
TEST(Leeme, MuestraLasFuentesElListadoYElObjetoDelEjemploCpu12) {
    const std::vector<std::string> b = bloques_tras("### Ejemplo: SUMA.ASM", 4);
    ASSERT_EQ(b.size(), 4u) << "no se hallaron los bloques del ejemplo de --cpu12";
    const fs::path esperado = fs::path(CASOS_E2E) / "ok_ejemplo_suma" / "esperado";
    EXPECT_EQ(b[0], como_en_el_leeme(prueba::lee_archivo(fs::path(EJEMPLOS) / "SUMA.ASM")));
    EXPECT_EQ(b[1], como_en_el_leeme(prueba::lee_archivo(fs::path(EJEMPLOS) / "regs.inc")));
    EXPECT_EQ(b[2], como_en_el_leeme(prueba::lee_archivo(esperado / "SUMA.lst")) + "\n");
    EXPECT_EQ(b[3], como_en_el_leeme(prueba::lee_archivo(esperado / "SUMA.s19")));
}

}  // namespace
