// El programa entero como lo usa una persona: nombres derivados y salida sin
// secuencias de escape. Los finales por fallo de archivo (nombres que no se
// abren, listados u objetos que no se crean, proteccion de la fuente) estan
// en la tabla de tests/robustez, que ademas comprueba cada archivo.
#include <gtest/gtest.h>

#include <filesystem>

#include "ejecuta.h"
#include "mensajes.h"

namespace fs = std::filesystem;
using prueba::carpeta_temporal;
using prueba::ejecuta_programa;
using prueba::escribe_archivo;
using prueba::lee_archivo;

namespace {

const std::string EXITO = std::string(textos::PEDIDO) + std::string(textos::EXITO);
const std::string FUENTE = "        ORG $4000\r\n        LDAA #5\r\n        END\r\n";

// Lo que el programa escribe para FUENTE, con el nombre de modulo dado.
std::string listado_fuente() {
    return "4000\t\t\t\tORG\t$4000\r\n4000\t86 05\t\t\tLDAA\t#5\r\n4002\t\t\t\tEND\t\r\n0 ERRORES ";
}

TEST(Conductor, NombresDerivados) {
    const struct {
        const char* tecleado;
        const char* fuente;  // archivo que se crea con FUENTE
        const char* listado;
        const char* objeto;
        const char* s0;      // registro de cabecera del objeto
    } casos[] = {
        {"DEMO.ASM\n", "DEMO.ASM", "DEMO.lst", "DEMO.s19", "S00A000044454D4F2E7072C0"},
        {"demo.asm\r\n", "demo.asm", "demo.lst", "demo.s19", "S00A000064656D6F2E707240"},
        {"DEMO\n", "DEMO", "Dlst", "Ds19", "S00600002E7072E9"},
        {"sub/P.ASM\n", "sub/P.ASM", "sub/P.lst", "sub/P.s19", "S0070000502E707298"},
        {"ASM", "ASM", "lst", "s19", "S00600002E7072E9"},  // sin fin de linea
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tecleado);
        carpeta_temporal d;
        fs::create_directories((d.ruta / c.fuente).parent_path());
        escribe_archivo(d.ruta / c.fuente, FUENTE);
        const auto e = ejecuta_programa({d.ruta, c.tecleado});
        EXPECT_EQ(e.estado, 0);
        EXPECT_EQ(e.salida, EXITO);
        EXPECT_EQ(lee_archivo(d.ruta / c.listado), listado_fuente());
        EXPECT_EQ(lee_archivo(d.ruta / c.objeto),
                  std::string(c.s0) + "\r\nS105400086052F\r\nS9034000BC\r\n");
        const prueba::informe_srec i = prueba::srec_info(d.ruta / c.objeto);
        EXPECT_TRUE(i.acepta) << i.texto;
        EXPECT_NE(i.texto.find("Execution Start Address: 00004000"), std::string::npos);
        EXPECT_NE(i.texto.find("Data:   4000 - 4001"), std::string::npos);
    }
}

#if PROGRAMA_WINDOWS
// Un nombre que llega por una tuberia en bytes que no son UTF-8 esta en la
// pagina de codigos ANSI de Windows (con LC_ALL=C.UTF-8, Wine usa la 1252, en
// la que 0xC1 es la A con acento). El nombre de modulo lleva su UTF-8.
TEST(Conductor, NombreEnPaginaAnsi) {
    carpeta_temporal d;
    escribe_archivo(d.ruta / "PR\xC3\x81" "CTICA1.ASM", FUENTE);
    const auto e = ejecuta_programa({d.ruta, "PR\xC1" "CTICA1.ASM\n"});
    EXPECT_EQ(e.estado, 0);
    EXPECT_EQ(e.salida, EXITO);
    EXPECT_EQ(lee_archivo(d.ruta / "PR\xC3\x81" "CTICA1.lst"), listado_fuente());
    EXPECT_EQ(lee_archivo(d.ruta / "PR\xC3\x81" "CTICA1.s19"),
              "S01000005052C3814354494341312E707264\r\nS105400086052F\r\nS9034000BC\r\n");
    EXPECT_EQ(prueba::archivos_de(d.ruta).size(), 3u);
}
#endif

// Sin terminal no sale ninguna secuencia de escape, tampoco en los fallos.
TEST(Conductor, SalidaPlanaSinSecuencias) {
    carpeta_temporal d;
    escribe_archivo(d.ruta / "DEMO.ASM", FUENTE);
    for (const char* tecleado : {"DEMO.ASM\n", "NADA\n"}) {
        const auto e = ejecuta_programa({d.ruta, tecleado});
        EXPECT_EQ(e.salida.find('\x1b'), std::string::npos) << tecleado;
    }
}

}  // namespace
