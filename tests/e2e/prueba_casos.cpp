// Casos dorados de extremo a extremo. Cada carpeta de casos/ tiene:
//   entrada            lo que el usuario teclea (el nombre de la fuente)
//   estado.esperado    el estado de salida del programa
//   salida.esperada    la salida estandar entera
//   esperado/          los archivos que el programa debe crear, byte a byte
//                      (con sus subcarpetas)
//   srec_info.esperado lo que srec_info dice del archivo objeto (opcional)
//   de_ejemplos        nombres de archivos de ejemplos/ que son tambien
//                      entradas del caso, uno por linea (opcional)
//   argumentos         las opciones del programa, una por linea (opcional;
//                      p. ej. --cpu12, -I y su carpeta): el dialogo se
//                      pide con ellas, y la linea de ordenes las pone
//                      delante del nombre
//   error.esperado     la salida de errores entera de la linea de ordenes
//                      (opcional; sin el, prueba_ordenes.cpp la deduce de
//                      los mensajes del dialogo)
//   LEEME              que comprueba el caso (opcional)
//   solo_posix         por que el caso no tiene sentido con el programa de
//                      Windows, que entonces se salta (opcional)
//   solo_windows       por que el caso solo vale para el programa de Windows;
//                      sin el no se cuenta como caso (opcional)
// y todo lo demas son archivos de entrada (tambien en subcarpetas), que deben
// quedar intactos. El programa se ejecuta en una carpeta con una copia de las
// entradas; despues de la ejecucion no debe haber ningun otro archivo.
// En los nombres de las entradas y de esperado/, %XX (dos cifras
// hexadecimales) es el byte XX: asi un caso guarda nombres que no todos los
// sistemas admiten, como uno con barra invertida (%5C), y el archivo se crea
// con su nombre verdadero al preparar el caso.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "casos_dorados.h"
#include "ejecuta.h"

namespace fs = std::filesystem;

namespace {

using casos_dorados::arbol_verdadero;
using casos_dorados::copia_entradas;
using casos_dorados::lista_casos;

// Ejecuta el caso una vez en una carpeta nueva y guarda lo que paso.
struct ejecucion_caso {
    explicit ejecucion_caso(const std::string& nombre) : origen(fs::path(CASOS_E2E) / nombre) {
        copia_entradas(origen, dir.ruta);
        entradas = prueba::arbol_de(dir.ruta);
        resultado = prueba::ejecuta_programa({.carpeta = dir.ruta,
                                              .entrada = prueba::lee_archivo(origen / "entrada"),
                                              .argumentos = casos_dorados::argumentos(origen)});
    }
    fs::path origen;
    prueba::carpeta_temporal dir;
    std::map<std::string, std::string> entradas;
    prueba::ejecucion resultado;
};

class CasoDorado : public testing::TestWithParam<std::string> {};

TEST_P(CasoDorado, SalidaYArchivosExactos) {
    SALTA_SI_SOLO_POSIX(GetParam());
    ejecucion_caso c(GetParam());
    int estado = -1;
    std::sscanf(prueba::lee_archivo(c.origen / "estado.esperado").c_str(), "%d", &estado);
    EXPECT_EQ(c.resultado.estado, estado);
    EXPECT_TRUE(fs::exists(c.origen / "salida.esperada")) << "el caso no tiene salida.esperada";
    EXPECT_EQ(c.resultado.salida, prueba::lee_archivo(c.origen / "salida.esperada"));
    std::map<std::string, std::string> esperados = c.entradas;
    if (fs::exists(c.origen / "esperado"))
        for (const auto& [n, contenido] : arbol_verdadero(c.origen / "esperado"))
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

// objetos_esperados: los archivos objeto que el caso debe dejar (los de
// esperado/ terminados en s19; DEMO da Ds19).
std::vector<std::string> objetos_esperados(const std::string& caso) {
    std::vector<std::string> r;
    const fs::path esperado = fs::path(CASOS_E2E) / caso / "esperado";
    if (!fs::exists(esperado)) return r;
    for (const auto& [n, contenido] : arbol_verdadero(esperado))
        if (n.size() >= 3 && n.substr(n.size() - 3) == "s19") r.push_back(n);
    return r;
}

std::vector<std::string> casos_con_objeto() {
    std::vector<std::string> r;
    for (const auto& c : lista_casos())
        if (!objetos_esperados(c).empty()) r.push_back(c);
    return r;
}

// srec_info, un lector de registros S ajeno al ensamblador, acepta cada
// archivo objeto y ve en el la cabecera, el inicio y los datos esperados.
// Solo para los casos que dejan un objeto: en los demas no hay nada que leer.
class CasoConObjeto : public testing::TestWithParam<std::string> {};

TEST_P(CasoConObjeto, SrecInfoLoAcepta) {
    SALTA_SI_SOLO_POSIX(GetParam());
    ejecucion_caso c(GetParam());
    for (const std::string& n : objetos_esperados(GetParam())) {
        const prueba::informe_srec i = prueba::srec_info(c.dir.ruta / n);
        EXPECT_TRUE(i.acepta) << "srec_info rechaza " << n << ": " << i.texto;
        if (fs::exists(c.origen / "srec_info.esperado")) {
            EXPECT_EQ(i.texto, prueba::lee_archivo(c.origen / "srec_info.esperado"));
        }
    }
}

std::string nombre_de_prueba(const testing::TestParamInfo<std::string>& i) {
    std::string n = i.param;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
}

INSTANTIATE_TEST_SUITE_P(Casos, CasoDorado, testing::ValuesIn(lista_casos()), nombre_de_prueba);
INSTANTIATE_TEST_SUITE_P(Casos, CasoConObjeto, testing::ValuesIn(casos_con_objeto()),
                         nombre_de_prueba);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(CasoDorado);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(CasoConObjeto);

}  // namespace
