#include "principal/ordenes.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "principal/ensambla_archivo.h"
#include "salida/sumidero.h"

// HC12_VERSION: la version del proyecto, que da CMake.

namespace hc12 {
namespace {

// El texto de --ayuda; el LEEME lo muestra tal cual (una prueba lo exige).
constexpr std::string_view TEXTO_DE_AYUDA =
    "Uso: ensamblador [OPCION]... ARCHIVO.ASM...\n"
    "Ensambla cada ARCHIVO.ASM para el 68HC12 y escribe a su lado el listado\n"
    "ARCHIVO.lst y, si la fuente no tiene errores, el objeto ARCHIVO.s19.\n"
    "Sin argumentos pregunta el nombre de un archivo en la pantalla (el dialogo).\n"
    "\n"
    "Cada linea con error sale en la salida de errores como\n"
    "  ARCHIVO:LINEA: ERROR: MENSAJE\n"
    "y cada fuente con errores acaba con \"ARCHIVO: N errores; listado en\n"
    "ARCHIVO.lst\". Un archivo que no se puede abrir, crear, leer o escribir\n"
    "se nombra con su mensaje y la razon del sistema. Sin errores no escribe\n"
    "nada.\n"
    "\n"
    "Opciones:\n"
    "      --cpu12          el lenguaje completo del CPU12: todos sus modos de\n"
    "                       direccionamiento, TFR, primitivas de bucle, MOVB,\n"
    "                       expresiones, etiquetas con \":\", FCB/FDB/FCC/RMB\n"
    "                       (tambien en el dialogo: ensamblador --cpu12)\n"
    "  -I CARPETA           con --cpu12, busca tambien ahi los archivos de\n"
    "                       INCLUDE \"archivo\" (se puede repetir)\n"
    "  -v, --detallado      una linea por archivo ensamblado sin errores\n"
    "  -h, --ayuda, --help  muestra esta ayuda\n"
    "      --version        muestra la version, los autores y la licencia\n"
    "  --                   lo que sigue son archivos, aunque empiecen por -\n"
    "\n"
    "Estado de salida:\n"
    "  0  todos los archivos se ensamblaron y tienen su objeto\n"
    "  1  alguna fuente tiene errores y ningun archivo fallo\n"
    "  2  un archivo no se pudo abrir, crear, leer o escribir, o la orden\n"
    "     esta mal escrita\n"
    "Con varios archivos se ensamblan todos, uno tras otro, y vale el peor\n"
    "estado.\n"
    "\n"
    "El manual entero, con el lenguaje y ejemplos para make y los editores:\n"
    "  man ensamblador\n";

// El texto de --version, en la forma de las herramientas de GNU: nombre y
// version, autores y licencia (los del archivo LICENSE) y la falta de
// garantia.
constexpr std::string_view TEXTO_DE_VERSION =
    "ensamblador " HC12_VERSION "\n"
    "Copyright (C) 2026 Los desarrolladores del ensamblador HC12\n"
    "Licencia MIT: <https://opensource.org/license/mit>\n"
    "Esto es software libre: puede cambiarlo y redistribuirlo.\n"
    "No hay NINGUNA GARANTIA, hasta donde lo permite la ley.\n";

// Lo que pide la linea de ordenes.
struct orden {
    bool ayuda = false;
    bool version = false;
    bool detallado = false;
    bool cpu12 = false;
    std::vector<std::string> carpetas;  // las de -I, en orden
    bool falta_carpeta = false;         // un -I al final, sin carpeta
    std::vector<std::string> archivos;
    std::string desconocida;  // la primera opcion desconocida, o ""
};

// lee_orden: las opciones pueden ir en cualquier sitio hasta "--"; despues
// todo es un nombre de archivo. "-" solo es un nombre, no una opcion.
orden lee_orden(const std::vector<std::string>& argumentos) {
    orden o;
    bool con_opciones = true;
    for (std::size_t i = 0; i < argumentos.size(); ++i) {
        const std::string& a = argumentos[i];
        if (!con_opciones || a.size() < 2 || a[0] != '-') o.archivos.push_back(a);
        else if (a == "-I" && i + 1 < argumentos.size()) o.carpetas.push_back(argumentos[++i]);
        else if (a == "-I") o.falta_carpeta = true;
        else if (a.rfind("-I", 0) == 0) o.carpetas.push_back(a.substr(2));
        else if (a == "--") con_opciones = false;
        else if (a == "-h" || a == "--ayuda" || a == "--help") o.ayuda = true;
        else if (a == "--version") o.version = true;
        else if (a == "-v" || a == "--detallado") o.detallado = true;
        else if (a == "--cpu12") o.cpu12 = true;
        else if (o.desconocida.empty()) o.desconocida = a;
    }
    return o;
}

// escribe_en: el texto en un flujo; false si no se pudo escribir entero.
bool escribe_en(std::FILE* f, std::string_view texto) {
    const bool ok = std::fwrite(texto.data(), 1, texto.size(), f) == texto.size();
    return std::fflush(f) == 0 && ok;
}

// error: una linea en la salida de errores, de una sola escritura para que
// no se mezcle con otras.
void error(const std::string& linea) { escribe_en(stderr, linea + "\n"); }

// Los mensajes de linea con el nombre del archivo y el numero de la linea
// delante, en la forma de los compiladores (ARCHIVO:LINEA: MENSAJE).
struct mensajes_con_linea final : sumidero {
    explicit mensajes_con_linea(const std::string& a) : archivo(a) {}
    void escribe(std::string_view t) override { escribe_en(stderr, t); }
    void escribe_mensaje(std::int64_t linea, std::string_view mensaje) override {
        escribe_en(stderr, archivo + ":" + std::to_string(linea) + ": " + std::string(mensaje));
        if (lineas.empty() || lineas.back() != linea) lineas.push_back(linea);
    }
    void escribe_mensaje_adicional(std::int64_t linea, std::string_view mensaje) override {
        escribe_mensaje(linea, mensaje);
    }
    void escribe_mensaje_en(std::string_view incluido, std::int64_t linea, std::string_view mensaje) override {
        const std::string nombre = incluido.empty() ? archivo : std::string(incluido);
        escribe_en(stderr, nombre + ":" + std::to_string(linea) + ": " + std::string(mensaje));
    }
    // La razon va entre parentesis al final del mensaje, antes de su "\n".
    void escribe_mensaje_con_razon(std::string_view incluido, std::int64_t linea, std::string_view mensaje,
                                   std::string_view razon) override {
        if (razon.empty() || !mensaje.ends_with('\n')) return escribe_mensaje_en(incluido, linea, mensaje);
        const std::string con = std::string(mensaje.substr(0, mensaje.size() - 1)) + " (" + std::string(razon) + ")\n";
        escribe_mensaje_en(incluido, linea, con);
    }
    const std::string& archivo;
    std::vector<std::int64_t> lineas;  // las de los mensajes, sin repetir
};

// acepta_cpu12: si alguna de las lineas con error del lenguaje por omision
// la aceptaria el lenguaje completo del CPU12.
bool acepta_cpu12(const std::string& nombre, const std::vector<std::int64_t>& con_error) {
    const std::vector<std::int64_t> faltas = lineas_con_faltas_cpu12(nombre);
    for (std::int64_t n : con_error)
        if (!std::binary_search(faltas.begin(), faltas.end(), n)) return true;
    return false;
}

// con_razon: el mensaje y, entre parentesis, por que fallo, si se sabe.
std::string con_razon(const std::string& mensaje, const std::string& razon) {
    return razon.empty() ? mensaje : mensaje + " (" + razon + ")";
}

std::string errores(std::int64_t n) {
    return std::to_string(n) + (n == 1 ? " error" : " errores");
}

// informa: lo que se dice de un archivo al acabar con el; false si no se
// pudo decir en la salida estandar.
bool informa(const std::string& nombre, const desenlace& d, bool detallado) {
    switch (d.final) {
        case final_archivo::FUENTE_NO_ENCONTRADA:
            error(con_razon(nombre + ": ERROR: ARCHIVO NO ENCONTRADO", d.razon));
            break;
        case final_archivo::LISTADO_NO_CREADO:
            error(con_razon((d.listado.empty() ? nombre : d.listado) +
                                ": ERROR: NO SE PUDO CREAR EL ARCHIVO LST",
                            d.razon));
            break;
        case final_archivo::OBJETO_NO_CREADO:
            error(con_razon(d.objeto + ": Error al crear el archivo objeto", d.razon));
            break;
        case final_archivo::CON_ERRORES:
            error(nombre + ": " + errores(d.errores) + "; listado en " + d.listado);
            break;
        case final_archivo::ENSAMBLADO:
            if (detallado)
                return escribe_en(stdout, nombre + ": " + errores(0) + ", objeto " + d.objeto + "\n");
            break;
    }
    return true;
}

opciones_ensamblado opciones_de(const orden& o) {
    opciones_ensamblado r;
    r.idioma = o.cpu12 ? lenguaje::CPU12 : lenguaje::POR_OMISION;
    r.carpetas = o.carpetas;
    return r;
}

}  // namespace

std::optional<opciones_ensamblado> pide_dialogo(const std::vector<std::string>& argumentos) {
    if (argumentos.empty()) return opciones_ensamblado{};
    const orden o = lee_orden(argumentos);
    if (o.cpu12 && o.archivos.empty() && !o.ayuda && !o.version && !o.detallado && o.desconocida.empty() &&
        !o.falta_carpeta)
        return opciones_de(o);
    return std::nullopt;
}

int ejecuta_ordenes(const std::vector<std::string>& argumentos) {
    const orden o = lee_orden(argumentos);
    if (!o.desconocida.empty()) {
        error("ensamblador: opcion desconocida: " + o.desconocida + " (pruebe --ayuda)");
        return SALIDA_FALLO_DE_ARCHIVO;
    }
    if (o.falta_carpeta) {
        error("ensamblador: falta la carpeta de -I (pruebe --ayuda)");
        return SALIDA_FALLO_DE_ARCHIVO;
    }
    if (!o.carpetas.empty() && !o.cpu12) {
        error("ensamblador: -I solo vale con --cpu12 (pruebe --ayuda)");
        return SALIDA_FALLO_DE_ARCHIVO;
    }
    if (o.ayuda || o.version) {
        const std::string texto = o.ayuda ? std::string(TEXTO_DE_AYUDA)
                                          : std::string(TEXTO_DE_VERSION);
        return escribe_en(stdout, texto) ? SALIDA_ENSAMBLADO : SALIDA_FALLO_DE_ARCHIVO;
    }
    if (o.archivos.empty()) {
        error("ensamblador: falta el nombre de un archivo (pruebe --ayuda)");
        return SALIDA_FALLO_DE_ARCHIVO;
    }
    int peor = SALIDA_ENSAMBLADO;
    bool avisado = false;  // el aviso de --cpu12 sale una vez
    for (const std::string& nombre : o.archivos) {
        mensajes_con_linea mensajes(nombre);
        const desenlace d = ensambla_archivo(nombre, mensajes, opciones_de(o));
        int estado = estado_de(d.final);
        if (!informa(nombre, d, o.detallado)) estado = SALIDA_FALLO_DE_ARCHIVO;
        if (d.final == final_archivo::CON_ERRORES && !o.cpu12 && !avisado && acepta_cpu12(nombre, mensajes.lineas)) {
            error("(con --cpu12 se acepta el lenguaje completo del CPU12)");
            avisado = true;
        }
        peor = std::max(peor, estado);
    }
    return peor;
}

}  // namespace hc12
