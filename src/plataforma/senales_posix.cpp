// Senales de POSIX: la consola se restaura y el temporal se borra antes de
// terminar con la misma senal.
#include "plataforma/senales.h"

#include <csignal>
#include <cstdlib>
#include <initializer_list>
#include <unistd.h>
#include <utility>

namespace hc12 {
namespace {

void (*volatile restauracion)() = nullptr;
const char* volatile temporal = nullptr;

// limpia: deja la consola como estaba y borra el temporal registrado.
void limpia() {
    if (restauracion) restauracion();
    if (const char* t = temporal) unlink(t);
}

extern "C" void manejador(int senal) {
    limpia();
    std::signal(senal, SIG_DFL);
    std::raise(senal);
}

extern "C" void al_salir() {
    if (restauracion) restauracion();
}

}  // namespace

void instala_senales() {
    for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        struct sigaction sa {};
        sa.sa_handler = manejador;
        sigemptyset(&sa.sa_mask);
        sigaction(s, &sa, nullptr);
    }
    std::signal(SIGXFSZ, SIG_IGN);
    std::atexit(al_salir);
}

void al_terminar(void (*restaura)()) { restauracion = restaura; }

vigila_temporal::vigila_temporal(std::string ruta) : ruta_(std::move(ruta)) { temporal = ruta_.c_str(); }

vigila_temporal::~vigila_temporal() { temporal = nullptr; }

}  // namespace hc12
