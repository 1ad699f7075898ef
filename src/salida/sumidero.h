// Destinos de texto: el listado, los mensajes y el archivo objeto escriben en
// uno de estos, sea un archivo, la consola o una cadena en memoria.
#pragma once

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
    // bien: false desde que una escritura fallo.
    virtual bool bien() const { return true; }
};

// Destino en memoria.
struct sumidero_cadena final : sumidero {
    void escribe(std::string_view t) override { texto.append(t); }
    std::string texto;
};

}  // namespace hc12
