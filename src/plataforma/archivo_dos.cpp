// Lectura y escritura al modo DOS sobre los descriptores del sistema: igual en
// todas las plataformas, que solo dan lo de archivo_sistema.h.
#include "plataforma/archivo_dos.h"

#include <algorithm>
#include <cstring>

#include "plataforma/senales.h"

namespace hc12 {

lector_archivo::~lector_archivo() {
    if (fd != SIN_DESCRIPTOR) cierra_descriptor(fd);
}

bool abre_fuente(const std::string& nombre, lector_archivo& f) {
    if (nombre.empty() || nombre.find('\0') != std::string::npos) return false;
    f.fd = abre_para_leer(nombre);
    return f.fd != SIN_DESCRIPTOR;
}

escritor_dos::~escritor_dos() {
    if (fd != SIN_DESCRIPTOR) cierra_descriptor(fd);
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
    if (fd != SIN_DESCRIPTOR && !cierra_descriptor(fd)) error = true;
    fd = SIN_DESCRIPTOR;
    return !error;
}

bool crea_archivo(const std::string& nombre, descriptor fuente, escritor_dos& w) {
    if (nombre.find('\0') != std::string::npos || mismo_archivo(fuente, nombre)) return false;
    w.fd = crea_para_escribir(nombre);
    return w.fd != SIN_DESCRIPTOR;
}

bool crea_temporal(const std::string& destino, descriptor fuente, objeto_temporal& o) {
    o.destino = destino;
    if (destino.find('\0') != std::string::npos || mismo_archivo(fuente, destino)) return false;
    o.w.fd = crea_temporal_junto(destino, o.temporal);
    if (o.w.fd == SIN_DESCRIPTOR) return false;
    registra_temporal(o.temporal.c_str());
    return true;
}

bool confirma(objeto_temporal& o, descriptor fuente) {
    if (o.w.fd == SIN_DESCRIPTOR) return false;
    // La sustitucion es de una vez: quien lea el objeto ve el viejo o el
    // nuevo completo, nunca uno a medias.
    bool ok = o.w.vacia();
    ok = o.w.cierra() && ok;
    // El nombre pudo pasar a designar la fuente mientras se ensamblaba.
    ok = ok && !mismo_archivo(fuente, o.destino) && sustituye(o.temporal, o.destino);
    if (!ok) borra_archivo(o.temporal);
    registra_temporal(nullptr);
    return ok;
}

void descarta(objeto_temporal& o) {
    if (o.temporal.empty()) return;
    o.w.cierra();
    borra_archivo(o.temporal);
    registra_temporal(nullptr);
}

}  // namespace hc12
