// Bufer de bytes de tamano fijo que no se llena de ceros al crearse: los de
// la lectura y de la escritura (64 KiB cada uno) solo se tocan segun se usan,
// y una fuente corta no paga el borrado de todos ellos al arrancar.
#pragma once

#include <cstddef>
#include <memory>

namespace hc12 {

class bufer_crudo {
public:
    explicit bufer_crudo(std::size_t n) : datos_(new char[n]), tamano_(n) {}
    char* data() { return datos_.get(); }
    const char* data() const { return datos_.get(); }
    std::size_t size() const { return tamano_; }
    char& operator[](std::size_t i) { return datos_[i]; }

private:
    std::unique_ptr<char[]> datos_;  // sin valor hasta que se escriben
    std::size_t tamano_;
};

}  // namespace hc12
