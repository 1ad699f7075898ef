// Division de una linea de la fuente en etiqueta, mnemonica y operando.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace hc12 {

struct divisor_de_lineas;

// campo: el texto de un campo de una linea, ausente o no vacio y sin
// blancos. Solo el divisor de lineas los crea, y siempre dentro de un bufer
// con relleno tras la linea, asi que desde su principio pueden leerse
// LEGIBLES bytes aunque el campo sea mas corto o falte (uno ausente apunta a
// unos ceros propios): quien lo lee puede copiarlo o compararlo de una vez,
// en trozos de largo fijo, sin mirar su largo ni si esta. Vale hasta la
// siguiente lectura de la fuente.
class campo {
public:
    static constexpr std::size_t LEGIBLES = 16;

    constexpr campo() = default;  // ausente
    explicit operator bool() const { return largo_ != 0; }
    std::string_view operator*() const { return {datos_, largo_}; }
    // El texto como lo reciben las reglas del operando: ausente o su vista.
    operator std::optional<std::string_view>() const {
        return largo_ ? std::optional<std::string_view>(**this) : std::nullopt;
    }
    const char* data() const { return datos_; }
    std::size_t size() const { return largo_; }

private:
    friend struct divisor_de_lineas;
    constexpr campo(const char* d, std::size_t n) : datos_(d), largo_(n) {}
    static constexpr char ausente_[LEGIBLES] = {};
    const char* datos_ = ausente_;
    std::size_t largo_ = 0;
};

// Los tres campos de una linea.
struct campos {
    campo etiqueta, token, operando;
};

// divide_directa: los campos de la linea que empieza en p (de p a fin),
// dentro de un bufer cuyo byte fin (el que sigue al ultimo) es un LF
// centinela, asi que ninguna busqueda mira el limite; tras el centinela han
// de poder leerse RELLENO_DIVISION bytes mas (la division lee ventanas de 64
// bytes, tambien desde el centinela). La parte util de la linea llega hasta
// su primer ";", que corta tambien entre comillas; sus palabras las separan
// blancos y TAB. Una palabra sola es la mnemonica; de dos, si la segunda es
// una mnemonica, son etiqueta y mnemonica, y si no, mnemonica y operando; de
// la cuarta en adelante no cuentan. Deja en c los campos y devuelve el
// principio de la linea siguiente. Da nullptr, sin tocar c, si la linea
// sigue tras el bufer o si tiene antes de su ";" un CR que no es el de su CR
// LF (un CR suelto se descarta, y une lo que tiene a los lados): esas las
// copia el lector sin sus CR y las vuelve a dar a esta misma division.
inline constexpr std::size_t RELLENO_DIVISION = 64;
static_assert(RELLENO_DIVISION + 1 >= campo::LEGIBLES);
const char* divide_directa(const char* p, const char* fin, campos& c);

// es_fin_de_paso: si la linea que se acaba de tratar termina el paso (END).
bool es_fin_de_paso(const campos& c);

}  // namespace hc12
