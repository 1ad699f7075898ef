// Pruebas de robustez: entradas malas de toda clase. Cada caso guarda una
// fuente en una carpeta nueva, la prepara (carpetas en lugar de archivos,
// permisos, enlaces) y corre el programa real como lo corre un usuario. Se
// exige el estado de salida documentado (nunca una senal), exactamente los
// mensajes que corresponden y que ningun archivo del usuario cambie: solo el
// listado y el objeto pueden aparecer o reescribirse, y con el mismo
// contenido que da la ensambladura en memoria de la misma fuente.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "ejecuta.h"
#include "invariantes.h"
#include "mensajes.h"
#include "principal/ensamblador.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

const std::string PROMPT(textos::PEDIDO);
const std::string NO_ENCONTRADO(textos::NO_ENCONTRADO);
const std::string SIN_LISTADO(textos::SIN_LISTADO);
const std::string SIN_OBJETO(textos::SIN_OBJETO);
const std::string EXITO(textos::EXITO);

// Los mensajes de linea como salen, cada uno con su fin de linea.
const std::string ETIQUETA_NO_VALIDA = std::string(textos::ETIQUETA_NO_VALIDA) + "\n";
const std::string ETIQUETA_NO_DEFINIDA = std::string(textos::ETIQUETA_NO_DEFINIDA) + "\n";
const std::string INSTRUCCION_NO_VALIDA = std::string(textos::INSTRUCCION_NO_VALIDA) + "\n";
const std::string OPERANDO_NO_VALIDO = std::string(textos::OPERANDO_NO_VALIDO) + "\n";

// Estado esperado que depende de la fuente: 1 si tiene errores, 0 si no.
constexpr int SEGUN_FUENTE = -1;

// Un programa corto y sin errores para los casos en que lo malo es el nombre
// o la carpeta; su listado pasa de 200 bytes.
const std::string PROGRAMA =
    "; programa de prueba\r\n ORG $4000\r\nINICIO LDAA #$10\r\n STAA $0800\r\n LDX #$1234\r\n"
    "BUCLE DECA\r\n BNE BUCLE\r\n BRA INICIO\r\n DC.B $41\r\n END\r\n";

struct caso {
    std::string nombre;
    std::string fuente = PROGRAMA;
    std::string archivo = "PRUEBA.ASM";     // nombre con que se guarda la fuente
    std::string tecleado = "PRUEBA.ASM\n";  // lo que teclea el usuario
    int estado = SEGUN_FUENTE;
    std::string fallo = "";                 // mensaje de un fallo de archivo, o ""
    std::vector<std::string> mensajes = {}; // mensajes de linea exactos, si se dan
    std::function<void(const fs::path&)> prepara = nullptr;
    bool sin_privilegios = false;
    long limite_archivo = -1;
    std::string solo_posix = "";            // por que no vale para Windows, o ""
};

std::string repite(const std::string& s, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += s;
    return r;
}

// bytes_altos: los bytes 0x80..0xFF en cada campo, en trozos de ocho para que
// ningun campo pase de los 14 caracteres que el lenguaje garantiza. Cada
// trozo da cinco errores seguros: etiqueta no valida, instruccion no valida y
// tres operandos no validos (directo, inmediato y constante de caracteres).
std::string bytes_altos() {
    std::string r;
    for (int b = 0x80; b <= 0xFF; b += 8) {
        std::string t;
        for (int i = b; i < b + 8; ++i) t.push_back(static_cast<char>(i));
        r += t + " NOP\n " + t + " #1\n LDAA " + t + "\n LDAA #" + t + "\n LDAA \"" + t +
             "\"\n NOP ;" + t + "\n";
    }
    return r;
}

std::vector<std::string> mensajes_de_bytes_altos() {
    std::vector<std::string> r;
    for (int b = 0x80; b <= 0xFF; b += 8)
        r.insert(r.end(), {ETIQUETA_NO_VALIDA, INSTRUCCION_NO_VALIDA, OPERANDO_NO_VALIDO,
                           OPERANDO_NO_VALIDO, OPERANDO_NO_VALIDO});
    return r;
}

// basura: bytes al azar (semilla fija), sin Ctrl-Z para que se lean todos.
std::string basura(std::size_t n, bool con_nulos) {
    std::mt19937 g(12345);
    std::string r;
    while (r.size() < n) {
        char c = static_cast<char>(g() >> 24);
        if (c == 26 || (!con_nulos && c == 0)) continue;
        r.push_back(c);
    }
    return r;
}

std::string etiquetas(int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += "E" + std::to_string(i) + " NOP\n";
    return r;
}

void carpeta(const fs::path& p) { fs::create_directory(p); }

// copia_en_sub: la fuente tambien en la subcarpeta sub.
void copia_en_sub(const fs::path& d) {
    fs::create_directory(d / "sub");
    fs::copy_file(d / "PRUEBA.ASM", d / "sub" / "PRUEBA.ASM");
}

// solo_lectura: carpeta r-x para todos; sirve tambien sin ser root.
void solo_lectura(const fs::path& p) {
    using fs::perms;
    fs::permissions(p, perms::owner_read | perms::owner_exec | perms::group_read |
                           perms::group_exec | perms::others_read | perms::others_exec);
}

const std::vector<caso>& casos() {
    static const std::string mil_a(1000, 'A');
    static const std::vector<caso> c = {
        // Contenido de la fuente.
        {.nombre = "BasuraBinaria", .fuente = basura(64 * 1024, false), .estado = 1},
        {.nombre = "BasuraConNulos", .fuente = basura(64 * 1024, true), .estado = 1},
        {.nombre = "BytesNulosEnLosCampos",
         .fuente = "\0 NOP\n NOP\0\n E\0 NOP ; \0\n LDAA #\0\n\0\0\0\n"s},
        {.nombre = "BytesAltosEnCadaCampo",
         .fuente = bytes_altos(),
         .estado = 1,
         .mensajes = mensajes_de_bytes_altos()},
        // Lineas y campos mucho mas largos de lo que el lenguaje garantiza: lo
        // que se haga con ellos es libre, pero sin fallos ni mensajes ajenos.
        {.nombre = "LineaDeUnMebibyte",
         .fuente = " NOP\n" + std::string(1 << 20, 'E') + " NOP $" + std::string(1 << 20, '0') +
                   "\n NOP ;" + std::string(1 << 20, 'x') + "\n"},
        // La tabla guarda 50 etiquetas: E49 es la ultima que entra, E50 ya no.
        {.nombre = "CienMilEtiquetas",
         .fuente = etiquetas(100000) + " LDAA E49\n LDAA E50\n",
         .estado = 1,
         .mensajes = {ETIQUETA_NO_DEFINIDA}},
        // Ninguna etiqueta esta definida: la referencia a un nombre de mil
        // letras es un error sea cual sea el trato de los textos largos.
        {.nombre = "OperandosDeMilCaracteres",
         .fuente = " LDAA #$" + std::string(999, '0') + "1\n LDAA " + mil_a + "\n LDAA %" +
                   std::string(999, '1') + "\n LDAA " + std::string(1000, '9') + "\n LDAA \"" +
                   std::string(998, 'z') + "\"\n LDAA " + std::string(998, '0') + ",X\n",
         .estado = 1},
        {.nombre = "SoloRetornos", .fuente = std::string(1000, '\r'), .estado = 0},
        {.nombre = "SoloCtrlZ", .fuente = std::string(10, '\x1a'), .estado = 0},
        {.nombre = "CtrlZTrasLaPrimeraLinea", .fuente = " NOP\r\n\x1a LDAA\r\n", .estado = 0},

        // Nombre tecleado.
        {.nombre = "NombreDeDiezMilCaracteres",
         .tecleado = std::string(10000, 'N') + "\n",
         .estado = 2,
         .fallo = NO_ENCONTRADO},
        // Linux no resuelve una ruta tan larga (ENAMETOOLONG); Wine quita las
        // partes "./" antes de buscarla y da con PRUEBA.ASM.
        {.nombre = "RutaDeDiezMilCaracteres",
         .tecleado = repite("./", 4995) + "PRUEBA.ASM\n",
         .estado = 2,
         .fallo = NO_ENCONTRADO,
         .solo_posix = "el limite de longitud de las rutas es el de Linux (PATH_MAX)"},
        {.nombre = "NombreQueNoExiste",
         .tecleado = "NOEXISTE.ASM\n",
         .estado = 2,
         .fallo = NO_ENCONTRADO},
        // El nombre se usa tal como se teclea: ni se quitan blancos ni un CR
        // en medio corta el nombre.
        {.nombre = "NombreConBlancoAlFinal",
         .tecleado = "PRUEBA.ASM \n",
         .estado = 2,
         .fallo = NO_ENCONTRADO},
        // Windows quitaria en silencio los blancos y puntos del final de cada
        // parte de la ruta (PRUEBA.ASM. abriria PRUEBA.ASM); el programa no.
        {.nombre = "NombreConPuntoAlFinal",
         .tecleado = "PRUEBA.ASM.\n",
         .estado = 2,
         .fallo = NO_ENCONTRADO},
        {.nombre = "NombreConPuntoYBlancoAlFinal",
         .tecleado = "PRUEBA.ASM. \n",
         .estado = 2,
         .fallo = NO_ENCONTRADO},
        {.nombre = "CarpetaConPuntoAlFinal",
         .tecleado = "sub./PRUEBA.ASM\n",
         .estado = 2,
         .fallo = NO_ENCONTRADO,
         .prepara = [](const fs::path& d) { copia_en_sub(d); }},
        {.nombre = "CarpetaConBlancoAlFinal",
         .tecleado = "sub /PRUEBA.ASM\n",
         .estado = 2,
         .fallo = NO_ENCONTRADO,
         .prepara = [](const fs::path& d) { copia_en_sub(d); }},
        {.nombre = "NombreConRetornoEnMedio",
         .tecleado = "PRUEBA.ASM\rX\n",
         .estado = 2,
         .fallo = NO_ENCONTRADO},
        {.nombre = "NombreVacio", .tecleado = "\r\n", .estado = 2, .fallo = NO_ENCONTRADO},
        {.nombre = "NombreVacioSinRetorno", .tecleado = "\n", .estado = 2, .fallo = NO_ENCONTRADO},
        {.nombre = "SinEntrada", .tecleado = "", .estado = 2, .fallo = NO_ENCONTRADO},
        {.nombre = "NombreConByteNulo",
         .tecleado = "PRUEBA.ASM\0\n"s,
         .estado = 2,
         .fallo = NO_ENCONTRADO},
        {.nombre = "NombreDeCarpeta",
         .tecleado = "CARPETA.ASM\n",
         .estado = 2,
         .fallo = NO_ENCONTRADO,
         .prepara = [](const fs::path& d) { carpeta(d / "CARPETA.ASM"); }},
        {.nombre = "FuenteIlegible",
         .estado = 2,
         .fallo = NO_ENCONTRADO,
         .prepara = [](const fs::path& d) { fs::permissions(d / "PRUEBA.ASM", fs::perms::none); },
         .sin_privilegios = true},
        {.nombre = "NombreDeDosCaracteres",
         .archivo = "AB",
         .tecleado = "AB\n",
         .estado = 2,
         .fallo = SIN_LISTADO},
        {.nombre = "ListadoSeriaLaFuente",
         .archivo = "PRUEBA.lst",
         .tecleado = "PRUEBA.lst\n",
         .estado = 2,
         .fallo = SIN_LISTADO},
        {.nombre = "ObjetoSeriaLaFuente",
         .archivo = "PRUEBA.s19",
         .tecleado = "PRUEBA.s19\n",
         .estado = 2,
         .fallo = SIN_OBJETO},

        // Destinos que no se pueden crear.
        {.nombre = "ListadoEsUnaCarpeta",
         .estado = 2,
         .fallo = SIN_LISTADO,
         .prepara = [](const fs::path& d) { carpeta(d / "PRUEBA.lst"); }},
        {.nombre = "ListadoEnlazadoALaFuente",
         .estado = 2,
         .fallo = SIN_LISTADO,
         .prepara = [](const fs::path& d) { fs::create_symlink("PRUEBA.ASM", d / "PRUEBA.lst"); }},
        {.nombre = "ListadoEsOtroNombreDeLaFuente",
         .estado = 2,
         .fallo = SIN_LISTADO,
         .prepara = [](const fs::path& d) {
             fs::create_hard_link(d / "PRUEBA.ASM", d / "PRUEBA.lst");
         }},
        // Cada escritura del listado falla: el objeto anterior queda intacto y
        // no queda ningun temporal.
        {.nombre = "ListadoEnUnDispositivoLleno",
         .estado = 2,
         .fallo = SIN_LISTADO,
         .prepara = [](const fs::path& d) {
             prueba::escribe_archivo(d / "PRUEBA.s19", "de una ejecucion anterior");
             fs::create_symlink("/dev/full", d / "PRUEBA.lst");
         }},
        {.nombre = "CarpetaSinPermisoDeEscritura",
         .estado = 2,
         .fallo = SIN_LISTADO,
         .prepara = [](const fs::path& d) {
             solo_lectura(d);
         },
         .sin_privilegios = true},
        // El limite de tamano de archivo vale tambien para la salida estandar
        // del programa, que ocupa menos de 100 bytes; el listado, mas de 200.
        // El objeto anterior queda intacto.
        {.nombre = "ListadoSinSitioParaEscribirse",
         .estado = 2,
         .fallo = SIN_LISTADO,
         .prepara = [](const fs::path& d) {
             prueba::escribe_archivo(d / "PRUEBA.s19", "de una ejecucion anterior");
         },
         .limite_archivo = 100},
        {.nombre = "ObjetoEsUnaCarpeta",
         .estado = 2,
         .fallo = SIN_OBJETO,
         .prepara = [](const fs::path& d) { carpeta(d / "PRUEBA.s19"); }},
        // El listado ya existe y se puede escribir, pero en la carpeta no se
        // puede crear el objeto.
        {.nombre = "ObjetoEnCarpetaSinPermiso",
         .estado = 2,
         .fallo = SIN_OBJETO,
         .prepara = [](const fs::path& d) {
             prueba::escribe_archivo(d / "PRUEBA.lst", "listado anterior");
             fs::permissions(d / "PRUEBA.lst", fs::perms::all);
             solo_lectura(d);
         },
         .sin_privilegios = true},
        // En la misma carpeta el objeto anterior existe y se podria escribir,
        // pero el objeto nuevo se escribe en un temporal de la carpeta y solo
        // sustituye al anterior cuando esta completo: sin permiso en la
        // carpeta no se puede, se dice, y el anterior queda intacto.
        {.nombre = "ObjetoExistenteEnCarpetaSinPermiso",
         .estado = 2,
         .fallo = SIN_OBJETO,
         .prepara = [](const fs::path& d) {
             for (const char* n : {"PRUEBA.lst", "PRUEBA.s19"}) {
                 prueba::escribe_archivo(d / n, "de una ejecucion anterior");
                 fs::permissions(d / n, fs::perms::all);
             }
             solo_lectura(d);
         },
         .sin_privilegios = true},
        // Con errores en la fuente el objeto no se intenta: el listado se
        // reescribe entero y el objeto anterior queda como estaba.
        {.nombre = "CarpetaSinPermisoYFuenteConErrores",
         .fuente = " FOO\r\n",
         .estado = 1,
         .mensajes = {INSTRUCCION_NO_VALIDA},
         .prepara = [](const fs::path& d) {
             for (const char* n : {"PRUEBA.lst", "PRUEBA.s19"}) {
                 prueba::escribe_archivo(d / n, "de una ejecucion anterior");
                 fs::permissions(d / n, fs::perms::all);
             }
             solo_lectura(d);
         },
         .sin_privilegios = true},
        // Archivos especiales: ni la fuente ni el listado detienen el programa.
        {.nombre = "FuenteEsUnaTuberia",
         .estado = 2,
         .fallo = NO_ENCONTRADO,
         .prepara = [](const fs::path& d) {
             fs::remove(d / "PRUEBA.ASM");
             ASSERT_EQ(mkfifo((d / "PRUEBA.ASM").c_str(), 0666), 0);
         }},
        {.nombre = "FuenteEsUnDispositivo", .tecleado = "/dev/zero\n", .estado = 2,
         .fallo = NO_ENCONTRADO},
        {.nombre = "ListadoEsUnaTuberia",
         .estado = 2,
         .fallo = SIN_LISTADO,
         .prepara = [](const fs::path& d) {
             ASSERT_EQ(mkfifo((d / "PRUEBA.lst").c_str(), 0666), 0);
         }},
    };
    return c;
}

// Lo que hay en la carpeta: nombre -> contenido de los archivos normales, y
// "<carpeta>" o "<otro>" para lo demas.
std::map<std::string, std::string> contenido_de(const fs::path& d) {
    std::map<std::string, std::string> r = prueba::archivos_de(d);
    for (const auto& e : fs::directory_iterator(d)) {
        const std::string n = e.path().filename().string();
        if (e.is_symlink()) r[n] = "<enlace a " + fs::read_symlink(e.path()).string() + ">";
        else if (e.is_directory()) r[n] = "<carpeta>";
        else if (!e.is_regular_file()) r[n] = "<otro>";
    }
    return r;
}

std::string derivado(const std::string& nombre, const std::string& terminacion) {
    return nombre.size() < 3 ? std::string() : nombre.substr(0, nombre.size() - 3) + terminacion;
}

std::string une(const std::vector<std::string>& v) {
    std::string r;
    for (const auto& s : v) r += s;
    return r;
}

// Los casos se nombran por su nombre en los mensajes de gtest.
void PrintTo(const caso& c, std::ostream* os) { *os << c.nombre; }

class Robustez : public testing::TestWithParam<caso> {};

TEST_P(Robustez, EstadoMensajesYArchivos) {
    const caso& c = GetParam();
    if (!c.solo_posix.empty()) SOLO_POSIX(c.solo_posix);
    prueba::carpeta_temporal dir;
    prueba::escribe_archivo(dir.ruta / c.archivo, c.fuente);
    prueba::escribe_archivo(dir.ruta / "OTRO.TXT", "un archivo del usuario\r\n");
    if (c.prepara) c.prepara(dir.ruta);
    const auto antes = contenido_de(dir.ruta);

    const prueba::ejecucion e = prueba::ejecuta_programa(
        {dir.ruta, c.tecleado, c.limite_archivo, c.sin_privilegios});

    // Lo que deberia dar la misma fuente ensamblada en memoria.
    std::string tecleado = c.tecleado.substr(0, c.tecleado.find('\n'));
    if (!tecleado.empty() && tecleado.back() == '\r') tecleado.pop_back();
    const std::string lst = derivado(tecleado, "lst");
    const std::string obj = derivado(tecleado, "s19");
    const hc12::resultado_memoria r = hc12::ensambla_en_memoria(c.fuente, obj);
    if (obj == invariantes::NOMBRE_OBJETO) {
        EXPECT_EQ(invariantes::comprueba(c.fuente, r), "");
    }
    if (!c.mensajes.empty()) {
        EXPECT_EQ(r.mensajes, une(c.mensajes));
    }

    ASSERT_LT(e.estado, 128) << "el programa murio por la senal " << e.estado - 128;
    const int estado = c.estado == SEGUN_FUENTE ? (r.errores > 0 ? 1 : 0) : c.estado;
    EXPECT_EQ(e.estado, estado);
    if (c.estado == 0 || c.estado == 1) {
        EXPECT_EQ(r.errores > 0, c.estado == 1) << "la fuente no da el estado del caso";
    }

    std::string resto;
    if (c.fallo.empty() && r.errores > 0)
        resto = r.mensajes + std::to_string(r.errores) + " errores\n" +
                "No se puedo ensamblar el archivo\nPara informormes consultar el archivo " + lst;
    else if (c.fallo.empty()) resto = r.mensajes + EXITO;
    else if (c.fallo == SIN_OBJETO) resto = r.mensajes + EXITO + SIN_OBJETO;
    else resto = c.fallo;
    EXPECT_EQ(e.salida, PROMPT + resto);

    // Archivos: la fuente y todo lo ajeno, intactos; el listado completo solo
    // si se llego a escribir, a medias solo si fallo su escritura; el objeto
    // solo sin errores ni fallos.
    const auto despues = contenido_de(dir.ruta);
    const bool listado_completo = c.fallo.empty() || c.fallo == SIN_OBJETO;
    const bool objeto_escrito = c.fallo.empty() && r.errores == 0;
    for (const auto& [n, contenido] : despues) {
        const bool nuevo = !antes.count(n);
        if (n == c.archivo || (n != lst && n != obj)) {
            EXPECT_FALSE(nuevo) << "archivo de mas: " << n;
            if (!nuevo) {
                EXPECT_EQ(contenido, antes.at(n)) << "cambio " << n;
            }
        } else if (n == lst && listado_completo) {
            EXPECT_EQ(contenido, prueba::dos(r.listado)) << n;
        } else if (n == obj && objeto_escrito) {
            EXPECT_EQ(contenido, prueba::dos(r.objeto)) << n;
        } else if (!nuevo) {
            EXPECT_EQ(contenido, antes.at(n)) << "cambio " << n;
        } else {
            // Solo un listado cuya escritura fallo puede quedar, y a medias.
            EXPECT_TRUE(n == lst && prueba::dos(r.listado).starts_with(contenido))
                << "archivo de mas: " << n;
        }
    }
    for (const auto& [n, contenido] : antes) EXPECT_TRUE(despues.count(n)) << "se borro " << n;
    if (listado_completo) {
        EXPECT_TRUE(despues.count(lst)) << "falta el listado";
    }
    if (objeto_escrito) {
        EXPECT_TRUE(despues.count(obj)) << "falta el objeto";
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, Robustez, testing::ValuesIn(casos()),
                         [](const testing::TestParamInfo<caso>& i) { return i.param.nombre; });

// Cada entrada guardada en fuzz/regresiones/ (las que hicieron fallar alguna
// vez al fuzzer) y en fuzz/semillas/ se ensambla en memoria y cumple todas
// las propiedades del objetivo del fuzzer.
std::vector<fs::path> entradas_guardadas() {
    std::vector<fs::path> r;
    for (const char* sub : {"regresiones", "semillas"})
        for (const auto& e : fs::directory_iterator(fs::path(ENTRADAS_FUZZ) / sub)) {
            const std::string n = e.path().filename().string();
            if (e.is_regular_file() && n != "LEEME" && n != ".gitkeep") r.push_back(e.path());
        }
    std::sort(r.begin(), r.end());
    return r;
}

// La entrada partida del fuzzer: el principal incluye I.ASM (lo que va tras
// el byte 0), que puede incluir al principal o a si mismo.
TEST(EntradaPartida, IncluyeLoQueSigueAlSeparador) {
    using namespace std::string_literals;
    const hc12::resultado_memoria r = invariantes::ensambla_partida(
        " ORG $1000\n INCLUDE \"I.ASM\"\n NOP\n END\n\0 TFR A,B\n"s);
    EXPECT_EQ(r.errores, 0) << r.mensajes;
    EXPECT_EQ(r.listado,
              "1000\t\t\t\tORG\t$1000\n"
              "1000\t\t\t\tINCLUDE\t\"I.ASM\"\n"
              "****\tINCLUDE I.ASM\n"
              "1000\tB7 01\t\t\tTFR\tA,B\n"
              "****\tFIN DE I.ASM\n"
              "1002\tA7 \t\t\tNOP\t\n"
              "1003\t\t\t\tEND\t\n"
              "0 ERRORES ");
    const hc12::resultado_memoria c = invariantes::ensambla_partida(" INCLUDE \"I.ASM\"\n END\n\0 INCLUDE \"P.ASM\"\n"s);
    EXPECT_EQ(c.errores, 1);
    EXPECT_EQ(c.mensajes, "ERROR: INCLUSION CIRCULAR: P.ASM -> I.ASM -> P.ASM\n");
}

class EntradaGuardada : public testing::TestWithParam<fs::path> {};

TEST_P(EntradaGuardada, CumpleLasPropiedades) {
    EXPECT_EQ(invariantes::comprueba_entrada(prueba::lee_archivo(GetParam())), "");
}

INSTANTIATE_TEST_SUITE_P(Fuzz, EntradaGuardada, testing::ValuesIn(entradas_guardadas()),
                         [](const testing::TestParamInfo<fs::path>& i) {
                             std::string n = i.param.parent_path().filename().string() + "_" +
                                             i.param.filename().string();
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EntradaGuardada);

}  // namespace
