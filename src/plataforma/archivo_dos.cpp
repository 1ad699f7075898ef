// Lectura y escritura al modo DOS sobre los descriptores del sistema: igual en
// todas las plataformas, que solo dan lo de archivo_sistema.h.
#include "plataforma/archivo_dos.h"

#include <algorithm>
#include <cstring>

#include "plataforma/senales.h"

namespace hc12 {
namespace {

// anota: guarda en causa el error del sistema de un fallo, si es el primero.
void anota(int& causa) {
    if (causa == 0) causa = error_del_sistema();
}

}  // namespace

lector_archivo::~lector_archivo() {
    if (fd != SIN_DESCRIPTOR) cierra_descriptor(fd);
}

std::ptrdiff_t lector_archivo::lee(char* p, std::size_t n) {
    olvida_error();
    const std::ptrdiff_t r = lee_bloque(fd, p, n);
    if (r < 0) anota(causa);
    return r;
}

bool lector_archivo::vuelve() {
    olvida_error();
    const bool ok = vuelve_al_principio(fd);
    if (!ok) anota(causa);
    return ok;
}

bool abre_fuente(const std::string& nombre, lector_archivo& f) {
    if (nombre.empty() || nombre.find('\0') != std::string::npos) return false;
    olvida_error();
    f.fd = abre_para_leer(nombre);
    if (f.fd == SIN_DESCRIPTOR) anota(f.causa);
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
        if (usado() + n + 2 > bufer.size() && !vacia()) return;
        std::memcpy(libre, texto.data(), n);
        libre += n;
        if (n < tramo || lf == std::string_view::npos) {
            texto.remove_prefix(n);
            continue;
        }
        *libre++ = '\r';
        *libre++ = '\n';
        texto.remove_prefix(n + 1);
    }
}

void escritor_dos::escribe_linea(std::string_view linea) {
    // Caso comun: la linea cabe en lo que queda del bufer; su "\n" final
    // pasa a CR LF sin buscarlo.
    if (error) return;
    const std::size_t n = linea.size() - 1;
    if (linea.empty() || linea.back() != '\n' || n + 2 > bufer.size() - usado())
        return escribe(linea);
    std::memcpy(libre, linea.data(), n);
    libre += n;
    *libre++ = '\r';
    *libre++ = '\n';
}

char* escritor_dos::reserva_tras_vaciar(std::size_t n) {
    // Con su CR LF; una linea que no cabe ni en el bufer vacio va por escribe.
    if (error || n + 2 > bufer.size()) return nullptr;
    if (n + 2 > bufer.size() - usado() && !vacia()) return nullptr;
    return libre;
}

bool escritor_dos::vacia() {
    bool fallo = error;
    if (!error && usado() > 0) {
        olvida_error();
        fallo = !escribe_todo(fd, bufer.data(), usado());
        if (fallo) anota(causa);
    }
    libre = bufer.data();
    pon_error(fallo);
    return !error;
}

bool escritor_dos::cierra() {
    vacia();
    olvida_error();
    if (fd != SIN_DESCRIPTOR && !cierra_descriptor(fd)) {
        pon_error(true);
        anota(causa);
    }
    fd = SIN_DESCRIPTOR;
    return !error;
}

bool crea_archivo(const std::string& nombre, descriptor fuente, escritor_dos& w) {
    if (nombre.find('\0') != std::string::npos || mismo_archivo(fuente, nombre)) return false;
    olvida_error();
    w.fd = crea_para_escribir(nombre);
    if (w.fd == SIN_DESCRIPTOR) anota(w.causa);
    return w.fd != SIN_DESCRIPTOR;
}

bool crea_temporal(const std::string& destino, descriptor fuente, objeto_temporal& o) {
    o.destino = destino;
    // Sin temporal el escritor queda en error y no escribe nada: un objeto que
    // llenara el bufer no escribiria en un descriptor invalido, ni su fallo
    // taparia la razon de que no haya temporal.
    o.w.pon_error(true);
    if (destino.find('\0') != std::string::npos || mismo_archivo(fuente, destino)) return false;
    olvida_error();
    o.w.fd = crea_temporal_junto(destino, o.temporal);
    if (o.w.fd == SIN_DESCRIPTOR) {
        anota(o.w.causa);
        return false;
    }
    o.w.pon_error(false);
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
    ok = ok && !mismo_archivo(fuente, o.destino);
    olvida_error();
    if (ok && !sustituye(o.temporal, o.destino)) {
        ok = false;
        anota(o.w.causa);
    }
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
