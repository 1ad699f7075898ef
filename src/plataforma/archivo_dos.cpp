#include "plataforma/archivo_dos.h"

#include <cerrno>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "plataforma/senales.h"

namespace hc12 {
namespace {

// escribe_todo: escribe n bytes en fd aunque write los tome por partes.
bool escribe_todo(int fd, const char* p, std::size_t n) {
    while (n > 0) {
        const ssize_t r = write(fd, p, n);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return false;
        p += r;
        n -= static_cast<std::size_t>(r);
    }
    return true;
}

// rellena: lee el siguiente bloque del archivo, recortado en un Ctrl-Z que
// termine el texto; false al final o con error.
bool rellena(lector_archivo& f) {
    for (;;) {
        const ssize_t r = read(f.fd, f.bloque.data(), f.bloque.size());
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) f.error = true;
        if (r <= 0) {
            f.agotado = true;
            return false;
        }
        f.ini = 0;
        f.fin = static_cast<std::size_t>(r);
        if (const void* z = std::memchr(f.bloque.data(), 26, f.fin)) {
            f.fin = static_cast<std::size_t>(static_cast<const char*>(z) - f.bloque.data());
            f.agotado = true;
        }
        return true;
    }
}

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

}  // namespace

lector_archivo::~lector_archivo() {
    if (fd >= 0) close(fd);
}

bool lector_archivo::siguiente(std::string_view& linea) {
    if (error) return false;
    if (ini == fin && !agotado) rellena(*this);
    const std::string_view resto(bloque.data() + ini, fin - ini);
    if (const std::size_t n = linea_directa(resto, linea)) {
        ini += n;
        return true;
    }
    // Linea partida entre bloques o con CR sueltos: se copia.
    copia.clear();
    bool completa = false;
    while (!completa) {
        if (ini == fin && (agotado || !rellena(*this))) break;
        ini += decodifica(std::string_view(bloque.data() + ini, fin - ini), copia, completa);
    }
    linea = copia;
    if (error) return false;
    return completa || !copia.empty();
}

bool lector_archivo::rebobina() {
    if (error || lseek(fd, 0, SEEK_SET) != 0) return false;
    ini = fin = 0;
    agotado = false;
    return true;
}

bool abre_fuente(const std::string& nombre, lector_archivo& f) {
    if (nombre.empty() || nombre.find('\0') != std::string::npos) return false;
    // Sin bloquear: una tuberia con nombre no detiene la apertura. La fuente
    // se lee dos veces desde su principio, asi que ha de ser un archivo normal.
    f.fd = open(nombre.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (f.fd < 0) return false;
    struct stat st {};
    if (fstat(f.fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(f.fd);
        f.fd = -1;
        return false;
    }
    return true;
}

escritor_dos::~escritor_dos() {
    if (fd >= 0) close(fd);
}

void escritor_dos::escribe(std::string_view texto) {
    while (!texto.empty() && !error) {
        const std::size_t lf = texto.find('\n');
        const std::size_t tramo = std::min(lf, texto.size());
        // Cabe siempre un tramo de bufer.size() - 2 bytes mas el CR LF.
        const std::size_t n = std::min(tramo, bufer.size() - 2);
        if (usado + n + 2 > bufer.size() && !vacia()) return;
        std::memcpy(bufer.data() + usado, texto.data(), n);
        usado += n;
        if (n < tramo || lf == std::string_view::npos) {
            texto.remove_prefix(n);
            continue;
        }
        bufer[usado++] = '\r';
        bufer[usado++] = '\n';
        texto.remove_prefix(n + 1);
    }
}

void escritor_dos::escribe_linea(std::string_view linea) {
    // Caso comun: la linea cabe en lo que queda del bufer; su "\n" final
    // pasa a CR LF sin buscarlo.
    if (error) return;
    const std::size_t n = linea.size() - 1;
    if (linea.empty() || linea.back() != '\n' || n + 2 > bufer.size() - usado)
        return escribe(linea);
    std::memcpy(bufer.data() + usado, linea.data(), n);
    usado += n;
    bufer[usado++] = '\r';
    bufer[usado++] = '\n';
}

bool escritor_dos::vacia() {
    if (!error && usado > 0) error = !escribe_todo(fd, bufer.data(), usado);
    usado = 0;
    return !error;
}

bool escritor_dos::cierra() {
    vacia();
    if (fd >= 0 && close(fd) != 0) error = true;
    fd = -1;
    return !error;
}

bool mismo_archivo(int fd, const std::string& nombre) {
    struct stat a {}, b {};
    if (fstat(fd, &a) != 0 || stat(nombre.c_str(), &b) != 0) return false;
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool crea_archivo(const std::string& nombre, int fd_fuente, escritor_dos& w) {
    if (nombre.find('\0') != std::string::npos || mismo_archivo(fd_fuente, nombre)) return false;
    // Sin bloquear: una tuberia con nombre sin lector falla en vez de esperar.
    w.fd = open(nombre.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0666);
    if (w.fd < 0) return false;
    fcntl(w.fd, F_SETFL, fcntl(w.fd, F_GETFL) & ~O_NONBLOCK);
    return true;
}

bool crea_temporal(const std::string& destino, int fd_fuente, objeto_temporal& o) {
    o.destino = destino;
    if (destino.find('\0') != std::string::npos || mismo_archivo(fd_fuente, destino)) return false;
    std::string plantilla = carpeta(destino) + ".ensamblador-XXXXXX";
    const int fd = mkstemp(plantilla.data());
    if (fd < 0) return false;
    o.temporal = std::move(plantilla);
    registra_temporal(o.temporal.c_str());
    fcntl(fd, F_SETFD, FD_CLOEXEC);
    fchmod(fd, permisos_nuevos());
    o.w.fd = fd;
    return true;
}

bool confirma(objeto_temporal& o, int fd_fuente) {
    if (o.w.fd < 0) return false;
    // El renombrado sustituye al objeto anterior de una vez: quien lo lea ve el
    // viejo o el nuevo completo, nunca uno a medias.
    bool ok = o.w.vacia();
    ok = o.w.cierra() && ok;
    // El nombre pudo pasar a designar la fuente mientras se ensamblaba.
    ok = ok && !mismo_archivo(fd_fuente, o.destino) &&
         std::rename(o.temporal.c_str(), o.destino.c_str()) == 0;
    if (!ok) unlink(o.temporal.c_str());
    registra_temporal(nullptr);
    return ok;
}

void descarta(objeto_temporal& o) {
    if (o.temporal.empty()) return;
    o.w.cierra();
    unlink(o.temporal.c_str());
    registra_temporal(nullptr);
}

}  // namespace hc12
