// Ctrl-C, Ctrl-Break y el cierre de la ventana en Windows: un manejador de
// control de la consola deja la consola como estaba, borra el objeto
// temporal y termina el programa con el estado de un Ctrl-C de Windows
// (STATUS_CONTROL_C_EXIT), el mismo para todos los eventos. (El manejador por
// omision de Wine terminaria con 0, como un exito.)
#include "plataforma/senales.h"

#include <atomic>
#include <cstdlib>
#include <string>
#include <utility>

#include "plataforma/texto_windows.h"

namespace hc12 {
namespace {

// El manejador corre en otro hilo: lo que lee se publica con atomicos.
std::atomic<void (*)()> restauracion{nullptr};
std::atomic<const wchar_t*> temporal{nullptr};
std::wstring nombre_temporal;

BOOL WINAPI manejador(DWORD) {
    if (void (*r)() = restauracion.load()) r();
    // El temporal se abrio compartido para borrar: se borra aunque este abierto.
    if (const wchar_t* t = temporal.exchange(nullptr)) DeleteFileW(t);
    ExitProcess(STATUS_CONTROL_C_EXIT);
}

extern "C" void al_salir() {
    if (void (*r)() = restauracion.load()) r();
}

}  // namespace

void instala_senales() {
    SetConsoleCtrlHandler(manejador, TRUE);
    std::atexit(al_salir);
}

void al_terminar(void (*restaura)()) { restauracion = restaura; }

vigila_temporal::vigila_temporal(std::string ruta) : ruta_(std::move(ruta)) {
    temporal = nullptr;
    if (utf16_de(ruta_, nombre_temporal)) temporal = nombre_temporal.c_str();
}

vigila_temporal::~vigila_temporal() { temporal = nullptr; }

}  // namespace hc12
