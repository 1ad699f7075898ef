// El programa entero como lo usa una persona: nombres derivados, finales por
// fallo de archivo con su mensaje y su estado, y proteccion de la fuente.
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "ejecuta.h"

namespace fs = std::filesystem;
using prueba::archivos_de;
using prueba::carpeta_temporal;
using prueba::ejecuta_programa;
using prueba::escribe_archivo;
using prueba::lee_archivo;

namespace {

const std::string PROMPT = "NOMBRE DEL ARCHIVO (*.ASM): ";
const std::string NO_ENCONTRADO = PROMPT + "\nERROR: ARCHIVO NO ENCONTRADO\n";
const std::string SIN_LISTADO = PROMPT + "\nERROR: NO SE PUDO CREAR EL ARCHIVO LST";
const std::string EXITO = PROMPT + "0 errores\nARCHIVO ENSAMBLADO \n";
const std::string SIN_OBJETO = EXITO + "Error al crear el archivo objeto\n";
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

// Finales en los que la fuente no se puede abrir o leer: no se crea nada.
TEST(Conductor, FuenteNoEncontrada) {
    for (const char* tecleado : {"NOEXISTE.ASM\n", "\n", "", "DEMO.ASM \n", "CARPETA.ASM\n",
                                 "DEMO.ASM\rX\n"}) {
        SCOPED_TRACE(tecleado);
        carpeta_temporal d;
        escribe_archivo(d.ruta / "DEMO.ASM", FUENTE);
        fs::create_directory(d.ruta / "CARPETA.ASM");
        const auto e = ejecuta_programa({d.ruta, tecleado});
        EXPECT_EQ(e.estado, 2);
        EXPECT_EQ(e.salida, NO_ENCONTRADO);
        EXPECT_EQ(archivos_de(d.ruta).size(), 1u);  // solo la fuente
    }
}

TEST(Conductor, NombreConByteCero) {
    carpeta_temporal d;
    escribe_archivo(d.ruta / "DEMO.ASM", FUENTE);
    const auto e = ejecuta_programa({d.ruta, std::string("DEMO.ASM\0X\n", 11)});
    EXPECT_EQ(e.estado, 2);
    EXPECT_EQ(e.salida, NO_ENCONTRADO);
}

// El listado no se puede crear o escribir: mensaje, estado 2 y ningun objeto.
TEST(Conductor, ListadoNoCreado) {
    {
        SCOPED_TRACE("nombre de menos de tres caracteres");
        carpeta_temporal d;
        escribe_archivo(d.ruta / "AB", FUENTE);
        const auto e = ejecuta_programa({d.ruta, "AB\n"});
        EXPECT_EQ(e.estado, 2);
        EXPECT_EQ(e.salida, SIN_LISTADO);
        EXPECT_EQ(archivos_de(d.ruta).size(), 1u);
    }
    {
        SCOPED_TRACE("el listado es una carpeta");
        carpeta_temporal d;
        escribe_archivo(d.ruta / "DEMO.ASM", FUENTE);
        fs::create_directory(d.ruta / "DEMO.lst");
        const auto e = ejecuta_programa({d.ruta, "DEMO.ASM\n"});
        EXPECT_EQ(e.estado, 2);
        EXPECT_EQ(e.salida, SIN_LISTADO);
        EXPECT_EQ(archivos_de(d.ruta).size(), 1u);
    }
    {
        SCOPED_TRACE("el listado esta en un dispositivo lleno");
        carpeta_temporal d;
        escribe_archivo(d.ruta / "DEMO.ASM", FUENTE);
        escribe_archivo(d.ruta / "DEMO.s19", "viejo");
        fs::create_symlink("/dev/full", d.ruta / "DEMO.lst");
        const auto e = ejecuta_programa({d.ruta, "DEMO.ASM\n"});
        EXPECT_EQ(e.estado, 2);
        EXPECT_EQ(e.salida, SIN_LISTADO);
        EXPECT_EQ(lee_archivo(d.ruta / "DEMO.s19"), "viejo");
        EXPECT_EQ(archivos_de(d.ruta).size(), 2u);  // ningun temporal olvidado
    }
    {
        SCOPED_TRACE("el listado pasa del tamano maximo de archivo");
        carpeta_temporal d;
        std::string larga;
        for (int i = 0; i < 2000; ++i) larga += " NOP\r\n";
        escribe_archivo(d.ruta / "DEMO.ASM", larga);
        escribe_archivo(d.ruta / "DEMO.s19", "viejo");
        prueba::opciones o{d.ruta, "DEMO.ASM\n"};
        o.limite_archivo = 4096;
        const auto e = ejecuta_programa(o);
        EXPECT_EQ(e.estado, 2);
        EXPECT_EQ(e.salida, SIN_LISTADO);
        EXPECT_EQ(lee_archivo(d.ruta / "DEMO.s19"), "viejo");
        EXPECT_EQ(archivos_de(d.ruta).size(), 3u);
    }
}

// Un nombre derivado que designa la fuente no se crea: la fuente queda intacta.
TEST(Conductor, LaFuenteNuncaSeTrunca) {
    {
        SCOPED_TRACE("listado con el nombre de la fuente");
        carpeta_temporal d;
        escribe_archivo(d.ruta / "PROG.lst", FUENTE);
        const auto e = ejecuta_programa({d.ruta, "PROG.lst\n"});
        EXPECT_EQ(e.estado, 2);
        EXPECT_EQ(e.salida, SIN_LISTADO);
        EXPECT_EQ(lee_archivo(d.ruta / "PROG.lst"), FUENTE);
        EXPECT_EQ(archivos_de(d.ruta).size(), 1u);
    }
    for (bool simbolico : {false, true}) {
        SCOPED_TRACE(simbolico ? "el listado es un enlace simbolico a la fuente"
                               : "el listado es otro nombre de la fuente");
        carpeta_temporal d;
        escribe_archivo(d.ruta / "DEMO.ASM", FUENTE);
        if (simbolico) fs::create_symlink("DEMO.ASM", d.ruta / "DEMO.lst");
        else fs::create_hard_link(d.ruta / "DEMO.ASM", d.ruta / "DEMO.lst");
        const auto e = ejecuta_programa({d.ruta, "DEMO.ASM\n"});
        EXPECT_EQ(e.estado, 2);
        EXPECT_EQ(e.salida, SIN_LISTADO);
        EXPECT_EQ(lee_archivo(d.ruta / "DEMO.ASM"), FUENTE);
    }
    {
        SCOPED_TRACE("objeto con el nombre de la fuente");
        carpeta_temporal d;
        escribe_archivo(d.ruta / "PROG.s19", FUENTE);
        const auto e = ejecuta_programa({d.ruta, "PROG.s19\n"});
        EXPECT_EQ(e.estado, 2);
        EXPECT_EQ(e.salida, SIN_OBJETO);
        EXPECT_EQ(lee_archivo(d.ruta / "PROG.s19"), FUENTE);
        EXPECT_EQ(lee_archivo(d.ruta / "PROG.lst"), listado_fuente());
        EXPECT_EQ(archivos_de(d.ruta).size(), 2u);
    }
}

// El objeto no se puede crear: el listado queda completo, el objeto viejo no
// se toca y no queda ningun temporal.
TEST(Conductor, ObjetoNoCreado) {
    {
        SCOPED_TRACE("el objeto es una carpeta");
        carpeta_temporal d;
        escribe_archivo(d.ruta / "DEMO.ASM", FUENTE);
        fs::create_directory(d.ruta / "DEMO.s19");
        const auto e = ejecuta_programa({d.ruta, "DEMO.ASM\n"});
        EXPECT_EQ(e.estado, 2);
        EXPECT_EQ(e.salida, SIN_OBJETO);
        EXPECT_TRUE(fs::is_directory(d.ruta / "DEMO.s19"));
        EXPECT_EQ(lee_archivo(d.ruta / "DEMO.lst"), listado_fuente());
        EXPECT_EQ(archivos_de(d.ruta).size(), 2u);
    }
    for (bool con_errores : {false, true}) {
        SCOPED_TRACE(con_errores ? "carpeta sin escritura y fuente con errores"
                                 : "carpeta sin escritura");
        carpeta_temporal d;
        const fs::path c = d.ruta / "ro";
        fs::create_directory(c);
        escribe_archivo(c / "DEMO.ASM", con_errores ? " FOO\r\n" : FUENTE);
        escribe_archivo(c / "DEMO.lst", "");
        escribe_archivo(c / "DEMO.s19", "viejo");
        fs::permissions(c / "DEMO.lst", fs::perms::all);
        fs::permissions(c, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                               fs::perms::group_exec | fs::perms::others_read |
                               fs::perms::others_exec);
        prueba::opciones o{c, "DEMO.ASM\n"};
        o.sin_privilegios = true;
        const auto e = ejecuta_programa(o);
        EXPECT_EQ(e.estado, con_errores ? 1 : 2);
        if (con_errores) {
            EXPECT_EQ(e.salida, PROMPT + "ERROR: INSTRUCCION NO VALIDA\n1 errores\n"
                                         "No se puedo ensamblar el archivo\n"
                                         "Para informormes consultar el archivo DEMO.lst");
        } else {
            EXPECT_EQ(e.salida, SIN_OBJETO);
            EXPECT_EQ(lee_archivo(c / "DEMO.lst"), listado_fuente());
        }
        EXPECT_EQ(lee_archivo(c / "DEMO.s19"), "viejo");
        EXPECT_EQ(archivos_de(c).size(), 3u);
    }
}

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
