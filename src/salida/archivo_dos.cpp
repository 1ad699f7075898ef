// Escritura al modo DOS sobre los descriptores del sistema: igual en todas
// las plataformas, que solo dan lo de archivo_sistema.h.
#include "salida/archivo_dos.h"

#include <algorithm>
#include <cstring>

namespace hc12 {

escritor_dos::~escritor_dos() {
    if (fd_ != SIN_DESCRIPTOR) cierra_descriptor(fd_);
}

bool escritor_dos::abre(descriptor fd) {
    fd_ = fd;
    if (fd == SIN_DESCRIPTOR) anota_error(causa_);
    libre_ = bufer_.data();
    pon_error(fd == SIN_DESCRIPTOR);
    return !error_;
}

void escritor_dos::escribe(std::string_view texto) {
    while (!texto.empty() && !error_) {
        const std::size_t lf = texto.find('\n');
        const std::size_t tramo = std::min(lf, texto.size());
        // Cabe siempre un tramo de bufer_.size() - 2 bytes mas el CR LF.
        const std::size_t n = std::min(tramo, bufer_.size() - 2);
        if (usado() + n + 2 > bufer_.size() && !vacia()) return;
        std::memcpy(libre_, texto.data(), n);
        libre_ += n;
        if (n < tramo || lf == std::string_view::npos) {
            texto.remove_prefix(n);
            continue;
        }
        *libre_++ = '\r';
        *libre_++ = '\n';
        texto.remove_prefix(n + 1);
    }
}

void escritor_dos::escribe_linea(std::string_view linea) {
    // Caso comun: la linea cabe en lo que queda del bufer; su "\n" final
    // pasa a CR LF sin buscarlo.
    if (error_) return;
    const std::size_t n = linea.size() - 1;
    if (linea.empty() || linea.back() != '\n' || n + 2 > bufer_.size() - usado())
        return escribe(linea);
    std::memcpy(libre_, linea.data(), n);
    libre_ += n;
    *libre_++ = '\r';
    *libre_++ = '\n';
}

char* escritor_dos::reserva_tras_vaciar(std::size_t n) {
    // Con su CR LF; una linea que no cabe ni en el bufer vacio va por escribe.
    if (error_ || n + 2 > bufer_.size()) return nullptr;
    if (n + 2 > bufer_.size() - usado() && !vacia()) return nullptr;
    return libre_;
}

bool escritor_dos::vacia() {
    bool fallo = error_;
    if (!error_ && usado() > 0) {
        olvida_error();
        fallo = !escribe_todo(fd_, bufer_.data(), usado());
        if (fallo) anota_error(causa_);
    }
    libre_ = bufer_.data();
    pon_error(fallo);
    return !error_;
}

bool escritor_dos::cierra() {
    vacia();
    olvida_error();
    if (fd_ != SIN_DESCRIPTOR && !cierra_descriptor(fd_)) {
        pon_error(true);
        anota_error(causa_);
    }
    fd_ = SIN_DESCRIPTOR;
    return !error_;
}

bool crea_archivo(const std::string& nombre, descriptor fuente, escritor_dos& w) {
    if (nombre.find('\0') != std::string::npos || mismo_archivo(fuente, nombre)) return false;
    olvida_error();
    return w.abre(crea_para_escribir(nombre));
}

bool crea_temporal(const std::string& destino, descriptor fuente, objeto_temporal& o) {
    o.destino = destino;
    // Sin temporal el escritor sigue en error: un objeto que llenara el bufer
    // no escribiria en un descriptor invalido, ni su fallo taparia la razon de
    // que no haya temporal.
    if (destino.find('\0') != std::string::npos || mismo_archivo(fuente, destino)) return false;
    olvida_error();
    if (!o.w.abre(crea_temporal_junto(destino, o.temporal))) return false;
    o.vigilancia.emplace(o.temporal);
    return true;
}

bool confirma(objeto_temporal& o, descriptor fuente) {
    if (!o.w.abierto()) return false;
    // La sustitucion es de una vez: quien lea el objeto ve el viejo o el
    // nuevo completo, nunca uno a medias.
    bool ok = o.w.vacia();
    ok = o.w.cierra() && ok;
    // El nombre pudo pasar a designar la fuente mientras se ensamblaba.
    ok = ok && !mismo_archivo(fuente, o.destino);
    olvida_error();
    if (ok && !sustituye(o.temporal, o.destino)) {
        ok = false;
        o.w.anota_fallo();
    }
    if (!ok) borra_archivo(o.temporal);
    o.vigilancia.reset();
    return ok;
}

void descarta(objeto_temporal& o) {
    if (o.temporal.empty()) return;
    o.w.cierra();
    borra_archivo(o.temporal);
    o.vigilancia.reset();
}

}  // namespace hc12
