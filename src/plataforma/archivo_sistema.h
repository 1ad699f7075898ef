// Lo poco que los archivos DOS piden al sistema operativo: abrir, leer,
// escribir, rebobinar y cerrar por un descriptor, saber si dos nombres son el
// mismo archivo, y crear el objeto en un temporal que despues sustituye de una
// vez al de su nombre. Cada sistema lo da en su propio archivo
// (archivo_posix.cpp, archivo_windows.cpp); la lectura y la escritura al modo
// DOS son comunes (fuente/lector_archivo.cpp, salida/archivo_dos.cpp).
//
// Los nombres llegan en UTF-8 y sin bytes 0 (eso lo comprueba la parte comun).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace hc12 {

// descriptor: un descriptor de archivo de POSIX o un HANDLE de Windows.
using descriptor = std::intptr_t;
inline constexpr descriptor SIN_DESCRIPTOR = -1;

// lee_bloque: lee hasta n bytes; cuantos leyo, 0 al final o -1 con error.
std::ptrdiff_t lee_bloque(descriptor d, char* p, std::size_t n);

// escribe_todo: escribe los n bytes aunque el sistema los tome por partes;
// false si alguno no se escribio.
bool escribe_todo(descriptor d, const char* p, std::size_t n);

// vuelve_al_principio: el siguiente byte leido es el primero del archivo.
bool vuelve_al_principio(descriptor d);

// cierra_descriptor: false si el sistema informa de que algo no se escribio.
bool cierra_descriptor(descriptor d);

// abre_para_leer: abre un archivo normal del disco (la fuente se lee dos
// veces, asi que ni una tuberia ni un dispositivo sirven). SIN_DESCRIPTOR si
// no existe, no se puede leer o no es un archivo normal; nunca se bloquea.
descriptor abre_para_leer(const std::string& nombre);

// crea_para_escribir: crea o vacia el archivo; SIN_DESCRIPTOR si no se puede.
// Nunca se bloquea: una tuberia sin lector no se abre. En Windows solo sirve
// un archivo del disco; en POSIX tambien un dispositivo (un enlace a
// /dev/full, por ejemplo), cuyo fallo llega al escribir.
descriptor crea_para_escribir(const std::string& nombre);

// mismo_archivo: si nombre designa en disco el mismo archivo que el
// descriptor (tambien por un enlace o con otro nombre del mismo archivo).
bool mismo_archivo(descriptor d, const std::string& nombre);

// La identidad de un archivo abierto, que no depende del nombre con que se
// abrio: el dispositivo y el nodo (en Windows, el numero de serie del volumen
// y el indice del archivo). Dice si un archivo incluido ya esta abierto.
struct identidad_archivo {
    std::uint64_t dispositivo = 0;
    std::uint64_t nodo = 0;
    friend bool operator==(const identidad_archivo&, const identidad_archivo&) = default;
};

// identidad_de: la identidad del archivo del descriptor; false si el sistema
// no la da.
bool identidad_de(descriptor d, identidad_archivo& id);

// identidad_del_nombre: la identidad del archivo que el nombre designa ahora
// (sin abrirlo para leer ni para escribir); false si no existe o el sistema
// no la da.
bool identidad_del_nombre(const std::string& nombre, identidad_archivo& id);

// crea_temporal_junto: crea un archivo nuevo de nombre unico en la carpeta de
// destino, con los permisos de un archivo nuevo, y deja su nombre en temporal.
descriptor crea_temporal_junto(const std::string& destino, std::string& temporal);

// sustituye: origen pasa a llamarse destino de una vez, reemplazando al
// archivo que tuviera ese nombre.
bool sustituye(const std::string& origen, const std::string& destino);

// borra_archivo: borra el archivo de ese nombre, si puede.
void borra_archivo(const std::string& nombre);

// Por que fallo una operacion, para decirselo al usuario con las palabras del
// sistema. olvida_error deja el ultimo error del sistema (errno o
// GetLastError) en 0 antes de la operacion; si despues de fallar
// error_del_sistema da 0, el sistema no dio ninguna razon.
void olvida_error();
int error_del_sistema();
// es_no_encontrado: si el codigo dice que el archivo (o su carpeta) no existe.
bool es_no_encontrado(int codigo);
// anota_error: guarda en causa el error del sistema de un fallo, si es el
// primero.
inline void anota_error(int& causa) {
    if (causa == 0) causa = error_del_sistema();
}
// texto_del_error: la razon que da el sistema para ese codigo, sin punto ni
// fin de linea al final.
std::string texto_del_error(int codigo);

}  // namespace hc12
