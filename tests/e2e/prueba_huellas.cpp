// Huellas de regresion: el SHA-256 del listado y del objeto que el programa
// escribe para las fuentes del generador de las mediciones (su semilla es
// fija): el programa que llena los 64 KiB y una fuente de 100 000 lineas. Se
// tomaron del programa antes de reescribir su lectura y sus pasos para ganar
// velocidad, y ninguna de esas mejoras puede cambiar un byte. No sustituyen
// a los casos dorados, que son la referencia de lo que es correcto: solo
// avisan de que algo cambio. La ensambladura en memoria (la del fuzzer) ha de
// dar los mismos bytes que el programa.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "ejecuta.h"
#include "generador.h"
#include "principal/ensamblador.h"
#include "sha256.h"

namespace {

using prueba::sha256;

TEST(Huellas, Sha256DeReferencia) {
    EXPECT_EQ(sha256(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // 56 bytes: el relleno pide un segundo bloque.
    EXPECT_EQ(sha256("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
}

struct huellas {
    const char* listado;
    const char* objeto;
};

// comprueba: ensambla la fuente con el programa y en memoria y compara las
// huellas de lo escrito.
void comprueba(const std::string& fuente, const huellas& h) {
    prueba::carpeta_temporal d;
    prueba::escribe_archivo(d.ruta / "F.ASM", fuente);
    const prueba::ejecucion e = prueba::ejecuta_programa({d.ruta, "F.ASM\n"});
    ASSERT_EQ(e.estado, 0) << e.salida.substr(0, 400);
    EXPECT_EQ(sha256(prueba::lee_archivo(d.ruta / "F.lst")), h.listado);
    EXPECT_EQ(sha256(prueba::lee_archivo(d.ruta / "F.s19")), h.objeto);
    const hc12::resultado_memoria r = hc12::ensambla_en_memoria(fuente, "F.s19");
    EXPECT_EQ(r.errores, 0);
    EXPECT_EQ(sha256(prueba::dos(r.listado)), h.listado);
    EXPECT_EQ(sha256(prueba::dos(r.objeto)), h.objeto);
}

TEST(Huellas, ProgramaDe64KiB) {
    comprueba(hc12::medicion::genera_programa(),
              {"8233dc8e2333fb3c1c66bedd3e3e1139334906f5de11777c18b2dd9ac01e9e03", "f24b81a54812c71f545d30452af731c18be69fc8a6262e8b6b8f2b4bebacedbb"});
}

TEST(Huellas, CienMilLineas) {
    comprueba(hc12::medicion::genera_fuente(100000),
              {"612d2790fa073a125501b748c138ba0e21ff5786841a2e6f80d1c67a35b65fdf", "1193f9b8200855d206638a5182387b5d09f5aa2369872f9cd6614bf983d50f4f"});
}

}  // namespace
