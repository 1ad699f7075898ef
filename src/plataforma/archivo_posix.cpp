// Archivos en POSIX: descriptores de open/read/write, enlaces por dispositivo
// e inodo, temporales de mkstemp y sustitucion por rename.
#include "plataforma/archivo_sistema.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hc12 {
namespace {

// carpeta: la parte de la ruta hasta su ultima "/" incluida, o "" si no hay.
std::string carpeta(const std::string& ruta) {
    const std::size_t b = ruta.rfind('/');
    return b == std::string::npos ? std::string() : ruta.substr(0, b + 1);
}

// permisos_nuevos: los de un archivo creado ahora (0666 menos la umask).
mode_t permisos_nuevos() {
    const mode_t m = umask(0);
    umask(m);
    return 0666 & ~m;
}

int fd_de(descriptor d) { return static_cast<int>(d); }

}  // namespace

std::ptrdiff_t lee_bloque(descriptor d, char* p, std::size_t n) {
    for (;;) {
        const ssize_t r = read(fd_de(d), p, n);
        if (r < 0 && errno == EINTR) continue;
        return r < 0 ? -1 : r;
    }
}

bool escribe_todo(descriptor d, const char* p, std::size_t n) {
    while (n > 0) {
        const ssize_t r = write(fd_de(d), p, n);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return false;
        p += r;
        n -= static_cast<std::size_t>(r);
    }
    return true;
}

bool vuelve_al_principio(descriptor d) { return lseek(fd_de(d), 0, SEEK_SET) == 0; }

bool cierra_descriptor(descriptor d) { return close(fd_de(d)) == 0; }

descriptor abre_para_leer(const std::string& nombre) {
    // Sin bloquear: una tuberia con nombre no detiene la apertura.
    const int fd = open(nombre.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return SIN_DESCRIPTOR;
    struct stat st {};
    const bool visto = fstat(fd, &st) == 0;
    if (!visto || !S_ISREG(st.st_mode)) {
        // De una carpeta se dice que lo es; una tuberia o un dispositivo se
        // abrieron bien y el sistema no tiene razon que dar.
        const int razon = !visto ? errno : S_ISDIR(st.st_mode) ? EISDIR : 0;
        close(fd);
        errno = razon;
        return SIN_DESCRIPTOR;
    }
    return fd;
}

descriptor crea_para_escribir(const std::string& nombre) {
    // Sin bloquear: una tuberia con nombre sin lector falla en vez de esperar.
    const int fd = open(nombre.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0) return SIN_DESCRIPTOR;
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

bool mismo_archivo(descriptor d, const std::string& nombre) {
    struct stat a {}, b {};
    if (fstat(fd_de(d), &a) != 0 || stat(nombre.c_str(), &b) != 0) return false;
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool es_no_encontrado(int codigo) { return codigo == ENOENT || codigo == ENOTDIR; }

bool identidad_de(descriptor d, identidad_archivo& id) {
    struct stat a {};
    if (fstat(fd_de(d), &a) != 0) return false;
    id.dispositivo = static_cast<std::uint64_t>(a.st_dev);
    id.nodo = static_cast<std::uint64_t>(a.st_ino);
    return true;
}

bool identidad_del_nombre(const std::string& nombre, identidad_archivo& id) {
    struct stat a {};
    if (stat(nombre.c_str(), &a) != 0) return false;
    id.dispositivo = static_cast<std::uint64_t>(a.st_dev);
    id.nodo = static_cast<std::uint64_t>(a.st_ino);
    return true;
}

descriptor crea_temporal_junto(const std::string& destino, std::string& temporal) {
    std::string plantilla = carpeta(destino) + ".ensamblador-XXXXXX";
    const int fd = mkstemp(plantilla.data());
    if (fd < 0) return SIN_DESCRIPTOR;
    temporal = std::move(plantilla);
    fcntl(fd, F_SETFD, FD_CLOEXEC);
    fchmod(fd, permisos_nuevos());
    return fd;
}

bool sustituye(const std::string& origen, const std::string& destino) {
    return std::rename(origen.c_str(), destino.c_str()) == 0;
}

void borra_archivo(const std::string& nombre) { unlink(nombre.c_str()); }

void olvida_error() { errno = 0; }

int error_del_sistema() { return errno; }

std::string texto_del_error(int codigo) { return std::strerror(codigo); }

}  // namespace hc12
