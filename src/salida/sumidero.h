// Destinos de texto: el listado, los mensajes y el archivo objeto escriben en
// uno de estos, sea un archivo, la consola o una cadena en memoria.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace hc12 {

struct sumidero {
    virtual ~sumidero() = default;
    // escribe: anade el texto; el fin de linea es "\n".
    virtual void escribe(std::string_view texto) = 0;
    // escribe_linea: anade una linea entera, terminada en su unico "\n".
    virtual void escribe_linea(std::string_view linea) { escribe(linea); }
    // escribe_mensaje: el mensaje de error, con su "\n", de la linea numero
    // linea de la fuente (contadas desde 1). El dialogo solo muestra el
    // mensaje; la linea de ordenes la antepone con el nombre del archivo.
    virtual void escribe_mensaje(std::int64_t linea, std::string_view mensaje) {
        (void)linea;
        escribe(mensaje);
    }
    // escribe_mensaje_adicional: el mensaje de una falta mas de una linea
    // que ya da otro (una etiqueta no valida en una linea con otro error, que
    // cuenta dos). El dialogo muestra un solo mensaje por linea y no lo
    // escribe; la linea de ordenes da una linea por cada error contado.
    virtual void escribe_mensaje_adicional(std::int64_t linea, std::string_view mensaje) {
        (void)linea;
        (void)mensaje;
    }
    // escribe_mensaje_en: lo mismo para una linea de otro archivo (uno
    // incluido, por la ruta con que se abrio; vacio: el principal).
    virtual void escribe_mensaje_en(std::string_view archivo, std::int64_t linea, std::string_view mensaje) {
        (void)archivo;
        escribe_mensaje(linea, mensaje);
    }
    // escribe_mensaje_con_razon: el de una falta que trae la razon del
    // sistema (un INCLUDE que no abre su archivo). Solo la linea de ordenes
    // la muestra, entre parentesis tras el mensaje; los demas la callan.
    virtual void escribe_mensaje_con_razon(std::string_view archivo, std::int64_t linea,
                                           std::string_view mensaje, std::string_view razon) {
        (void)razon;
        escribe_mensaje_en(archivo, linea, mensaje);
    }
    // reserva_linea: sitio en el bufer del propio destino para escribir alli
    // una linea de a lo sumo n bytes sin su fin, sin copiarla despues; nullptr
    // si el destino no lo da (entonces la linea va por escribe_linea).
    virtual char* reserva_linea(std::size_t) { return nullptr; }
    // cierra_linea: la linea reservada ocupa k bytes; el destino le pone su fin.
    virtual void cierra_linea(std::size_t) {}
    // bien: false desde que una escritura fallo.
    virtual bool bien() const { return true; }
};

// escribe_formateada: una linea de a lo sumo cota bytes sin su fin, que
// formatea(p) escribe desde p y devuelve lo que le sigue: de una vez en el
// bufer del destino si lo da (reserva_linea), y si no en respaldo, y de alli
// al destino. Es el unico camino de las lineas del listado y de los S1; con
// el tipo concreto de un destino final, la reserva y el cierre de cada linea
// son llamadas directas y en linea.
template <class Destino, class Formato>
void escribe_formateada(Destino& destino, std::size_t cota, std::string& respaldo, Formato formatea) {
    if (char* p = destino.reserva_linea(cota)) {
        destino.cierra_linea(static_cast<std::size_t>(formatea(p) - p));
        return;
    }
    respaldo.resize(cota + 1);
    const std::size_t n = static_cast<std::size_t>(formatea(respaldo.data()) - respaldo.data());
    respaldo.resize(n + 1);
    respaldo[n] = '\n';
    destino.escribe_linea(respaldo);
}

// Destino en memoria.
struct sumidero_cadena final : sumidero {
    void escribe(std::string_view t) override { texto.append(t); }
    // reserva_linea: una linea corta se escribe en un bufer propio y se anade
    // a texto al cerrarla: reservar su sitio en texto mismo lo llenaria antes
    // de ceros (resize), en cada linea. Una larga se escribe en texto.
    char* reserva_linea(std::size_t n) override {
        en_corta = n <= sizeof corta;
        if (en_corta) return corta;
        reservada = texto.size();
        texto.resize(reservada + n);
        return texto.data() + reservada;
    }
    void cierra_linea(std::size_t k) override {
        if (en_corta) texto.append(corta, k);
        else texto.resize(reservada + k);
        texto.push_back('\n');
    }
    std::string texto;
    std::size_t reservada = 0;  // donde empieza en texto la linea larga reservada
    bool en_corta = false;      // la linea reservada se escribe en corta
    char corta[256];
};

}  // namespace hc12
