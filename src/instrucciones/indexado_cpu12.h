// Codificacion de los operandos del CPU12 que no son un numero tal cual: el
// indexado (post-byte xb y sus bytes de extension), la pareja de registros
// de TFR, EXG y SEX, y el byte de las primitivas de bucle.
#pragma once

#include <array>
#include <cstdint>

#include "operandos/operando.h"

namespace hc12 {

// rr del post-byte: X 00, Y 01, SP 10, PC 11.
constexpr std::uint8_t bits_de_base(registro_cpu r) {
    switch (r) {
        case registro_cpu::Y: return 1;
        case registro_cpu::SP: return 2;
        case registro_cpu::PC: return 3;
        default: return 0;
    }
}

// tamano_indexado: los bytes (post-byte incluido) de la forma mas corta que
// contiene el desplazamiento: 5 bits (-16..15) en el post-byte, 9 bits
// (-256..255) con un byte mas, y si no 16 bits con dos. Los auto incrementos
// y decrementos, los desplazamientos de acumulador y [D,r] van en el
// post-byte solo; [e,r] lleva siempre 16 bits. En RELATIVO_PC desplazamiento
// es lo que se codifica (el destino menos la direccion siguiente).
constexpr int tamano_indexado(tipo_indexado tipo, std::int32_t desplazamiento) {
    switch (tipo) {
        case tipo_indexado::DESPLAZAMIENTO:
        case tipo_indexado::RELATIVO_PC:
            if (desplazamiento >= -16 && desplazamiento <= 15) return 1;
            if (desplazamiento >= -256 && desplazamiento <= 255) return 2;
            return 3;
        case tipo_indexado::INDIRECTO: return 3;
        default: return 1;
    }
}

// Los bytes de un operando indexado, en su orden: el post-byte y 0, 1 o 2
// de extension.
struct bytes_indexado {
    std::array<std::uint8_t, 3> byte{};
    std::uint8_t cuantos = 0;
};

// codifica_indexado: los bytes de ix con desplazamiento (el de ix ya
// calculado: en RELATIVO_PC el destino menos la direccion siguiente; en los
// auto, el n de 1..8) en tamano bytes. tamano es el de tamano_indexado o uno
// mayor (un desplazamiento de 5 bits puede ir en 9 o en 16); en las formas
// de tamano fijo no cuenta.
constexpr bytes_indexado codifica_indexado(const operando_indexado& ix, std::int32_t desplazamiento, int tamano) {
    const std::uint8_t rr = bits_de_base(ix.base);
    const std::uint32_t d = static_cast<std::uint32_t>(desplazamiento);
    const auto byte = [](std::uint32_t v) { return static_cast<std::uint8_t>(v & 0xFF); };
    const auto de_16 = [&](std::uint8_t xb) { return bytes_indexado{{xb, byte(d >> 8), byte(d)}, 3}; };
    switch (ix.tipo) {
        case tipo_indexado::DESPLAZAMIENTO:
        case tipo_indexado::RELATIVO_PC:
            // rr0nnnnn; 111rr00s y el byte bajo; 111rr010 y dos bytes.
            if (tamano <= 1) return {{byte(rr << 6 | (d & 0x1F)), 0, 0}, 1};
            if (tamano == 2) return {{byte(0xE0 | rr << 3 | (desplazamiento < 0 ? 1 : 0)), byte(d), 0}, 2};
            return de_16(byte(0xE2 | rr << 3));
        case tipo_indexado::PRE_INCREMENTO:
        case tipo_indexado::PRE_DECREMENTO:
        case tipo_indexado::POST_INCREMENTO:
        case tipo_indexado::POST_DECREMENTO: {
            // rr1pnnnn: p 0 antes, 1 despues; nnnn n-1 al sumar, 16-n al restar.
            const bool post = ix.tipo == tipo_indexado::POST_INCREMENTO || ix.tipo == tipo_indexado::POST_DECREMENTO;
            const bool resta = ix.tipo == tipo_indexado::PRE_DECREMENTO || ix.tipo == tipo_indexado::POST_DECREMENTO;
            const std::uint32_t nnnn = (resta ? 16 - d : d - 1) & 0x0F;
            return {{byte(rr << 6 | 0x20 | (post ? 0x10 : 0) | nnnn), 0, 0}, 1};
        }
        case tipo_indexado::ACUMULADOR: {
            // 111rr1aa: A 00, B 01, D 10.
            const std::uint8_t aa = ix.acumulador == registro_cpu::B ? 1 : ix.acumulador == registro_cpu::D ? 2 : 0;
            return {{byte(0xE4 | rr << 3 | aa), 0, 0}, 1};
        }
        case tipo_indexado::INDIRECTO: return de_16(byte(0xE3 | rr << 3));
        case tipo_indexado::INDIRECTO_D: return {{byte(0xE7 | rr << 3), 0, 0}, 1};
    }
    return {};
}

// TFR, EXG y SEX: B7 y el byte de la pareja, el origen en el nibble alto y el
// destino en el bajo (con los codigos de registro_cpu), y el bit 7 en EXG.
// SEX se codifica como TFR: la CPU extiende el signo cuando pasa de 8 bits a
// 16.
enum class transferencia : std::uint8_t { TFR, EXG, SEX };

constexpr std::array<std::uint8_t, 2> codifica_transferencia(transferencia t, registro_cpu origen,
                                                           registro_cpu destino) {
    const unsigned eb = (t == transferencia::EXG ? 0x80u : 0u) | (static_cast<unsigned>(origen) & 7u) << 4 |
                        (static_cast<unsigned>(destino) & 7u);
    return {0xB7, static_cast<std::uint8_t>(eb)};
}

// Primitivas de bucle: 04, el byte lb y el byte bajo del desplazamiento de 9
// bits, contado desde la direccion tras los tres bytes. lb: bits 7-5 la
// primitiva (su valor aqui), bit 4 el signo del desplazamiento, bits 2-0 el
// registro (A 0, B 1, D 4, X 5, Y 6, SP 7: los de registro_cpu).
enum class primitiva_bucle : std::uint8_t { DBEQ = 0, DBNE = 1, TBEQ = 2, TBNE = 3, IBEQ = 4, IBNE = 5 };

constexpr std::array<std::uint8_t, 3> codifica_bucle(primitiva_bucle p, registro_cpu r, std::int32_t desplazamiento) {
    const unsigned lb = static_cast<unsigned>(p) << 5 | (desplazamiento < 0 ? 0x10u : 0u) |
                        (static_cast<unsigned>(r) & 7u);
    return {0x04, static_cast<std::uint8_t>(lb),
            static_cast<std::uint8_t>(static_cast<std::uint32_t>(desplazamiento) & 0xFF)};
}

// Los ejemplos del juego de instrucciones, comprobados al compilar.
namespace ejemplos_indexado {

constexpr operando_indexado ix(tipo_indexado t, registro_cpu base, registro_cpu acc = registro_cpu::A) {
    operando_indexado o{};
    o.tipo = t;
    o.base = base;
    o.acumulador = acc;
    return o;
}

// codifica_minimo: los bytes en el tamano mas corto, como un numero
// (0x82, 0xE064, 0xE203E8) para compararlos de una vez.
constexpr std::uint32_t codifica_minimo(tipo_indexado t, registro_cpu base, std::int32_t d,
                                        registro_cpu acc = registro_cpu::A) {
    const bytes_indexado b = codifica_indexado(ix(t, base, acc), d, tamano_indexado(t, d));
    std::uint32_t v = 0;
    for (int k = 0; k < b.cuantos; ++k) v = v << 8 | b.byte[static_cast<std::size_t>(k)];
    return v;
}

using enum tipo_indexado;
using R = registro_cpu;
static_assert(codifica_minimo(DESPLAZAMIENTO, R::SP, 2) == 0x82);
static_assert(codifica_minimo(DESPLAZAMIENTO, R::X, -16) == 0x10);
static_assert(codifica_minimo(DESPLAZAMIENTO, R::Y, 15) == 0x4F);
static_assert(codifica_minimo(POST_INCREMENTO, R::X, 1) == 0x30);
static_assert(codifica_minimo(PRE_DECREMENTO, R::SP, 8) == 0xA8);
static_assert(codifica_minimo(POST_DECREMENTO, R::Y, 1) == 0x7F);
static_assert(codifica_minimo(PRE_INCREMENTO, R::SP, 3) == 0xA2);
static_assert(codifica_minimo(DESPLAZAMIENTO, R::X, 100) == 0xE064);
static_assert(codifica_minimo(DESPLAZAMIENTO, R::X, -256) == 0xE100);
static_assert(codifica_minimo(DESPLAZAMIENTO, R::X, -17) == 0xE1EF);
static_assert(codifica_minimo(DESPLAZAMIENTO, R::Y, 255) == 0xE8FF);
static_assert(codifica_minimo(DESPLAZAMIENTO, R::X, 1000) == 0xE203E8);
static_assert(codifica_minimo(DESPLAZAMIENTO, R::PC, 1000) == 0xFA03E8);
static_assert(codifica_minimo(DESPLAZAMIENTO, R::Y, 256) == 0xEA0100);
static_assert(codifica_minimo(INDIRECTO, R::X, 100) == 0xE30064);
static_assert(codifica_minimo(INDIRECTO, R::X, -1) == 0xE3FFFF);
static_assert(codifica_minimo(ACUMULADOR, R::X, 0, R::A) == 0xE4);
static_assert(codifica_minimo(ACUMULADOR, R::SP, 0, R::B) == 0xF5);
static_assert(codifica_minimo(ACUMULADOR, R::Y, 0, R::D) == 0xEE);
static_assert(codifica_minimo(ACUMULADOR, R::PC, 0, R::D) == 0xFE);
static_assert(codifica_minimo(INDIRECTO_D, R::X, 0) == 0xE7);

static_assert(codifica_transferencia(transferencia::TFR, R::A, R::B) == std::array<std::uint8_t, 2>{0xB7, 0x01});
static_assert(codifica_transferencia(transferencia::TFR, R::CCR, R::A) == std::array<std::uint8_t, 2>{0xB7, 0x20});
static_assert(codifica_transferencia(transferencia::EXG, R::D, R::X) == std::array<std::uint8_t, 2>{0xB7, 0xC5});
static_assert(codifica_transferencia(transferencia::EXG, R::A, R::D) == std::array<std::uint8_t, 2>{0xB7, 0x84});
static_assert(codifica_transferencia(transferencia::SEX, R::A, R::D) == std::array<std::uint8_t, 2>{0xB7, 0x04});

// DBNE A,L con L 27 bytes antes de la direccion siguiente; IBNE SP,* salta
// al principio de sus tres bytes.
static_assert(codifica_bucle(primitiva_bucle::DBNE, R::A, -27) == std::array<std::uint8_t, 3>{0x04, 0x30, 0xE5});
static_assert(codifica_bucle(primitiva_bucle::IBNE, R::SP, -3) == std::array<std::uint8_t, 3>{0x04, 0xB7, 0xFD});

}  // namespace ejemplos_indexado

}  // namespace hc12
