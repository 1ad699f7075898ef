// Archivos de texto al modo DOS: al leer se descarta todo CR y el texto acaba
// en el primer Ctrl-Z; al escribir cada LF sale como CR LF. Los archivos que
// escribe el programa son asi iguales byte a byte en cualquier plataforma:
// esta parte es comun y del sistema solo usa lo de archivo_sistema.h.
#pragma once

#include <cstring>
#include <string>
#include <string_view>

#include "fuente/bufer.h"
#include "fuente/lector.h"
#include "plataforma/archivo_sistema.h"
#include "salida/sumidero.h"

namespace hc12 {

// Fuente leida de un archivo por bloques (la lectura DOS es la comun de
// lector_bloques; aqui solo se piden los bytes al sistema).
class lector_archivo final : public lector_bloques {
public:
    lector_archivo() = default;
    lector_archivo(const lector_archivo&) = delete;
    lector_archivo& operator=(const lector_archivo&) = delete;
    ~lector_archivo() override;

    descriptor fd = SIN_DESCRIPTOR;
    int causa = 0;  // error del sistema del primer fallo; 0 si no dio razon

private:
    std::ptrdiff_t lee(char* p, std::size_t n) override;
    bool vuelve() override;
};

// abre_fuente: abre para leer el archivo de ese nombre. Un nombre con un byte
// 0 no designa ningun archivo.
bool abre_fuente(const std::string& nombre, lector_archivo& f);

// Escritor DOS sobre un descriptor, con su propio bufer.
struct escritor_dos final : sumidero {
    escritor_dos() = default;
    escritor_dos(const escritor_dos&) = delete;
    escritor_dos& operator=(const escritor_dos&) = delete;
    ~escritor_dos() override;

    void escribe(std::string_view texto) override;
    void escribe_linea(std::string_view linea) override;
    // reserva_linea y cierra_linea van aqui, en linea: el paso 2 las llama en
    // cada linea del listado, y con el escritor a la vista (ejecuta_paso2_en)
    // el caso comun, la linea cabe en lo que queda del bufer, no llama a nada.
    char* reserva_linea(std::size_t n) override {
        if (n + 2 <= static_cast<std::size_t>(tope - libre)) return libre;
        return reserva_tras_vaciar(n);
    }
    void cierra_linea(std::size_t k) override {
        libre += k;
        std::memcpy(libre, "\r\n", 2);
        libre += 2;
    }
    bool bien() const override { return !error; }
    // vacia: escribe lo que guarda el bufer; false si algo se perdio.
    bool vacia();
    // cierra: vacia el bufer y cierra; false si algo de lo escrito se perdio.
    bool cierra();
    // reserva_tras_vaciar: reserva_linea cuando la linea no cabe en lo que
    // queda: vacia el bufer antes; nullptr si hubo un error o si la linea no
    // cabe ni en el bufer vacio.
    char* reserva_tras_vaciar(std::size_t n);
    // pon_error: fija error; tope lo sigue (tras un error no se reserva nada).
    void pon_error(bool e) {
        error = e;
        tope = e ? libre : bufer.data() + bufer.size();
    }
    // usado: bytes de bufer pendientes de escribir.
    std::size_t usado() const { return static_cast<std::size_t>(libre - bufer.data()); }

    descriptor fd = SIN_DESCRIPTOR;
    bufer_crudo bufer{1 << 16};
    char* libre = bufer.data();  // donde va el siguiente byte; antes, lo pendiente
    // Fin del sitio que reserva_linea da sin mas: el del bufer, o libre tras
    // un error (no cabe nada). error solo cambia por pon_error.
    char* tope = bufer.data() + bufer.size();
    bool error = false;
    int causa = 0;  // error del sistema del primer fallo; 0 si no dio razon
};

// crea_archivo: crea o vacia el archivo para escribir, salvo si es la fuente.
bool crea_archivo(const std::string& nombre, descriptor fuente, escritor_dos& w);

// Archivo objeto escrito en un temporal de su misma carpeta, que solo
// sustituye al de su nombre cuando esta completo y cerrado.
struct objeto_temporal {
    std::string destino;
    std::string temporal;
    escritor_dos w;
};

// crea_temporal: crea el temporal junto a destino; falla si destino es la fuente.
bool crea_temporal(const std::string& destino, descriptor fuente, objeto_temporal& o);

// confirma: cierra el temporal y lo renombra como destino; si algo falla lo
// borra y el destino queda como estaba.
bool confirma(objeto_temporal& o, descriptor fuente);

// descarta: cierra y borra el temporal.
void descarta(objeto_temporal& o);

}  // namespace hc12
