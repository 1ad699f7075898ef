#include "fuente/lector_archivo.h"

namespace hc12 {

lector_archivo::~lector_archivo() {
    if (fd != SIN_DESCRIPTOR) cierra_descriptor(fd);
}

std::ptrdiff_t lector_archivo::lee(char* p, std::size_t n) {
    olvida_error();
    const std::ptrdiff_t r = lee_bloque(fd, p, n);
    if (r < 0) anota_error(causa);
    return r;
}

bool lector_archivo::vuelve() {
    olvida_error();
    const bool ok = vuelve_al_principio(fd);
    if (!ok) anota_error(causa);
    return ok;
}

bool abre_fuente(const std::string& nombre, lector_archivo& f) {
    if (nombre.empty() || nombre.find('\0') != std::string::npos) return false;
    olvida_error();
    f.fd = abre_para_leer(nombre);
    if (f.fd == SIN_DESCRIPTOR) anota_error(f.causa);
    return f.fd != SIN_DESCRIPTOR;
}

}  // namespace hc12
