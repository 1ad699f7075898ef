// Salida ordenada ante senales: la consola vuelve a su estado y no queda un
// archivo objeto temporal a medias. En POSIX con manejadores de senales
// (senales_posix.cpp); en Windows con un manejador de control de la consola
// para Ctrl-C, Ctrl-Break y el cierre de la ventana (senales_windows.cpp).
#pragma once

namespace hc12 {

// instala_senales: en POSIX, SIGINT, SIGTERM, SIGHUP y SIGQUIT restauran y
// terminan con la misma senal; SIGXFSZ se ignora para que un limite de tamano
// se vea como un fallo de escritura. En Windows, Ctrl-C, Ctrl-Break y el
// cierre de la ventana restauran y terminan con STATUS_CONTROL_C_EXIT.
void instala_senales();

// al_terminar: funcion (segura en un manejador de senal) que restaura la
// consola; corre tambien al salir del programa normalmente.
void al_terminar(void (*restaura)());

// registra_temporal: ruta del temporal que se borra si una senal corta la
// ejecucion; nullptr cuando ya no hay ninguno. La cadena debe seguir viva.
void registra_temporal(const char* ruta);

}  // namespace hc12
