// Huellas de regresion: el SHA-256 del listado y del objeto que el programa
// escribe para las fuentes del generador de las mediciones (su semilla es
// fija): el programa que llena los 64 KiB y una fuente de 100 000 lineas. Se
// tomaron del programa antes de reescribir su lectura y sus pasos para ganar
// velocidad, y ninguna de esas mejoras puede cambiar un byte. No sustituyen
// a los casos dorados, que son la referencia de lo que es correcto: solo
// avisan de que algo cambio. La ensambladura en memoria (la del fuzzer) ha de
// dar los mismos bytes que el programa.
// Cuando una huella no coincide, la prueba dice tambien la primera linea
// distinta: datos/huellas/ guarda, por cada archivo, una cifra por linea
// (6 bits de la dispersion acumulada de todas las lineas hasta ella) en vez
// del archivo entero. La primera cifra distinta esta en la primera linea
// distinta, salvo que las de esa linea y las siguientes coincidan por azar
// (1 entre 64 por linea). Las cifras solo se escriben de nuevo
// (HC12_HUELLAS_POR_LINEA=carpeta) de una salida con las huellas de aqui.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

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

namespace fs = std::filesystem;

// Las 64 cifras de las lineas, en el orden de su valor.
constexpr std::string_view CIFRAS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
static_assert(CIFRAS.size() == 64);

// lineas_de: las lineas del texto con su fin (la ultima puede no tenerlo).
std::vector<std::string_view> lineas_de(std::string_view texto) {
    std::vector<std::string_view> r;
    for (std::size_t i = 0; i < texto.size();) {
        const std::size_t fin = std::min(texto.find('\n', i), texto.size() - 1);
        r.push_back(texto.substr(i, fin + 1 - i));
        i = fin + 1;
    }
    return r;
}

// cifras_por_linea: por cada linea, los 6 bits altos de la dispersion (FNV-1a
// de 64 bits, mezclada como splitmix64) de todo el texto hasta ella incluida.
std::string cifras_por_linea(std::string_view texto) {
    std::uint64_t h = 0xCBF29CE484222325ull;
    std::string r;
    for (std::string_view l : lineas_de(texto)) {
        for (unsigned char c : l) h = (h ^ c) * 0x100000001B3ull;
        std::uint64_t z = h;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        r.push_back(CIFRAS[z >> 58]);
    }
    return r;
}

// lee_cifras: las cifras guardadas de un archivo de datos/huellas/, sin sus
// fines de linea ni las lineas de comentario (#).
std::string lee_cifras(const fs::path& p) {
    std::istringstream f(prueba::lee_archivo(p));
    std::string r;
    for (std::string l; std::getline(f, l);)
        if (!l.empty() && l[0] != '#') r += l.substr(0, l.find_last_not_of("\r") + 1);
    return r;
}

// escribe_cifras: las cifras en lineas de 100, tras un comentario.
void escribe_cifras(const fs::path& p, const std::string& cifras) {
    std::string t = "# Cifras por linea de la prueba de huellas (prueba_huellas.cpp).\n";
    for (std::size_t i = 0; i < cifras.size(); i += 100) t += cifras.substr(i, 100) + "\n";
    prueba::escribe_archivo(p, t);
}

// primera_distinta: si la huella del texto no es la esperada, la primera
// linea distinta segun sus cifras guardadas, con su numero y su texto.
std::string primera_distinta(const std::string& texto, const std::string& nombre_cifras) {
    const fs::path p = fs::path(DATOS_HUELLAS) / nombre_cifras;
    if (!fs::exists(p)) return "faltan las cifras por linea " + p.string();
    const std::string guardadas = lee_cifras(p);
    const std::string halladas = cifras_por_linea(texto);
    const std::vector<std::string_view> lineas = lineas_de(texto);
    std::size_t i = 0;
    while (i < guardadas.size() && i < halladas.size() && guardadas[i] == halladas[i]) ++i;
    std::ostringstream m;
    if (i < halladas.size()) {
        std::string_view l = lineas[i];
        while (!l.empty() && (l.back() == '\n' || l.back() == '\r')) l.remove_suffix(1);
        m << "primera linea distinta: la " << i + 1 << ", \"" << l << "\"";
        if (i >= guardadas.size()) m << " (la salida esperada tenia solo " << guardadas.size() << " lineas)";
    } else if (i < guardadas.size()) {
        m << "faltan lineas: la salida tiene " << halladas.size() << " y se esperaban "
          << guardadas.size();
    } else {
        m << "todas las lineas dan sus cifras: la diferencia no se ve por lineas";
    }
    return m.str();
}

// comprueba_texto: la huella de un texto escrito, y si difiere, su primera
// linea distinta.
void comprueba_texto(const std::string& texto, const char* huella, const std::string& nombre_cifras,
                     const std::string& que) {
    const std::string hallada = prueba::sha256(texto);
    if (hallada == huella) return;
    ADD_FAILURE() << que << ": huella " << hallada << ", se esperaba " << huella << "\n  "
                  << primera_distinta(texto, nombre_cifras);
}

// comprueba: ensambla la fuente con el programa y en memoria y compara las
// huellas de lo escrito.
void comprueba(const std::string& fuente, const huellas& h, const std::string& nombre) {
    prueba::carpeta_temporal d;
    prueba::escribe_archivo(d.ruta / "F.ASM", fuente);
    const prueba::ejecucion e = prueba::ejecuta_programa({d.ruta, "F.ASM\n"});
    ASSERT_EQ(e.estado, 0) << e.salida.substr(0, 400);
    const std::string listado = prueba::lee_archivo(d.ruta / "F.lst");
    const std::string objeto = prueba::lee_archivo(d.ruta / "F.s19");
    comprueba_texto(listado, h.listado, nombre + ".lst.lineas", "listado");
    comprueba_texto(objeto, h.objeto, nombre + ".s19.lineas", "objeto");
    const hc12::resultado_memoria r = hc12::ensambla_en_memoria(fuente, "F.s19");
    EXPECT_EQ(r.errores, 0);
    comprueba_texto(prueba::dos(r.listado), h.listado, nombre + ".lst.lineas", "listado en memoria");
    comprueba_texto(prueba::dos(r.objeto), h.objeto, nombre + ".s19.lineas", "objeto en memoria");
    // Las cifras por linea se escriben solo de una salida con las huellas fijas.
    if (const char* carpeta = std::getenv("HC12_HUELLAS_POR_LINEA");
        carpeta && sha256(listado) == h.listado && sha256(objeto) == h.objeto) {
        escribe_cifras(fs::path(carpeta) / (nombre + ".lst.lineas"), cifras_por_linea(listado));
        escribe_cifras(fs::path(carpeta) / (nombre + ".s19.lineas"), cifras_por_linea(objeto));
    }
}

// Las cifras de las lineas anteriores a un cambio no cambian, y desde el las
// de la dispersion acumulada ya no son las mismas.
TEST(Huellas, CifrasPorLineaDeLaDispersionAcumulada) {
    EXPECT_EQ(cifras_por_linea(""), "");
    const std::string a = cifras_por_linea("UNO\r\nDOS\r\nTRES"), b = cifras_por_linea("UNO\r\nDOX\r\nTRES");
    ASSERT_EQ(a.size(), 3u);
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(a[0], b[0]);
    // Las dos ultimas coinciden solo por azar, y no las dos a la vez.
    EXPECT_NE(a.substr(1), b.substr(1));
}

TEST(Huellas, ProgramaDe64KiB) {
    comprueba(hc12::medicion::genera_programa(),
              {"8233dc8e2333fb3c1c66bedd3e3e1139334906f5de11777c18b2dd9ac01e9e03", "f24b81a54812c71f545d30452af731c18be69fc8a6262e8b6b8f2b4bebacedbb"},
              "programa_64k");
}

TEST(Huellas, CienMilLineas) {
    comprueba(hc12::medicion::genera_fuente(100000),
              {"612d2790fa073a125501b748c138ba0e21ff5786841a2e6f80d1c67a35b65fdf", "1193f9b8200855d206638a5182387b5d09f5aa2369872f9cd6614bf983d50f4f"},
              "cien_mil_lineas");
}

}  // namespace
