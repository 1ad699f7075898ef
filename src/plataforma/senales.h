// Salida ordenada ante senales: la consola vuelve a su estado y no queda un
// archivo objeto temporal a medias. En POSIX con manejadores de senales
// (senales_posix.cpp); en Windows con un manejador de control de la consola
// para Ctrl-C, Ctrl-Break y el cierre de la ventana (senales_windows.cpp).
#pragma once

#include <string>

namespace hc12 {

// instala_senales: en POSIX, SIGINT, SIGTERM, SIGHUP y SIGQUIT restauran y
// terminan con la misma senal; SIGXFSZ se ignora para que un limite de tamano
// se vea como un fallo de escritura. En Windows, Ctrl-C, Ctrl-Break y el
// cierre de la ventana restauran y terminan con STATUS_CONTROL_C_EXIT.
void instala_senales();

// al_terminar: funcion (segura en un manejador de senal) que restaura la
// consola; corre tambien al salir del programa normalmente.
void al_terminar(void (*restaura)());

// vigila_temporal: mientras vive, una senal que corte la ejecucion borra el
// temporal de esa ruta. Hay a lo sumo uno a la vez (el del objeto en curso);
// el manejador de la senal lo lee de donde lo deja el constructor.
class vigila_temporal {
public:
    explicit vigila_temporal(std::string ruta);
    ~vigila_temporal();
    vigila_temporal(const vigila_temporal&) = delete;
    vigila_temporal& operator=(const vigila_temporal&) = delete;

private:
    std::string ruta_;
};

}  // namespace hc12
