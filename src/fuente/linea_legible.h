// Lineas de la fuente con relleno tras ellas: quien las divide clasifica
// ventanas de bytes de largo fijo, sin mirar en cada byte si la linea acabo.
#pragma once

#include <cassert>
#include <cstddef>
#include <string>
#include <string_view>

namespace hc12 {

// Una linea (sin su fin) tras cuyo ultimo byte pueden leerse RELLENO bytes
// mas, de valor cualquiera. Solo la crean quienes guardan las lineas con ese
// relleno detras: el lector por bloques y el almacen de lineas. Vale lo que
// el bufer de quien la dio.
class linea_legible {
public:
    static constexpr std::size_t RELLENO = 64;

    constexpr linea_legible() = default;  // vacia
    std::string_view texto() const { return texto_; }
    operator std::string_view() const { return texto_; }
    const char* data() const { return texto_.data(); }
    std::size_t size() const { return texto_.size(); }

private:
    friend class lector_bloques;
    friend class almacen_lineas;
    explicit constexpr linea_legible(std::string_view t) : texto_(t) {}
    static constexpr char vacia_[RELLENO] = {};
    std::string_view texto_{vacia_, 0};
};

// Lineas guardadas una tras otra en un solo bufer, con el relleno tras la
// ultima (que lo es tambien de todas las anteriores).
class almacen_lineas {
public:
    almacen_lineas() : datos_(linea_legible::RELLENO, '\0') {}
    // anade: guarda t tras las demas; devuelve donde empieza.
    std::size_t anade(std::string_view t) {
        const std::size_t inicio = size();
        datos_.resize(inicio);
        datos_.append(t);
        datos_.append(linea_legible::RELLENO, '\0');
        return inicio;
    }
    // linea: la guardada en inicio, de largo bytes. Vale hasta el siguiente anade.
    linea_legible linea(std::size_t inicio, std::size_t largo) const {
        assert(inicio + largo <= size());
        return linea_legible(std::string_view(datos_.data() + inicio, largo));
    }
    // size: los bytes guardados, sin el relleno.
    std::size_t size() const { return datos_.size() - linea_legible::RELLENO; }

private:
    std::string datos_;
};

}  // namespace hc12
