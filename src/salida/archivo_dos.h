// Archivos de texto que escribe el programa, al modo DOS: cada LF sale como
// CR LF, asi que son iguales byte a byte en cualquier plataforma. Esta parte
// es comun y del sistema solo usa lo de archivo_sistema.h.
#pragma once

#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "fuente/bufer.h"
#include "plataforma/archivo_sistema.h"
#include "plataforma/senales.h"
#include "salida/sumidero.h"

namespace hc12 {

// Escritor DOS sobre un descriptor, con su propio bufer. Sin un descriptor
// abierto (al crearse, o si abre fallo) esta en error y no escribe nada; el
// error solo cambia con el, y tras uno no se reserva sitio.
class escritor_dos final : public sumidero {
public:
    escritor_dos() = default;
    escritor_dos(const escritor_dos&) = delete;
    escritor_dos& operator=(const escritor_dos&) = delete;
    ~escritor_dos() override;

    // abre: escribe en adelante en fd, que toma (lo cierra cierra); con
    // SIN_DESCRIPTOR (el sistema no lo dio) queda en error con su causa.
    bool abre(descriptor fd);

    void escribe(std::string_view texto) override;
    void escribe_linea(std::string_view linea) override;
    // reserva_linea y cierra_linea van aqui, en linea: el paso 2 las llama en
    // cada linea del listado, y con el escritor a la vista (salidas_paso2) el
    // caso comun, la linea cabe en lo que queda del bufer, no llama a nada.
    char* reserva_linea(std::size_t n) override {
        if (n + 2 <= static_cast<std::size_t>(tope_ - libre_)) return libre_;
        return reserva_tras_vaciar(n);
    }
    // El fin se escribe por un puntero propio: una escritura por char*
    // podria tocar libre_, que si no se volveria a leer y escribir.
    void cierra_linea(std::size_t k) override {
        char* fin = libre_ + k;
        std::memcpy(fin, "\r\n", 2);
        libre_ = fin + 2;
    }
    bool bien() const override { return !error_; }
    // vacia: escribe lo que guarda el bufer; false si algo se perdio.
    bool vacia();
    // cierra: vacia el bufer y cierra; false si algo de lo escrito se perdio.
    bool cierra();
    // anota_fallo: la causa del sistema de un fallo del archivo que no fue
    // una escritura (al sustituir el temporal), si es el primero.
    void anota_fallo() { anota_error(causa_); }
    // causa: error del sistema del primer fallo; 0 si no dio razon.
    int causa() const { return causa_; }
    bool abierto() const { return fd_ != SIN_DESCRIPTOR; }

private:
    // reserva_tras_vaciar: reserva_linea cuando la linea no cabe en lo que
    // queda: vacia el bufer antes; nullptr si hubo un error o si la linea no
    // cabe ni en el bufer vacio.
    char* reserva_tras_vaciar(std::size_t n);
    // pon_error: fija error_; tope_ lo sigue (tras un error no se reserva nada).
    void pon_error(bool e) {
        error_ = e;
        tope_ = e ? libre_ : bufer_.data() + bufer_.size();
    }
    // usado: bytes de bufer_ pendientes de escribir.
    std::size_t usado() const { return static_cast<std::size_t>(libre_ - bufer_.data()); }

    descriptor fd_ = SIN_DESCRIPTOR;
    bufer_crudo bufer_{1 << 16};
    char* libre_ = bufer_.data();  // donde va el siguiente byte; antes, lo pendiente
    // Fin del sitio que reserva_linea da sin mas: el del bufer, o libre_ tras
    // un error (no cabe nada).
    char* tope_ = libre_;
    bool error_ = true;
    int causa_ = 0;
};

// crea_archivo: crea o vacia el archivo para escribir, salvo si es la fuente.
bool crea_archivo(const std::string& nombre, descriptor fuente, escritor_dos& w);

// Archivo objeto escrito en un temporal de su misma carpeta, que solo
// sustituye al de su nombre cuando esta completo y cerrado. Mientras existe el
// temporal, una senal que corte el programa lo borra (vigilancia).
struct objeto_temporal {
    std::string destino;
    std::string temporal;
    escritor_dos w;
    std::optional<vigila_temporal> vigilancia;
};

// crea_temporal: crea el temporal junto a destino; falla si destino es la
// fuente. Sin temporal el escritor queda en error y no escribe nada.
bool crea_temporal(const std::string& destino, descriptor fuente, objeto_temporal& o);

// confirma: cierra el temporal y lo renombra como destino; si algo falla lo
// borra y el destino queda como estaba.
bool confirma(objeto_temporal& o, descriptor fuente);

// descarta: cierra y borra el temporal.
void descarta(objeto_temporal& o);

}  // namespace hc12
