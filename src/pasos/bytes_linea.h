// Los bytes que ensambla una linea del lenguaje completo del CPU12, con una
// holgura tras el ultimo: quienes los escriben (el listado, el objeto) los
// leen en trozos de largo fijo, sin un salto por cada byte.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace hc12 {

// bytes_linea: una sucesion de bytes tras cuyo ultimo pueden leerse HOLGURA
// bytes mas, de valor cualquiera (lo que quedo de una linea anterior). Se
// reusa de una linea a otra: vaciarla no libera nada.
class bytes_linea {
public:
    static constexpr std::size_t HOLGURA = 8;

    std::size_t size() const { return n_; }
    bool empty() const { return n_ == 0; }
    const std::uint8_t* data() const { return v_.data(); }
    std::uint8_t operator[](std::size_t i) const { return v_[i]; }

    void clear() { n_ = 0; }
    void push_back(std::uint8_t x) {
        sitio(n_ + 1);
        v_[n_++] = x;
    }
    // anade: los bytes del texto, tras los que hay.
    void anade(std::string_view t) {
        sitio(n_ + t.size());
        if (!t.empty()) std::memcpy(v_.data() + n_, t.data(), t.size());
        n_ += t.size();
    }
    // pon_ocho: en lugar de los que hay, los n primeros (n de 0 a 8) de los
    // ocho bytes de b, el primero en su byte bajo, escritos los ocho de una
    // vez.
    void pon_ocho(std::uint64_t b, std::size_t n) {
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(v_.data(), &b, 8);
        } else {
            for (std::size_t i = 0; i < 8; ++i) v_[i] = static_cast<std::uint8_t>(b >> (8 * i));
        }
        n_ = n;
    }

private:
    // sitio: que quepan k bytes y la holgura tras ellos.
    void sitio(std::size_t k) {
        if (k + HOLGURA > v_.size()) v_.resize(2 * (k + HOLGURA));
    }
    std::vector<std::uint8_t> v_ = std::vector<std::uint8_t>(8 + HOLGURA);  // siempre caben los de pon_ocho
    std::size_t n_ = 0;
};

}  // namespace hc12
