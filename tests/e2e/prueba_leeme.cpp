// El LEEME muestra el listado y el objeto de ejemplos/DEMO.ASM; el caso
// dorado ok_ejemplo_demo exige esos mismos archivos al programa. Aqui se
// comprueba que lo que muestra el LEEME es lo que espera el caso, para que
// ninguno de los dos se quede atras.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ejecuta.h"

namespace fs = std::filesystem;

namespace {

// bloques_del_ejemplo: los dos primeros bloques ``` de la seccion Ejemplo.
std::pair<std::string, std::string> bloques_del_ejemplo() {
    const std::string leeme = prueba::lee_archivo(LEEME);
    std::size_t i = leeme.find("\n## Ejemplo");
    std::string b[2];
    for (auto& bloque : b) {
        i = leeme.find("```\n", i);
        if (i == std::string::npos) return {};
        i += 4;
        const std::size_t fin = leeme.find("```", i);
        if (fin == std::string::npos) return {};
        bloque = leeme.substr(i, fin - i);
        i = fin + 3;
    }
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

}  // namespace
