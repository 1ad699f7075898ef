// La linea de ordenes (ensamblador ARCHIVO...) a traves del programa real:
// los mismos archivos que el dialogo, los errores como ARCHIVO:LINEA: MENSAJE
// en la salida de errores, los fallos de archivo con su razon, las opciones,
// los estados de salida y el uso desde make con la regla del LEEME.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <poll.h>
#include <pty.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "casos_dorados.h"
#include "ejecuta.h"
#include "mensajes.h"

namespace fs = std::filesystem;
using prueba::carpeta_temporal;
using prueba::ejecucion;
using prueba::escribe_archivo;
using prueba::lee_archivo;

namespace {

// Un programa sin errores cuyo listado pasa de 200 bytes, y otro con dos
// errores en las lineas 3 y 5.
const std::string BIEN =
    "; programa de prueba\r\n ORG $4000\r\nINICIO LDAA #$10\r\n STAA $0800\r\n LDX #$1234\r\n"
    "BUCLE DECA\r\n BNE BUCLE\r\n BRA INICIO\r\n DC.B $41\r\n END\r\n";
const std::string MAL = " ORG $4000\r\n LDAA #5\r\n FOO\r\n\r\n LDAA #$1234\r\n END\r\n";
const std::string ERRORES_DE_MAL =
    "MAL.ASM:3: ERROR: INSTRUCCION NO VALIDA\n"
    "MAL.ASM:5: ERROR: LA INSTRUCCION NO PERMITE ESTE MODO DE DIRECCIONAMIENTO\n"
    "MAL.ASM: 2 errores; listado en MAL.lst\n";

// orden: el programa con esos argumentos en la carpeta, con su salida de
// errores aparte.
ejecucion orden(const fs::path& carpeta, std::vector<std::string> argumentos,
                bool sin_privilegios = false, long limite_archivo = -1) {
    return prueba::ejecuta_programa({.carpeta = carpeta,
                                     .limite_archivo = limite_archivo,
                                     .sin_privilegios = sin_privilegios,
                                     .argumentos = std::move(argumentos),
                                     .captura_error = true});
}

// dialogo: el programa sin argumentos, con el nombre tecleado.
ejecucion dialogo(const fs::path& carpeta, const std::string& tecleado,
                  bool sin_privilegios = false, long limite_archivo = -1) {
    return prueba::ejecuta_programa({.carpeta = carpeta,
                                     .entrada = tecleado + "\n",
                                     .limite_archivo = limite_archivo,
                                     .sin_privilegios = sin_privilegios});
}

// Lo que hay en la carpeta y sus subcarpetas: ruta -> contenido de los
// archivos normales, y una marca para las carpetas, enlaces y demas.
std::map<std::string, std::string> contenido_de(const fs::path& d) {
    std::map<std::string, std::string> r;
    for (const auto& e : fs::recursive_directory_iterator(d)) {
        const std::string n = fs::relative(e.path(), d).generic_string();
        if (e.is_symlink()) r[n] = "<enlace a " + fs::read_symlink(e.path()).string() + ">";
        else if (e.is_directory()) r[n] = "<carpeta>";
        else if (e.is_regular_file()) r[n] = lee_archivo(e.path());
        else r[n] = "<otro>";
    }
    return r;
}

// sin_fin_de_linea: lo tecleado sin su LF o CR LF final.
std::string sin_fin_de_linea(std::string s) {
    if (!s.empty() && s.back() == '\n') s.pop_back();
    if (!s.empty() && s.back() == '\r') s.pop_back();
    return s;
}

// mensajes_del_dialogo: los mensajes de linea que el dialogo escribio, en
// orden (el primero sigue al pedido en la misma linea).
std::vector<std::string> mensajes_del_dialogo(std::string salida) {
    if (salida.starts_with(textos::PEDIDO)) salida.erase(0, textos::PEDIDO.size());
    std::vector<std::string> r;
    for (std::size_t i = 0; i < salida.size();) {
        const std::size_t fin = std::min(salida.find('\n', i), salida.size());
        const std::string linea = salida.substr(i, fin - i);
        if (linea.starts_with("ERROR: ")) r.push_back(linea);
        i = fin + 1;
    }
    return r;
}

// cuenta_del_dialogo: "N errores" (o "1 error") con la cuenta que dio el
// resumen del dialogo, "N errores\nNo se puedo ensamblar el archivo".
std::string cuenta_del_dialogo(const std::string& salida) {
    std::size_t fin = salida.find(" errores\nNo se puedo ensamblar el archivo\n");
    if (fin == std::string::npos) return "<sin resumen en el dialogo>";
    std::size_t ini = fin;
    while (ini > 0 && std::isdigit(static_cast<unsigned char>(salida[ini - 1]))) --ini;
    const std::string n = salida.substr(ini, fin - ini);
    return n == "1" ? "1 error" : n + " errores";
}

// en_este_sistema: la salida de errores para compararla. Con el programa de
// Windows las razones son las palabras de Windows (de Wine), no las de
// strerror: de cada linea que acaba en una razon queda solo " (...)".
std::string en_este_sistema(const std::string& texto) {
    if (!prueba::programa_de_windows) return texto;
    std::string r;
    for (std::size_t i = 0; i < texto.size();) {
        std::size_t fin = texto.find('\n', i);
        if (fin == std::string::npos) fin = texto.size();
        std::string linea = texto.substr(i, fin - i);
        const std::size_t abre = linea.rfind(" (");
        if (!linea.empty() && linea.back() == ')' && abre != std::string::npos)
            linea = linea.substr(0, abre) + " (...)";
        r += linea;
        if (fin < texto.size()) r += '\n';
        i = fin + 1;
    }
    return r;
}

// Cada caso dorado, por el dialogo y por la linea de ordenes en dos carpetas
// iguales: mismos archivos byte a byte, mismo estado, y los mismos mensajes,
// ahora con el archivo y la linea delante y un resumen si hubo errores.
class OrdenYDialogo : public testing::TestWithParam<std::string> {};

TEST_P(OrdenYDialogo, MismosArchivosYEstado) {
    SALTA_SI_SOLO_POSIX(GetParam());
    const fs::path origen = fs::path(CASOS_E2E) / GetParam();
    carpeta_temporal por_dialogo, por_orden;
    casos_dorados::copia_entradas(origen, por_dialogo.ruta);
    casos_dorados::copia_entradas(origen, por_orden.ruta);
    const std::string tecleado = lee_archivo(origen / "entrada");
    const std::string nombre = sin_fin_de_linea(tecleado);
    const std::vector<std::string> opciones = casos_dorados::argumentos(origen);
    std::vector<std::string> con_nombre = opciones;
    con_nombre.push_back(nombre);
    const ejecucion d = prueba::ejecuta_programa(
        {.carpeta = por_dialogo.ruta, .entrada = tecleado, .argumentos = opciones});
    const ejecucion o = orden(por_orden.ruta, con_nombre);

    EXPECT_EQ(o.estado, d.estado);
    EXPECT_EQ(contenido_de(por_orden.ruta), contenido_de(por_dialogo.ruta));
    EXPECT_EQ(o.salida, "");
    // La salida de errores escrita en el caso: entera, tal cual (con las
    // razones del sistema de cada uno).
    if (fs::exists(origen / "error.esperado")) {
        EXPECT_EQ(en_este_sistema(o.error), en_este_sistema(lee_archivo(origen / "error.esperado")));
        return;
    }
    std::vector<std::string> lineas;
    for (std::size_t i = 0; i < o.error.size();) {
        const std::size_t fin = o.error.find('\n', i);
        ASSERT_NE(fin, std::string::npos) << "linea sin fin: " << o.error.substr(i);
        lineas.push_back(o.error.substr(i, fin - i));
        i = fin + 1;
    }
    const std::vector<std::string> mensajes = mensajes_del_dialogo(d.salida);
    if (d.estado == 0) {
        EXPECT_EQ(o.error, "");
        return;
    }
    // Una linea por cada error contado, con el archivo y el numero de su
    // linea (no decreciente) delante: los mensajes del dialogo en orden y,
    // delante del de una linea con dos errores, el de su etiqueta no valida
    // (el dialogo da uno por linea). Al final el resumen y, si alguna linea
    // es de una forma del lenguaje completo, su aviso.
    const std::string aviso = "(con --cpu12 se acepta el lenguaje completo del CPU12)";
    if (!lineas.empty() && lineas.back() == aviso) lineas.pop_back();
    const std::string cuenta = cuenta_del_dialogo(d.salida);
    const long errores = std::stol(cuenta);
    ASSERT_EQ(lineas.size(), static_cast<std::size_t>(errores) + 1) << o.error;
    long anterior = 0;
    std::size_t siguiente = 0;  // el mensaje del dialogo que toca
    for (std::size_t i = 0; i + 1 < lineas.size(); ++i) {
        const std::string prefijo = nombre + ":";
        ASSERT_TRUE(lineas[i].starts_with(prefijo)) << lineas[i];
        const std::size_t dos_puntos = lineas[i].find(": ", prefijo.size());
        ASSERT_NE(dos_puntos, std::string::npos) << lineas[i];
        const std::string numero = lineas[i].substr(prefijo.size(), dos_puntos - prefijo.size());
        ASSERT_FALSE(numero.empty() || numero.find_first_not_of("0123456789") != std::string::npos)
            << lineas[i];
        EXPECT_GE(std::stol(numero), anterior) << lineas[i];
        anterior = std::stol(numero);
        const std::string texto = lineas[i].substr(dos_puntos + 2);
        if (siguiente < mensajes.size() && texto == mensajes[siguiente]) {
            ++siguiente;
            continue;
        }
        // Un error de mas: la etiqueta no valida de la linea del mensaje que sigue.
        EXPECT_EQ(texto, "ERROR: ETIQUETA NO VALIDA") << lineas[i];
        ASSERT_LT(i + 2, lineas.size()) << o.error;
        EXPECT_TRUE(lineas[i + 1].starts_with(prefijo + numero + ": ")) << lineas[i + 1];
    }
    EXPECT_EQ(siguiente, mensajes.size()) << o.error;
    EXPECT_EQ(lineas.back(), nombre + ": " + cuenta + "; listado en " +
                                 nombre.substr(0, nombre.size() - 3) + "lst");
}

INSTANTIATE_TEST_SUITE_P(Casos, OrdenYDialogo, testing::ValuesIn(casos_dorados::lista_casos()),
                         [](const testing::TestParamInfo<std::string>& i) {
                             std::string n = i.param;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

// Una fuente de 40 004 lineas fisicas con errores en lineas sabidas, antes y
// despues de la 40 000, entre lineas vacias, comentarios, lineas con CR
// sueltos (que no parten la linea) y bloques de lectura: cada mensaje lleva
// el numero exacto, y el listado es el del dialogo.
TEST(Ordenes, NumerosDeLineaExactosEnUnaFuenteDe40000Lineas) {
    const std::map<int, std::pair<std::string, std::string_view>> errores = {
        {1, {" FOO", textos::INSTRUCCION_NO_VALIDA}},
        {2, {" LDAA #$1234", textos::MODO_NO_PERMITIDO}},
        {4097, {" LDAA NADA", textos::ETIQUETA_NO_DEFINIDA}},
        {32768, {" TITLE", textos::OPERANDO_NO_VALIDO}},
        {39999, {" FOO", textos::INSTRUCCION_NO_VALIDA}},
        {40000, {" LDAA NADA", textos::ETIQUETA_NO_DEFINIDA}},
        {40001, {" LDAA #$1234", textos::MODO_NO_PERMITIDO}},
        {40004, {" TITLE", textos::OPERANDO_NO_VALIDO}},
    };
    std::string fuente;
    std::string esperado;
    for (int n = 1; n <= 40004; ++n) {
        if (auto e = errores.find(n); e != errores.end()) {
            fuente += e->second.first + "\r\n";
            esperado += "LARGA.ASM:" + std::to_string(n) + ": " + std::string(e->second.second) + "\n";
        } else if (n % 7 == 0) {
            fuente += "\r\n";
        } else if (n % 5 == 0) {
            fuente += " NOP\r\r ; un CR suelto no es un fin de linea\r\n";
        } else if (n % 3 == 0) {
            fuente += "; comentario de la linea " + std::to_string(n) + "\r\n";
        } else {
            fuente += " NOP\r\n";
        }
    }
    esperado += "LARGA.ASM: 8 errores; listado en LARGA.lst\n";
    ASSERT_GT(fuente.size(), 4u << 16) << "la fuente debe ocupar varios bloques de lectura";

    carpeta_temporal a, b;
    escribe_archivo(a.ruta / "LARGA.ASM", fuente);
    escribe_archivo(b.ruta / "LARGA.ASM", fuente);
    const ejecucion o = orden(a.ruta, {"LARGA.ASM"});
    EXPECT_EQ(o.estado, 1);
    EXPECT_EQ(o.salida, "");
    EXPECT_EQ(o.error, esperado);
    const ejecucion d = dialogo(b.ruta, "LARGA.ASM");
    EXPECT_EQ(d.estado, 1);
    EXPECT_EQ(contenido_de(a.ruta), contenido_de(b.ruta));
}

void carpeta(const fs::path& p) { fs::create_directory(p); }

// solo_lectura: carpeta r-x para todos.
void solo_lectura(const fs::path& p) {
    using fs::perms;
    fs::permissions(p, perms::owner_read | perms::owner_exec | perms::group_read |
                           perms::group_exec | perms::others_read | perms::others_exec);
}

// razon: el texto que el sistema da para ese error, entre parentesis.
std::string razon(int codigo) { return std::string(" (") + std::strerror(codigo) + ")"; }

// Cada fallo de archivo por la linea de ordenes: su linea exacta y el estado
// 2; y, preparado igual, el dialogo deja exactamente los mismos archivos.
struct fallo {
    std::string nombre;
    std::string argumento;  // nombre de la fuente en la orden
    std::string error;      // salida de errores entera
    std::string archivo = "PRUEBA.ASM";  // donde se guarda la fuente BIEN
    std::function<void(const fs::path&)> prepara = nullptr;
    bool sin_privilegios = false;
    long limite_archivo = -1;
};

void PrintTo(const fallo& f, std::ostream* os) { *os << f.nombre; }

const std::string NO_ENCONTRADO = ": ERROR: ARCHIVO NO ENCONTRADO";
const std::string SIN_LISTADO = "PRUEBA.lst: ERROR: NO SE PUDO CREAR EL ARCHIVO LST";
const std::string SIN_OBJETO = "PRUEBA.s19: Error al crear el archivo objeto";

std::vector<fallo> fallos() {
    return {
        {"FuenteQueNoExiste", "NADA.ASM", "NADA.ASM" + NO_ENCONTRADO + razon(ENOENT) + "\n"},
        {"FuenteEsUnaCarpeta", "CARPETA.ASM", "CARPETA.ASM" + NO_ENCONTRADO + razon(EISDIR) + "\n",
         "PRUEBA.ASM", [](const fs::path& d) { carpeta(d / "CARPETA.ASM"); }},
        {"FuenteIlegible", "PRUEBA.ASM", "PRUEBA.ASM" + NO_ENCONTRADO + razon(EACCES) + "\n",
         "PRUEBA.ASM", [](const fs::path& d) { fs::permissions(d / "PRUEBA.ASM", fs::perms::none); },
         true},
        // Una tuberia se abre bien pero no es un archivo normal: el sistema no
        // tiene razon que dar.
        {"FuenteEsUnaTuberia", "TUBO.ASM", "TUBO.ASM" + NO_ENCONTRADO + "\n", "PRUEBA.ASM",
         [](const fs::path& d) { ASSERT_EQ(mkfifo((d / "TUBO.ASM").c_str(), 0666), 0); }},
        {"NombreVacio", "", NO_ENCONTRADO + "\n"},
        {"NombreDeDosCaracteres", "AB",
         "AB: ERROR: NO SE PUDO CREAR EL ARCHIVO LST (el nombre tiene menos de tres caracteres)\n",
         "AB"},
        {"ListadoEsUnaCarpeta", "PRUEBA.ASM", SIN_LISTADO + razon(EISDIR) + "\n", "PRUEBA.ASM",
         [](const fs::path& d) { carpeta(d / "PRUEBA.lst"); }},
        {"ListadoSeriaLaFuente", "PRUEBA.lst", SIN_LISTADO + " (es el archivo fuente)\n",
         "PRUEBA.lst"},
        {"ListadoEnlazadoALaFuente", "PRUEBA.ASM", SIN_LISTADO + " (es el archivo fuente)\n",
         "PRUEBA.ASM",
         [](const fs::path& d) { fs::create_symlink("PRUEBA.ASM", d / "PRUEBA.lst"); }},
        {"ListadoEnUnDispositivoLleno", "PRUEBA.ASM", SIN_LISTADO + razon(ENOSPC) + "\n",
         "PRUEBA.ASM",
         [](const fs::path& d) {
             escribe_archivo(d / "PRUEBA.s19", "de una ejecucion anterior");
             fs::create_symlink("/dev/full", d / "PRUEBA.lst");
         }},
        // El limite de tamano vale tambien para la salida de errores, que
        // ocupa menos de 100 bytes; el listado pasa de 200.
        {"ListadoSinSitioParaEscribirse", "PRUEBA.ASM", SIN_LISTADO + razon(EFBIG) + "\n",
         "PRUEBA.ASM", nullptr, false, 100},
        {"CarpetaSinPermisoDeEscritura", "PRUEBA.ASM", SIN_LISTADO + razon(EACCES) + "\n",
         "PRUEBA.ASM", [](const fs::path& d) { solo_lectura(d); }, true},
        {"ObjetoSeriaLaFuente", "PRUEBA.s19", SIN_OBJETO + " (es el archivo fuente)\n",
         "PRUEBA.s19"},
        // Un objeto de mas de 64 KiB llena el bufer del escritor antes del
        // final: la razon sigue siendo la misma.
        {"ObjetoGrandeSeriaLaFuente", "PRUEBA.s19", SIN_OBJETO + " (es el archivo fuente)\n",
         "PRUEBA.s19",
         [](const fs::path& d) {
             std::string fuente = " ORG $0000\r\n";
             for (int i = 0; i < 10000; ++i) fuente += " LDX $1234\r\n";
             escribe_archivo(d / "PRUEBA.s19", fuente);
         }},
        {"ObjetoEsUnaCarpeta", "PRUEBA.ASM", SIN_OBJETO + razon(EISDIR) + "\n", "PRUEBA.ASM",
         [](const fs::path& d) { carpeta(d / "PRUEBA.s19"); }},
        // El objeto se escribe en un temporal de la carpeta: sin permiso en
        // ella no se puede crear, y el objeto anterior queda intacto.
        {"ObjetoEnCarpetaSinPermiso", "PRUEBA.ASM", SIN_OBJETO + razon(EACCES) + "\n",
         "PRUEBA.ASM",
         [](const fs::path& d) {
             for (const char* n : {"PRUEBA.lst", "PRUEBA.s19"}) {
                 escribe_archivo(d / n, "de una ejecucion anterior");
                 fs::permissions(d / n, fs::perms::all);
             }
             solo_lectura(d);
         },
         true},
    };
}

class FalloDeArchivo : public testing::TestWithParam<fallo> {};

TEST_P(FalloDeArchivo, MensajeEstadoYArchivosDelDialogo) {
    const fallo& f = GetParam();
    carpeta_temporal a, b;
    for (const fs::path& d : {a.ruta, b.ruta}) {
        escribe_archivo(d / f.archivo, BIEN);
        if (f.prepara) f.prepara(d);
    }
    const auto antes = contenido_de(a.ruta);
    const ejecucion o = orden(a.ruta, {f.argumento}, f.sin_privilegios, f.limite_archivo);
    EXPECT_EQ(o.estado, 2);
    EXPECT_EQ(en_este_sistema(o.error), en_este_sistema(f.error));
    EXPECT_EQ(o.salida, "");
    const ejecucion d = dialogo(b.ruta, f.argumento, f.sin_privilegios, f.limite_archivo);
    EXPECT_EQ(d.estado, 2);
    EXPECT_EQ(contenido_de(a.ruta), contenido_de(b.ruta));
    // Ni la fuente ni nada del usuario cambia; solo el listado, que no es la
    // fuente, se puede reescribir.
    const auto despues = contenido_de(a.ruta);
    for (const auto& [n, contenido] : antes) {
        if (n == "PRUEBA.lst" && f.archivo != n) continue;
        EXPECT_TRUE(despues.count(n) && despues.at(n) == contenido) << "cambio " << n;
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, FalloDeArchivo, testing::ValuesIn(fallos()),
                         [](const testing::TestParamInfo<fallo>& i) { return i.param.nombre; });

// Varios archivos: se ensambla cada uno, en orden, aunque otro falle, y el
// estado es el peor.
TEST(Ordenes, VariosArchivosConElPeorEstado) {
    const struct {
        std::vector<std::string> archivos;
        int estado;
        std::string error;
    } casos[] = {
        {{"BIEN.ASM", "OTRO.ASM"}, 0, ""},
        {{"BIEN.ASM", "MAL.ASM"}, 1, ERRORES_DE_MAL},
        {{"MAL.ASM", "BIEN.ASM"}, 1, ERRORES_DE_MAL},
        {{"NADA.ASM", "BIEN.ASM", "MAL.ASM"}, 2,
         "NADA.ASM" + NO_ENCONTRADO + razon(ENOENT) + "\n" + ERRORES_DE_MAL},
        {{"MAL.ASM", "NADA.ASM", "BIEN.ASM"}, 2,
         ERRORES_DE_MAL + "NADA.ASM" + NO_ENCONTRADO + razon(ENOENT) + "\n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::PrintToString(c.archivos));
        carpeta_temporal a, b;
        for (const fs::path& d : {a.ruta, b.ruta}) {
            escribe_archivo(d / "BIEN.ASM", BIEN);
            escribe_archivo(d / "OTRO.ASM", BIEN);
            escribe_archivo(d / "MAL.ASM", MAL);
        }
        const ejecucion o = orden(a.ruta, c.archivos);
        EXPECT_EQ(o.estado, c.estado);
        EXPECT_EQ(en_este_sistema(o.error), en_este_sistema(c.error));
        EXPECT_EQ(o.salida, "");
        // Los mismos archivos que el dialogo una vez por cada nombre.
        for (const std::string& n : c.archivos) dialogo(b.ruta, n);
        EXPECT_EQ(contenido_de(a.ruta), contenido_de(b.ruta));
    }
}

// Cada error contado tiene su linea en la salida de errores: una etiqueta
// no valida en una linea con otro error cuenta dos (el dialogo da un solo
// mensaje por linea). Y si alguna linea rechazada la aceptaria --cpu12 (aqui
// el comentario con "*"), el resumen lo dice una vez, aunque sean varios
// archivos; no si las lineas rechazadas tambien las rechaza --cpu12.
TEST(Ordenes, UnaLineaPorErrorYElAvisoDeCpu12) {
    carpeta_temporal d;
    const std::string estilo = " ORG $1000\n LDAA #1 comentario\n* comentario estilo\n END\n";
    escribe_archivo(d.ruta / "ESTILO.ASM", estilo);
    escribe_archivo(d.ruta / "OTRO.ASM", estilo);
    escribe_archivo(d.ruta / "MAL.ASM", MAL);
    const std::string errores_de_estilo = "ESTILO.ASM:2: ERROR: ETIQUETA NO VALIDA\n"
                                          "ESTILO.ASM:2: ERROR: ETIQUETA NO DEFINIDA\n"
                                          "ESTILO.ASM:3: ERROR: ETIQUETA NO VALIDA\n"
                                          "ESTILO.ASM:3: ERROR: ETIQUETA NO DEFINIDA\n"
                                          "ESTILO.ASM: 4 errores; listado en ESTILO.lst\n";
    const std::string aviso = "(con --cpu12 se acepta el lenguaje completo del CPU12)\n";
    const ejecucion uno = orden(d.ruta, {"ESTILO.ASM"});
    EXPECT_EQ(uno.estado, 1);
    EXPECT_EQ(uno.error, errores_de_estilo + aviso);
    std::string errores_de_otro = errores_de_estilo;
    for (std::size_t p; (p = errores_de_otro.find("ESTILO")) != std::string::npos;) errores_de_otro.replace(p, 6, "OTRO");
    const ejecucion dos = orden(d.ruta, {"MAL.ASM", "ESTILO.ASM", "OTRO.ASM"});
    EXPECT_EQ(dos.error, ERRORES_DE_MAL + errores_de_estilo + aviso + errores_de_otro);
    EXPECT_EQ(orden(d.ruta, {"MAL.ASM"}).error, ERRORES_DE_MAL);
    // El dialogo y los archivos, como siempre: un mensaje por linea.
    const ejecucion dl = dialogo(d.ruta, "ESTILO.ASM");
    EXPECT_NE(dl.salida.find("ERROR: ETIQUETA NO DEFINIDA\nERROR: ETIQUETA NO DEFINIDA\n4 errores\n"),
              std::string::npos)
        << dl.salida;
}

// INCLUDE con un nombre absoluto: se abre tal cual, sin mirar las carpetas
// de -I (otra/regs.inc daria PORTB = $02), y la marca del listado lleva ese
// nombre. Un INCLUDE de una carpeta se encuentra pero no se puede leer: la
// falta va en su linea, con la razon del sistema solo en la salida de
// errores; el ensamblado sigue y cuenta una falta.
TEST(Ordenes, IncludeAbsolutoYDeUnaCarpeta) {
    carpeta_temporal d;
    fs::create_directories(d.ruta / "lib");
    fs::create_directories(d.ruta / "otra");
    escribe_archivo(d.ruta / "lib/regs.inc", "PORTB EQU $01\r\n");
    escribe_archivo(d.ruta / "otra/regs.inc", "PORTB EQU $02\r\n");
    const std::string absoluto = (d.ruta / "lib/regs.inc").generic_string();
    ASSERT_TRUE(absoluto.starts_with("/")) << absoluto;
    escribe_archivo(d.ruta / "P.ASM", " ORG $1000\r\n INCLUDE \"" + absoluto +
                                          "\"\r\n LDAA PORTB\r\n INCLUDE \"lib\"\r\n NOP\r\n END\r\n");
    const ejecucion o = orden(d.ruta, {"--cpu12", "-I", "otra", "P.ASM"});
    EXPECT_EQ(o.estado, 1);
    EXPECT_EQ(en_este_sistema(o.error),
              en_este_sistema("P.ASM:4: ERROR: NO SE PUDO LEER EL ARCHIVO: lib" + razon(EISDIR) +
                              "\nP.ASM: 1 error; listado en P.lst\n"));
    EXPECT_EQ(lee_archivo(d.ruta / "P.lst"),
              "1000\t\t\t\tORG\t$1000\r\n"
              "1000\t\t\t\tINCLUDE\t\"" + absoluto + "\"\r\n"
              "****\tINCLUDE " + absoluto + "\r\n"
              "1000\t\t\tPORTB\tEQU\t$01\r\n"
              "****\tFIN DE " + absoluto + "\r\n"
              "1000\t96 01\t\t\tLDAA\tPORTB\r\n"
              "1002\t\t\tINCLUDE\t\"lib\"\r\n"
              "****\tERROR: NO SE PUDO LEER EL ARCHIVO: lib\r\n"
              "1002\tA7 \t\t\tNOP\t\r\n"
              "1003\t\t\t\tEND\t\r\n"
              "1 ERRORES ");
    EXPECT_FALSE(fs::exists(d.ruta / "P.s19"));
}

// -v y --detallado: una linea por archivo ensamblado sin errores, en la
// salida estandar; los demas se cuentan como siempre. Un error es singular.
TEST(Ordenes, Detallado) {
    for (const char* opcion : {"-v", "--detallado"}) {
        SCOPED_TRACE(opcion);
        carpeta_temporal d;
        fs::create_directory(d.ruta / "sub");
        escribe_archivo(d.ruta / "BIEN.ASM", BIEN);
        escribe_archivo(d.ruta / "sub/P.ASM", BIEN);
        escribe_archivo(d.ruta / "UNO.ASM", " FOO\r\n");
        const ejecucion o = orden(d.ruta, {"BIEN.ASM", opcion, "UNO.ASM", "sub/P.ASM"});
        EXPECT_EQ(o.estado, 1);
        EXPECT_EQ(o.salida,
                  "BIEN.ASM: 0 errores, objeto BIEN.s19\nsub/P.ASM: 0 errores, objeto sub/P.s19\n");
        EXPECT_EQ(o.error,
                  "UNO.ASM:1: ERROR: INSTRUCCION NO VALIDA\nUNO.ASM: 1 error; listado en UNO.lst\n");
    }
}

// seccion_del_leeme: la seccion de la linea de ordenes del LEEME, hasta la
// siguiente de su nivel.
std::string seccion_del_leeme() {
    const std::string leeme = lee_archivo(LEEME);
    const std::size_t i = leeme.find("\n## Desde la línea de órdenes, make y un editor\n");
    if (i == std::string::npos) return "";
    return leeme.substr(i, leeme.find("\n## ", i + 1) - i);
}

// bloque: el contenido del primer bloque ```clase de la seccion.
std::string bloque(const std::string& seccion, const std::string& clase) {
    const std::size_t i = seccion.find("\n```" + clase + "\n");
    if (i == std::string::npos) return "";
    const std::size_t ini = i + 5 + clase.size();
    const std::size_t fin = seccion.find("\n```", ini - 1);
    return fin == std::string::npos ? "" : seccion.substr(ini, fin + 1 - ini);
}

// La ayuda, por cualquiera de sus tres nombres y en cualquier sitio de la
// orden, es el texto que muestra el LEEME, en la salida estandar; no se
// ensambla nada.
TEST(Ordenes, AyudaIgualQueEnElLeeme) {
    const std::string ayuda = bloque(seccion_del_leeme(), "text");
    ASSERT_FALSE(ayuda.empty()) << "no se hallo el bloque de la ayuda en el LEEME";
    for (const std::vector<std::string>& argumentos :
         {std::vector<std::string>{"-h"}, {"--ayuda"}, {"--help"}, {"BIEN.ASM", "--help"}}) {
        SCOPED_TRACE(argumentos.back());
        carpeta_temporal d;
        escribe_archivo(d.ruta / "BIEN.ASM", BIEN);
        const ejecucion o = orden(d.ruta, argumentos);
        EXPECT_EQ(o.estado, 0);
        EXPECT_EQ(o.salida, ayuda);
        EXPECT_EQ(o.error, "");
        EXPECT_EQ(contenido_de(d.ruta).size(), 1u) << "la ayuda no ensambla";
    }
}

// --version en la forma de las herramientas de GNU: el nombre y la version,
// el copyright con los autores tal como los nombra LICENSE, la licencia en
// una linea y la falta de garantia.
TEST(Ordenes, Version) {
    carpeta_temporal d;
    const ejecucion o = orden(d.ruta, {"--version"});
    EXPECT_EQ(o.estado, 0);
    EXPECT_EQ(o.salida,
              "ensamblador " VERSION_ESPERADA "\n"
              "Copyright (C) 2026 Los desarrolladores del ensamblador HC12\n"
              "Licencia MIT: <https://opensource.org/license/mit>\n"
              "Esto es software libre: puede cambiarlo y redistribuirlo.\n"
              "No hay NINGUNA GARANTIA, hasta donde lo permite la ley.\n");
    EXPECT_EQ(o.error, "");
    // Los autores son los de LICENSE.
    EXPECT_NE(lee_archivo(LICENCIA).find(
                  "\nCopyright (c) 2026 Los desarrolladores del ensamblador HC12\n"),
              std::string::npos);
}

// Una orden mal escrita: una linea que lo dice, el estado 2 y nada ensamblado.
TEST(Ordenes, OrdenMalEscrita) {
    const struct {
        std::vector<std::string> argumentos;
        std::string error;
    } casos[] = {
        {{"-x"}, "ensamblador: opcion desconocida: -x (pruebe --ayuda)\n"},
        {{"BIEN.ASM", "--nada"}, "ensamblador: opcion desconocida: --nada (pruebe --ayuda)\n"},
        {{"-vh", "BIEN.ASM"}, "ensamblador: opcion desconocida: -vh (pruebe --ayuda)\n"},
        {{"-x", "--help"}, "ensamblador: opcion desconocida: -x (pruebe --ayuda)\n"},
        {{"-v"}, "ensamblador: falta el nombre de un archivo (pruebe --ayuda)\n"},
        {{"--"}, "ensamblador: falta el nombre de un archivo (pruebe --ayuda)\n"},
        // -I solo tiene sentido con --cpu12: sin el es una orden mal escrita,
        // tambien sin archivo (no es el dialogo) y pegada a su carpeta.
        {{"-I", "lib", "BIEN.ASM"}, "ensamblador: -I solo vale con --cpu12 (pruebe --ayuda)\n"},
        {{"BIEN.ASM", "-Ilib"}, "ensamblador: -I solo vale con --cpu12 (pruebe --ayuda)\n"},
        {{"-I", "lib"}, "ensamblador: -I solo vale con --cpu12 (pruebe --ayuda)\n"},
        {{"--cpu12", "BIEN.ASM", "-I"}, "ensamblador: falta la carpeta de -I (pruebe --ayuda)\n"},
        {{"--cpu12", "-I"}, "ensamblador: falta la carpeta de -I (pruebe --ayuda)\n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.argumentos.front());
        carpeta_temporal d;
        escribe_archivo(d.ruta / "BIEN.ASM", BIEN);
        const ejecucion o = orden(d.ruta, c.argumentos);
        EXPECT_EQ(o.estado, 2);
        EXPECT_EQ(en_este_sistema(o.error), en_este_sistema(c.error));
        EXPECT_EQ(o.salida, "");
        EXPECT_EQ(contenido_de(d.ruta).size(), 1u) << "no debe ensamblar nada";
    }
}

// Tras "--" todo es un nombre de archivo, tambien lo que empieza por "-";
// "-" solo es siempre un nombre.
TEST(Ordenes, FinDeLasOpciones) {
    carpeta_temporal a, b;
    for (const fs::path& d : {a.ruta, b.ruta}) escribe_archivo(d / "-x.ASM", BIEN);
    const ejecucion o = orden(a.ruta, {"--", "-x.ASM", "--help", "-"});
    EXPECT_EQ(o.estado, 2);
    EXPECT_EQ(o.salida, "");
    EXPECT_EQ(en_este_sistema(o.error),
              en_este_sistema("--help" + NO_ENCONTRADO + razon(ENOENT) + "\n-" + NO_ENCONTRADO +
                              razon(ENOENT) + "\n"));
    dialogo(b.ruta, "-x.ASM");
    EXPECT_EQ(contenido_de(a.ruta), contenido_de(b.ruta));
    EXPECT_TRUE(fs::exists(a.ruta / "-x.s19"));
}

// en_terminal: corre el programa con la entrada y las salidas en una
// terminal nueva y devuelve todo lo que escribio; estado -1 si a los diez
// segundos no habia terminado (esperaba una tecla).
ejecucion en_terminal(const fs::path& carpeta, const std::vector<std::string>& argumentos) {
    std::vector<std::string> copia{prueba::ruta_del_ensamblador().string()};
    copia.insert(copia.end(), argumentos.begin(), argumentos.end());
    std::vector<char*> argv;
    for (std::string& a : copia) argv.push_back(a.data());
    argv.push_back(nullptr);
    int maestro = -1;
    const pid_t pid = forkpty(&maestro, nullptr, nullptr, nullptr);
    if (pid == 0) {
        if (chdir(carpeta.c_str()) == 0) execv(argv[0], argv.data());
        _exit(127);
    }
    ejecucion e;
    if (pid < 0) return e;
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
        const auto queda = std::chrono::duration_cast<std::chrono::milliseconds>(
            limite - std::chrono::steady_clock::now());
        pollfd p{maestro, POLLIN, 0};
        if (queda.count() <= 0 || poll(&p, 1, static_cast<int>(queda.count())) <= 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            close(maestro);
            return e;
        }
        char buf[4096];
        const ssize_t n = read(maestro, buf, sizeof buf);
        if (n <= 0) break;  // el programa cerro la terminal al terminar
        e.salida.append(buf, static_cast<std::size_t>(n));
    }
    int st = 0;
    waitpid(pid, &st, 0);
    close(maestro);
    e.estado = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
    return e;
}

// En una terminal la linea de ordenes no borra la pantalla, no pone colores
// ni posiciones, no pregunta y no espera ninguna tecla: termina sola.
TEST(Ordenes, EnUnaTerminalSinPantallaNiTecla) {
    SOLO_POSIX("en una terminal el .exe escribe a traves de la consola de Wine, que la redibuja "
               "con sus propias secuencias; la terminal con Wine la prueba terminal_dialogo_wine");
    carpeta_temporal d;
    escribe_archivo(d.ruta / "BIEN.ASM", BIEN);
    escribe_archivo(d.ruta / "MAL.ASM", MAL);
    const ejecucion bien = en_terminal(d.ruta, {"BIEN.ASM"});
    EXPECT_EQ(bien.estado, 0) << "-1: no termino solo";
    EXPECT_EQ(bien.salida, "");
    const ejecucion mal = en_terminal(d.ruta, {"MAL.ASM"});
    EXPECT_EQ(mal.estado, 1) << "-1: no termino solo";
    // La terminal pasa cada LF a CR LF.
    std::string esperado;
    for (char c : ERRORES_DE_MAL) esperado += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(mal.salida, esperado);
}

// La regla de make del LEEME, tal cual: una fuente sin errores da su objeto
// (el mismo del dialogo); una con errores detiene make con un estado
// distinto de 0, con sus errores a la vista y sin objeto.
TEST(Ordenes, MakeConLaReglaDelLeeme) {
    const std::string regla = bloque(seccion_del_leeme(), "make");
    ASSERT_NE(regla.find("%.s19: %.ASM"), std::string::npos)
        << "no se hallo la regla de make en el LEEME:\n" << regla;
    carpeta_temporal d, referencia;
    escribe_archivo(d.ruta / "Makefile", regla);
    escribe_archivo(d.ruta / "BIEN.ASM", BIEN);
    escribe_archivo(d.ruta / "MAL.ASM", MAL);
    escribe_archivo(referencia.ruta / "BIEN.ASM", BIEN);
    ASSERT_EQ(dialogo(referencia.ruta, "BIEN.ASM").estado, 0);
    // Con el programa de Windows, make lo corre con Wine.
    // La ruta va entre comillas para sh: make la pasa tal cual a la orden.
    const std::string ensamblador = "ENSAMBLADOR=" + prueba::lanzador_del_ensamblador() +
                                    prueba::para_sh(prueba::ruta_del_ensamblador().string());
    auto make = [&](const char* objetivo) {
        return prueba::ejecuta_programa({.carpeta = d.ruta,
                                         .argumentos = {ensamblador, objetivo},
                                         .captura_error = true,
                                         .programa = "make"});
    };

    const ejecucion bien = make("BIEN.s19");
    EXPECT_EQ(bien.estado, 0) << bien.salida << bien.error;
    EXPECT_EQ(bien.error, "");
    EXPECT_EQ(lee_archivo(d.ruta / "BIEN.s19"), lee_archivo(referencia.ruta / "BIEN.s19"));
    EXPECT_EQ(lee_archivo(d.ruta / "BIEN.lst"), lee_archivo(referencia.ruta / "BIEN.lst"));

    const ejecucion mal = make("MAL.s19");
    EXPECT_NE(mal.estado, 0);
    EXPECT_TRUE(mal.error.starts_with(ERRORES_DE_MAL)) << mal.error;
    EXPECT_FALSE(fs::exists(d.ruta / "MAL.s19"));
    EXPECT_TRUE(fs::exists(d.ruta / "MAL.lst"));
}

}  // namespace
