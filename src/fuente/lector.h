// Fuentes de lineas: de donde leen los pasos, sea un archivo o la memoria.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <cstring>

#include "fuente/bufer.h"
#include "fuente/linea.h"
#include "fuente/linea_legible.h"

namespace hc12 {

// Una fuente de lineas de texto DOS, leida de principio a fin.
struct lector_lineas {
    virtual ~lector_lineas() = default;
    // siguiente_campos: los campos de la siguiente linea (divide_directa);
    // false si no queda. Valen hasta la siguiente llamada.
    virtual bool siguiente_campos(campos& c) = 0;
    // rebobina: vuelve a la primera linea; false si la fuente no lo permite.
    virtual bool rebobina() = 0;
    // fallo: si una lectura fallo (la fuente no se pudo leer entera).
    virtual bool fallo() const { return false; }
};

// El texto DOS de una fuente llega hasta su primer byte 26 (Ctrl-Z), si lo
// tiene; dentro de el se descarta todo CR. Una marca de orden de bytes de
// UTF-8 (EF BB BF) justo al principio, que ponen muchos editores de Windows,
// no es parte de la primera linea. Los lectores de archivo y de memoria son
// el mismo lector por bloques, asi que ambos dan exactamente las mismas
// lineas.

// Bytes que pide cada lectura de un lector por bloques.
inline constexpr std::size_t TAMANO_BLOQUE = 1 << 16;

// Lectura al modo DOS por bloques, comun a la fuente en un archivo y en
// memoria: cada bloque se recorta en un Ctrl-Z y lleva tras su ultimo byte un
// LF centinela. Una linea entera dentro del bloque y sin CR antes de su ";"
// (salvo el de su CR LF) se divide en campos alli mismo, sin copia; las que
// cruzan de un bloque a otro o tienen CR sueltos se copian sin sus CR a un
// bufer con su propio centinela y relleno, y se dividen igual (el camino
// lento). Quien derive da la lectura de bytes y el rebobinado.
class lector_bloques : public lector_lineas {
public:
    // tamano_bloque de al menos 3 bytes, los de la marca de orden.
    explicit lector_bloques(std::size_t tamano_bloque = TAMANO_BLOQUE);
    // siguiente: deja en linea la siguiente linea sin su LF ni sus CR, con
    // su relleno detras; false si no queda. Vale hasta la siguiente llamada.
    bool siguiente(linea_legible& linea);
    bool siguiente_campos(campos& c) final;
    bool rebobina() final;
    bool fallo() const final { return error_; }

protected:
    // lee: hasta n bytes de la fuente; cuantos leyo, 0 al final o -1 con error.
    virtual std::ptrdiff_t lee(char* p, std::size_t n) = 0;
    // vuelve: la siguiente lectura empieza por el primer byte; false si no puede.
    virtual bool vuelve() = 0;

private:
    bool rellena();
    // campos_por_el_camino_lento: siguiente_campos tras rellenar el bloque,
    // o de la linea copiada por siguiente a copia_, tras la que se ponen su
    // LF, un centinela y el relleno de la division.
    bool campos_por_el_camino_lento(campos& c);
    // pon_centinela: el LF tras el ultimo byte y ceros en el relleno, que la
    // division lee y el bloque no llena.
    void pon_centinela() {
        bloque_[fin_] = '\n';
        std::memset(bloque_.data() + fin_ + 1, 0, RELLENO_DIVISION);
    }

    bufer_crudo bloque_;             // los bytes leidos, el centinela y el relleno de divide_directa
    std::size_t ini_ = 0, fin_ = 0;  // bytes del bloque aun sin leer
    bool agotado_ = false;           // no hay mas bytes que leer (final o Ctrl-Z)
    bool al_principio_ = true;       // el proximo bloque es el primero de la fuente
    bool error_ = false;
    std::string copia_;  // la linea cuando no se puede dar sin copiarla, y su relleno
};

// Fuente en memoria: el texto entero de un archivo DOS, leido por bloques
// como un archivo (las pruebas y el fuzzer eligen bloques pequenos para que
// las lineas crucen sus limites).
class lector_memoria final : public lector_bloques {
public:
    explicit lector_memoria(std::string_view t, std::size_t tamano_bloque = TAMANO_BLOQUE)
        : lector_bloques(tamano_bloque), texto_(t) {}

private:
    std::ptrdiff_t lee(char* p, std::size_t n) override;
    bool vuelve() override {
        pos_ = 0;
        return true;
    }

    std::string_view texto_;
    std::size_t pos_ = 0;
};

}  // namespace hc12
