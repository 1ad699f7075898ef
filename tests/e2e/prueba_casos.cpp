// Casos dorados de extremo a extremo. Cada carpeta de casos/ tiene:
//   entrada            lo que el usuario teclea (el nombre de la fuente)
//   estado.esperado    el estado de salida del programa
//   salida.esperada    la salida estandar entera (opcional)
//   esperado/          los archivos que el programa debe crear, byte a byte
//                      (con sus subcarpetas)
//   srec_info.esperado lo que srec_info dice del archivo objeto (opcional)
//   LEEME              que comprueba el caso (opcional)
// y todo lo demas son archivos de entrada (tambien en subcarpetas), que deben
// quedar intactos. El programa se ejecuta en una carpeta con una copia de las
// entradas; despues de la ejecucion no debe haber ningun otro archivo.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "ejecuta.h"

namespace fs = std::filesystem;

namespace {

const std::set<std::string> no_entradas = {"entrada", "estado.esperado", "salida.esperada",
                                           "esperado", "srec_info.esperado", "LEEME"};

std::vector<std::string> lista_casos() {
    std::vector<std::string> r;
    for (const auto& e : fs::directory_iterator(CASOS_E2E))
        if (e.is_directory()) r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
}

// Ejecuta el caso una vez en una carpeta nueva y guarda lo que paso.
struct ejecucion_caso {
    explicit ejecucion_caso(const std::string& nombre) : origen(fs::path(CASOS_E2E) / nombre) {
        for (const auto& e : fs::directory_iterator(origen)) {
            const std::string n = e.path().filename().string();
            if (!no_entradas.count(n)) fs::copy(e.path(), dir.ruta / n, fs::copy_options::recursive);
        }
        entradas = prueba::arbol_de(dir.ruta);
        resultado = prueba::ejecuta_programa({dir.ruta, prueba::lee_archivo(origen / "entrada")});
    }
    fs::path origen;
    prueba::carpeta_temporal dir;
    std::map<std::string, std::string> entradas;
    prueba::ejecucion resultado;
};

class CasoDorado : public testing::TestWithParam<std::string> {};

TEST_P(CasoDorado, SalidaYArchivosExactos) {
    ejecucion_caso c(GetParam());
    int estado = -1;
    std::sscanf(prueba::lee_archivo(c.origen / "estado.esperado").c_str(), "%d", &estado);
    EXPECT_EQ(c.resultado.estado, estado);
    if (fs::exists(c.origen / "salida.esperada")) {
        EXPECT_EQ(c.resultado.salida, prueba::lee_archivo(c.origen / "salida.esperada"));
    }
    std::map<std::string, std::string> esperados = c.entradas;
    if (fs::exists(c.origen / "esperado"))
        for (const auto& [n, contenido] : prueba::arbol_de(c.origen / "esperado"))
            esperados[n] = contenido;
    const auto hallados = prueba::arbol_de(c.dir.ruta);
    for (const auto& [n, contenido] : esperados) {
        auto it = hallados.find(n);
        if (it == hallados.end()) {
            ADD_FAILURE() << "falta el archivo " << n;
        } else {
            EXPECT_EQ(it->second, contenido) << "archivo " << n;
        }
    }
    for (const auto& [n, contenido] : hallados)
        EXPECT_TRUE(esperados.count(n)) << "archivo de mas: " << n;
}

// srec_info, un lector de registros S ajeno al ensamblador, acepta cada
// archivo objeto y ve en el la cabecera, el inicio y los datos esperados.
TEST_P(CasoDorado, SrecInfoLoAcepta) {
    ejecucion_caso c(GetParam());
    bool alguno = false;
    // Todo archivo nuevo terminado en s19 es un objeto (DEMO da Ds19).
    for (const auto& [n, contenido] : prueba::arbol_de(c.dir.ruta)) {
        if (n.size() < 3 || n.substr(n.size() - 3) != "s19" || c.entradas.count(n)) continue;
        alguno = true;
        const prueba::informe_srec i = prueba::srec_info(c.dir.ruta / n);
        EXPECT_TRUE(i.acepta) << "srec_info rechaza " << n << ": " << i.texto;
        if (fs::exists(c.origen / "srec_info.esperado")) {
            EXPECT_EQ(i.texto, prueba::lee_archivo(c.origen / "srec_info.esperado"));
        }
    }
    if (!alguno && fs::exists(c.origen / "srec_info.esperado")) ADD_FAILURE() << "no hay objeto";
}

std::string nombre_de_prueba(const testing::TestParamInfo<std::string>& i) {
    std::string n = i.param;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
}

INSTANTIATE_TEST_SUITE_P(Casos, CasoDorado, testing::ValuesIn(lista_casos()), nombre_de_prueba);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(CasoDorado);

}  // namespace
