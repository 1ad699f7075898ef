// Ayudas de las pruebas de extremo a extremo: el programa se ejecuta como lo
// ejecuta un usuario, con el nombre tecleado en la entrada estandar.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace prueba {

// Las pruebas corren el ensamblador.exe de Windows con Wine (make
// test-windows) en lugar del programa de Linux.
inline constexpr bool programa_de_windows = PROGRAMA_WINDOWS;

// SOLO_POSIX(motivo): la prueba no tiene sentido con el programa de Windows y
// se salta alli diciendo por que.
#define SOLO_POSIX(motivo)                                                       \
    do {                                                                         \
        if (::prueba::programa_de_windows) GTEST_SKIP() << "solo POSIX: " << (motivo); \
    } while (0)

struct opciones {
    std::filesystem::path carpeta;  // carpeta de trabajo del programa
    std::string entrada = "";       // lo que se teclea
    long limite_archivo = -1;       // RLIMIT_FSIZE en bytes, o -1
    bool sin_privilegios = false;   // si se corre como root, bajar a nobody (con
                                    // Wine, en el prefijo que dice la variable
                                    // HC12_WINEPREFIX_SIN_PRIVILEGIOS)
    std::vector<std::string> argumentos = {};  // los de la orden; sin ellos, el dialogo
    bool captura_error = false;     // guardar la salida de errores en ejecucion::error
    std::string programa = "";      // otra orden (buscada en el PATH) en lugar del ensamblador
};

struct ejecucion {
    std::string salida;  // salida estandar entera
    int estado = -1;     // estado de salida, o 128 + senal
    std::string error;   // salida de errores entera, si se pidio captura_error
};

// ruta_del_ensamblador: el programa compilado, para correrlo desde otra
// herramienta (make).
std::filesystem::path ruta_del_ensamblador();

// lanzador_del_ensamblador: lo que va delante de esa ruta en una orden de
// shell: "" para el programa de Linux, "wine " para el de Windows.
std::string lanzador_del_ensamblador();

// ejecuta_programa: corre el ensamblador (u o.programa) y espera a que termine.
ejecucion ejecuta_programa(const opciones& o);

// Carpeta temporal que se borra al destruirse.
struct carpeta_temporal {
    carpeta_temporal();
    ~carpeta_temporal();
    carpeta_temporal(const carpeta_temporal&) = delete;
    carpeta_temporal& operator=(const carpeta_temporal&) = delete;
    std::filesystem::path ruta;
};

std::string lee_archivo(const std::filesystem::path& p);
void escribe_archivo(const std::filesystem::path& p, const std::string& contenido);

// archivos_de: nombre -> contenido de los archivos normales de la carpeta.
std::map<std::string, std::string> archivos_de(const std::filesystem::path& carpeta);

// arbol_de: ruta relativa -> contenido de los archivos normales de la carpeta
// y de sus subcarpetas.
std::map<std::string, std::string> arbol_de(const std::filesystem::path& carpeta);

// Lo que dice srec_info (lector de registros S del paquete srecord) de un
// archivo objeto: su salida y si lo acepta. Sin srec_info no acepta nada y el
// texto dice que paquete falta.
struct informe_srec {
    bool acepta = false;
    std::string texto;
};
informe_srec srec_info(const std::filesystem::path& objeto);

// para_sh: el texto entre comillas simples, como sh lo lee tal cual (blancos,
// acentos y comillas incluidos).
std::string para_sh(const std::string& texto);

// dos: el texto con cada LF como CR LF.
std::string dos(const std::string& texto);

}  // namespace prueba
