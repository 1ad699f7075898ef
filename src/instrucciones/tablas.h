// Vocabulario del CPU12: las 200 mnemonicas con sus codigos de operacion por
// columna de direccionamiento, las ocho directivas y los grupos de
// instrucciones que ambos pasos consultan. Todo es constante de compilacion.
#pragma once

#include <array>
#include <optional>
#include <concepts>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace hc12 {

// Columnas de modo de direccionamiento de cod_maq, en el orden en que los
// pasos las prueban.
enum columna : int {
    COL_INM = 0,  // inmediato
    COL_DIR = 1,  // directo (direccion de 8 bits)
    COL_EXT = 2,  // extendido (direccion de 16 bits)
    COL_IDX = 3,  // indexado
    COL_INH = 4,  // inherente (sin operando)
    COL_REL = 5,  // relativo (desplazamiento de salto)
};
inline constexpr int NUM_COLUMNAS = 6;

// Marca de modo no permitido: el patron de 16 bits FFFF (-1). Toda otra celda
// es un codigo de operacion, tambien las de 0x8000 en adelante.
inline constexpr std::uint16_t NO_PERMITIDO = 0xFFFF;

// Directivas. Los pasos trabajan con este codigo, nunca con la posicion en la
// tabla de directivas; NO_ES_DIRECTIVA es la respuesta de es_directiva a un
// nombre que no lo es.
enum class directiva : std::uint8_t {
    NO_ES_DIRECTIVA,
    DIR_TITLE,
    DIR_ORG,
    DIR_EQU,
    DIR_DS_B,
    DIR_DS_W,
    DIR_DC_B,
    DIR_DC_W,
    DIR_END,
};
using enum directiva;

// Grupos de instrucciones, como bits: cada fila de la tabla dice los suyos.
enum grupo : unsigned {
    SIN_GRUPO = 0,
    GRUPO_INM16 = 1u << 0,           // inmediato siempre de 16 bits
    GRUPO_INM_IMPLICITO = 1u << 1,   // celda COL_INM completa, sin operando
    GRUPO_SOLO_EXTENDIDO = 1u << 2,  // sin modo directo: 8 bits se ensamblan extendidos
    GRUPO_IDX_IMPLICITO = 1u << 3,   // celda COL_IDX completa, sin operando
    GRUPO_INH2 = 1u << 4,            // inherentes con codigo de dos bytes
    GRUPO_RAMA_LARGA = 1u << 5,      // saltos relativos largos (LBCC .. LBVS)
    GRUPO_BUCLE = 1u << 6,           // primitivas de bucle: su post-byte no se puede escribir
};

struct fila_instruccion {
    std::string_view mnemonico;
    std::array<std::uint16_t, NUM_COLUMNAS> celda;
    unsigned grupos;  // union de los grupos de la mnemonica
};

namespace detalle {
inline constexpr std::uint16_t NP = NO_PERMITIDO;

// Una fila por mnemonica, en orden ASCII ascendente: el indice de la fila es
// la identidad de la instruccion en todo el ensamblador.
//  mnemonica     INM     DIR     EXT     IDX     INH     REL   grupos
inline constexpr std::array<fila_instruccion, 200> filas = {{
    {"ABA",  {    NP,     NP,     NP,     NP, 0x1806,     NP}, GRUPO_INH2},             // 0
    {"ABX",  {    NP,     NP,     NP, 0x1AE5,     NP,     NP}, GRUPO_IDX_IMPLICITO},    // 1
    {"ABY",  {    NP,     NP,     NP, 0x19ED,     NP,     NP}, GRUPO_IDX_IMPLICITO},    // 2
    {"ADCA", {  0x89,   0x99,   0xB9,   0xA9,     NP,     NP}, SIN_GRUPO},              // 3
    {"ADCB", {  0xC9,   0xD9,   0xF9,   0xE9,     NP,     NP}, SIN_GRUPO},              // 4
    {"ADDA", {  0x8B,   0x9B,   0xBB,   0xAB,     NP,     NP}, SIN_GRUPO},              // 5
    {"ADDB", {  0xCB,   0xDB,   0xFB,   0xEB,     NP,     NP}, SIN_GRUPO},              // 6
    {"ADDD", {  0xC3,   0xD3,   0xF3,   0xE3,     NP,     NP}, GRUPO_INM16},            // 7
    {"ANDA", {  0x84,   0x94,   0xB4,   0xA4,     NP,     NP}, SIN_GRUPO},              // 8
    {"ANDB", {  0xC4,   0xD4,   0xF4,   0xE4,     NP,     NP}, SIN_GRUPO},              // 9
    {"ANDCC",{  0x10,     NP,     NP,     NP,     NP,     NP}, SIN_GRUPO},              // 10
    {"ASL",  {    NP,     NP,   0x78,   0x68,     NP,     NP}, GRUPO_SOLO_EXTENDIDO},   // 11
    {"ASLA", {    NP,     NP,     NP,     NP,   0x48,     NP}, SIN_GRUPO},              // 12
    {"ASLB", {    NP,     NP,     NP,     NP,   0x58,     NP}, SIN_GRUPO},              // 13
    {"ASLD", {    NP,     NP,     NP,     NP,   0x59,     NP}, SIN_GRUPO},              // 14
    {"ASR",  {    NP,     NP,   0x77,   0x67,     NP,     NP}, GRUPO_SOLO_EXTENDIDO},   // 15
    {"ASRA", {    NP,     NP,     NP,     NP,   0x47,     NP}, SIN_GRUPO},              // 16
    {"ASRB", {    NP,     NP,     NP,     NP,   0x57,     NP}, SIN_GRUPO},              // 17
    {"BCC",  {    NP,     NP,     NP,     NP,     NP,   0x24}, SIN_GRUPO},              // 18
    {"BCLR", {    NP,   0x4D,   0x1D,   0x0D,     NP,     NP}, SIN_GRUPO},              // 19
    {"BCS",  {    NP,     NP,     NP,     NP,     NP,   0x25}, SIN_GRUPO},              // 20
    {"BEQ",  {    NP,     NP,     NP,     NP,     NP,   0x27}, SIN_GRUPO},              // 21
    {"BGE",  {    NP,     NP,     NP,     NP,     NP,   0x2C}, SIN_GRUPO},              // 22
    {"BGND", {    NP,     NP,     NP,     NP,   0x00,     NP}, SIN_GRUPO},              // 23
    {"BGT",  {    NP,     NP,     NP,     NP,     NP,   0x2E}, SIN_GRUPO},              // 24
    {"BHI",  {    NP,     NP,     NP,     NP,     NP,   0x22}, SIN_GRUPO},              // 25
    {"BHS",  {    NP,     NP,     NP,     NP,     NP,   0x24}, SIN_GRUPO},              // 26
    {"BITA", {  0x85,   0x95,   0xB5,   0xA5,     NP,     NP}, SIN_GRUPO},              // 27
    {"BITB", {  0xC5,   0xD5,   0xF5,   0xE5,     NP,     NP}, SIN_GRUPO},              // 28
    {"BLE",  {    NP,     NP,     NP,     NP,     NP,   0x2F}, SIN_GRUPO},              // 29
    {"BLO",  {    NP,     NP,     NP,     NP,     NP,   0x25}, SIN_GRUPO},              // 30
    {"BLS",  {    NP,     NP,     NP,     NP,     NP,   0x23}, SIN_GRUPO},              // 31
    {"BLT",  {    NP,     NP,     NP,     NP,     NP,   0x2D}, SIN_GRUPO},              // 32
    {"BMI",  {    NP,     NP,     NP,     NP,     NP,   0x2B}, SIN_GRUPO},              // 33
    {"BNE",  {    NP,     NP,     NP,     NP,     NP,   0x26}, SIN_GRUPO},              // 34
    {"BPL",  {    NP,     NP,     NP,     NP,     NP,   0x2A}, SIN_GRUPO},              // 35
    {"BRA",  {    NP,     NP,     NP,     NP,     NP,   0x20}, SIN_GRUPO},              // 36
    {"BRCLR",{    NP,   0x4F,   0x1F,   0x0F,     NP,     NP}, SIN_GRUPO},              // 37
    {"BRN",  {    NP,     NP,     NP,     NP,     NP,   0x21}, SIN_GRUPO},              // 38
    {"BRSET",{    NP,   0x4E,   0x1E,   0x0E,     NP,     NP}, SIN_GRUPO},              // 39
    {"BSET", {    NP,   0x4C,   0x1C,   0x0C,     NP,     NP}, SIN_GRUPO},              // 40
    {"BSR",  {    NP,     NP,     NP,     NP,     NP,   0x07}, SIN_GRUPO},              // 41
    {"BVC",  {    NP,     NP,     NP,     NP,     NP,   0x28}, SIN_GRUPO},              // 42
    {"BVS",  {    NP,     NP,     NP,     NP,     NP,   0x29}, SIN_GRUPO},              // 43
    {"CALL", {    NP,     NP,   0x4A,   0x4B,     NP,     NP}, GRUPO_SOLO_EXTENDIDO},   // 44
    {"CBA",  {    NP,     NP,     NP,     NP, 0x1817,     NP}, GRUPO_INH2},             // 45
    {"CLC",  {0x10FE,     NP,     NP,     NP,     NP,     NP}, GRUPO_INM_IMPLICITO},    // 46
    {"CLI",  {0x10EF,     NP,     NP,     NP,     NP,     NP}, GRUPO_INM_IMPLICITO},    // 47
    {"CLR",  {    NP,     NP,   0x79,   0x69,     NP,     NP}, GRUPO_SOLO_EXTENDIDO},   // 48
    {"CLRA", {    NP,     NP,     NP,     NP,   0x87,     NP}, SIN_GRUPO},              // 49
    {"CLRB", {    NP,     NP,     NP,     NP,   0xC7,     NP}, SIN_GRUPO},              // 50
    {"CLV",  {0x10FD,     NP,     NP,     NP,     NP,     NP}, GRUPO_INM_IMPLICITO},    // 51
    {"CMPA", {  0x81,   0x91,   0xB1,   0xA1,     NP,     NP}, SIN_GRUPO},              // 52
    {"CMPB", {  0xC1,   0xD1,   0xF1,   0xE1,     NP,     NP}, SIN_GRUPO},              // 53
    {"COM",  {    NP,     NP,   0x71,   0x61,     NP,     NP}, GRUPO_SOLO_EXTENDIDO},   // 54
    {"COMA", {    NP,     NP,     NP,     NP,   0x41,     NP}, SIN_GRUPO},              // 55
    {"COMB", {    NP,     NP,     NP,     NP,   0x51,     NP}, SIN_GRUPO},              // 56
    {"CPD",  {  0x8C,   0x9C,   0xBC,   0xAC,     NP,     NP}, GRUPO_INM16},            // 57
    {"CPS",  {  0x8F,   0x9F,   0xBF,   0xAF,     NP,     NP}, GRUPO_INM16},            // 58
    {"CPX",  {  0x8E,   0x9E,   0xBE,   0xAE,     NP,     NP}, GRUPO_INM16},            // 59
    {"CPY",  {  0x8D,   0x9D,   0xBD,   0xAD,     NP,     NP}, GRUPO_INM16},            // 60
    {"DAA",  {    NP,     NP,     NP,     NP, 0x1807,     NP}, GRUPO_INH2},             // 61
    {"DBEQ", {    NP,     NP,     NP,     NP,     NP,   0x04}, GRUPO_BUCLE},            // 62
    {"DBNE", {    NP,     NP,     NP,     NP,     NP,   0x04}, GRUPO_BUCLE},            // 63
    {"DEC",  {    NP,     NP,   0x73,   0x63,     NP,     NP}, GRUPO_SOLO_EXTENDIDO},   // 64
    {"DECA", {    NP,     NP,     NP,     NP,   0x43,     NP}, SIN_GRUPO},              // 65
    {"DECB", {    NP,     NP,     NP,     NP,   0x53,     NP}, SIN_GRUPO},              // 66
    {"DES",  {    NP,     NP,     NP, 0x1B9F,     NP,     NP}, GRUPO_IDX_IMPLICITO},    // 67
    {"DEX",  {    NP,     NP,     NP,     NP,   0x09,     NP}, SIN_GRUPO},              // 68
    {"DEY",  {    NP,     NP,     NP,     NP,   0x03,     NP}, SIN_GRUPO},              // 69
    {"EDIV", {    NP,     NP,     NP,     NP,   0x11,     NP}, SIN_GRUPO},              // 70
    {"EDIVS",{    NP,     NP,     NP,     NP, 0x1814,     NP}, GRUPO_INH2},             // 71
    {"EMAXD",{    NP,     NP,     NP, 0x181A,     NP,     NP}, SIN_GRUPO},              // 72
    {"EMAXM",{    NP,     NP,     NP, 0x181E,     NP,     NP}, SIN_GRUPO},              // 73
    {"EMIND",{    NP,     NP,     NP, 0x181B,     NP,     NP}, SIN_GRUPO},              // 74
    {"EMINM",{    NP,     NP,     NP, 0x181F,     NP,     NP}, SIN_GRUPO},              // 75
    {"EMUL", {    NP,     NP,     NP,     NP,   0x13,     NP}, SIN_GRUPO},              // 76
    {"EMULS",{    NP,     NP,     NP,     NP, 0x1813,     NP}, GRUPO_INH2},             // 77
    {"EORA", {  0x88,   0x98,   0xB8,   0xA8,     NP,     NP}, SIN_GRUPO},              // 78
    {"EORB", {  0xC8,   0xD8,   0xF8,   0xE8,     NP,     NP}, SIN_GRUPO},              // 79
    {"ETBL", {    NP,     NP,     NP, 0x183F,     NP,     NP}, SIN_GRUPO},              // 80
    {"EXG",  {    NP,     NP,     NP,     NP,   0xB7,     NP}, SIN_GRUPO},              // 81
    {"FDIV", {    NP,     NP,     NP,     NP, 0x1811,     NP}, GRUPO_INH2},             // 82
    {"IBEQ", {    NP,     NP,     NP,     NP,     NP,   0x04}, GRUPO_BUCLE},            // 83
    {"IBNE", {    NP,     NP,     NP,     NP,     NP,   0x04}, GRUPO_BUCLE},            // 84
    {"IDIV", {    NP,     NP,     NP,     NP, 0x1810,     NP}, GRUPO_INH2},             // 85
    {"IDIVS",{    NP,     NP,     NP,     NP, 0x1815,     NP}, GRUPO_INH2},             // 86
    {"INC",  {    NP,     NP,   0x72,   0x62,     NP,     NP}, GRUPO_SOLO_EXTENDIDO},   // 87
    {"INCA", {    NP,     NP,     NP,     NP,   0x42,     NP}, SIN_GRUPO},              // 88
    {"INCB", {    NP,     NP,     NP,     NP,   0x52,     NP}, SIN_GRUPO},              // 89
    {"INS",  {    NP,     NP,     NP, 0x1B81,     NP,     NP}, GRUPO_IDX_IMPLICITO},    // 90
    {"INX",  {    NP,     NP,     NP,     NP,   0x08,     NP}, SIN_GRUPO},              // 91
    {"INY",  {    NP,     NP,     NP,     NP,   0x02,     NP}, SIN_GRUPO},              // 92
    {"JMP",  {    NP,     NP,   0x06,   0x05,     NP,     NP}, GRUPO_SOLO_EXTENDIDO},   // 93
    {"JSR",  {    NP,   0x17,   0x16,   0x15,     NP,     NP}, SIN_GRUPO},              // 94
    {"LBCC", {    NP,     NP,     NP,     NP,     NP, 0x1824}, GRUPO_RAMA_LARGA},       // 95
    {"LBCS", {    NP,     NP,     NP,     NP,     NP, 0x1825}, GRUPO_RAMA_LARGA},       // 96
    {"LBEQ", {    NP,     NP,     NP,     NP,     NP, 0x1827}, GRUPO_RAMA_LARGA},       // 97
    {"LBGE", {    NP,     NP,     NP,     NP,     NP, 0x182C}, GRUPO_RAMA_LARGA},       // 98
    {"LBGT", {    NP,     NP,     NP,     NP,     NP, 0x182E}, GRUPO_RAMA_LARGA},       // 99
    {"LBHI", {    NP,     NP,     NP,     NP,     NP, 0x1822}, GRUPO_RAMA_LARGA},       // 100
    {"LBHS", {    NP,     NP,     NP,     NP,     NP, 0x1824}, GRUPO_RAMA_LARGA},       // 101
    {"LBLE", {    NP,     NP,     NP,     NP,     NP, 0x182F}, GRUPO_RAMA_LARGA},       // 102
    {"LBLO", {    NP,     NP,     NP,     NP,     NP, 0x1825}, GRUPO_RAMA_LARGA},       // 103
    {"LBLS", {    NP,     NP,     NP,     NP,     NP, 0x1823}, GRUPO_RAMA_LARGA},       // 104
    {"LBLT", {    NP,     NP,     NP,     NP,     NP, 0x182D}, GRUPO_RAMA_LARGA},       // 105
    {"LBMI", {    NP,     NP,     NP,     NP,     NP, 0x182B}, GRUPO_RAMA_LARGA},       // 106
    {"LBNE", {    NP,     NP,     NP,     NP,     NP, 0x1826}, GRUPO_RAMA_LARGA},       // 107
    {"LBPL", {    NP,     NP,     NP,     NP,     NP, 0x182A}, GRUPO_RAMA_LARGA},       // 108
    {"LBRA", {    NP,     NP,     NP,     NP,     NP, 0x1820}, GRUPO_RAMA_LARGA},       // 109
    {"LBRN", {    NP,     NP,     NP,     NP,     NP, 0x1821}, GRUPO_RAMA_LARGA},       // 110
    {"LBVC", {    NP,     NP,     NP,     NP,     NP, 0x1828}, GRUPO_RAMA_LARGA},       // 111
    {"LBVS", {    NP,     NP,     NP,     NP,     NP, 0x1829}, GRUPO_RAMA_LARGA},       // 112
    {"LDAA", {  0x86,   0x96,   0xB6,   0xA6,     NP,     NP}, SIN_GRUPO},              // 113
    {"LDAB", {  0xC6,   0xD6,   0xF6,   0xE6,     NP,     NP}, SIN_GRUPO},              // 114
    {"LDD",  {  0xCC,   0xDC,   0xFC,   0xEC,     NP,     NP}, GRUPO_INM16},            // 115
    {"LDS",  {  0xCF,   0xDF,   0xFF,   0xEF,     NP,     NP}, GRUPO_INM16},            // 116
    {"LDX",  {  0xCE,   0xDE,   0xFE,   0xEE,     NP,     NP}, GRUPO_INM16},            // 117
    {"LDY",  {  0xCD,   0xDD,   0xFD,   0xED,     NP,     NP}, GRUPO_INM16},            // 118
    {"LEAS", {    NP,     NP,     NP,   0x1B,     NP,     NP}, SIN_GRUPO},              // 119
    {"LEAX", {    NP,     NP,     NP,   0x1A,     NP,     NP}, SIN_GRUPO},              // 120
    {"LEAY", {    NP,     NP,     NP,   0x19,     NP,     NP}, SIN_GRUPO},              // 121
    {"LSL",  {    NP,     NP,   0x78,   0x68,     NP,     NP}, GRUPO_SOLO_EXTENDIDO},   // 122
    {"LSLA", {    NP,     NP,     NP,     NP,   0x48,     NP}, SIN_GRUPO},              // 123
    {"LSLB", {    NP,     NP,     NP,     NP,   0x58,     NP}, SIN_GRUPO},              // 124
    {"LSLD", {    NP,     NP,     NP,     NP,   0x59,     NP}, SIN_GRUPO},              // 125
    {"LSR",  {    NP,     NP,   0x74,   0x64,     NP,     NP}, GRUPO_SOLO_EXTENDIDO},   // 126
    {"LSRA", {    NP,     NP,     NP,     NP,   0x44,     NP}, SIN_GRUPO},              // 127
    {"LSRB", {    NP,     NP,     NP,     NP,   0x54,     NP}, SIN_GRUPO},              // 128
    {"LSRD", {    NP,     NP,     NP,     NP,   0x49,     NP}, SIN_GRUPO},              // 129
    {"MAXA", {    NP,     NP,     NP, 0x1818,     NP,     NP}, SIN_GRUPO},              // 130
    {"MAXM", {    NP,     NP,     NP, 0x181C,     NP,     NP}, SIN_GRUPO},              // 131
    {"MINA", {    NP,     NP,     NP, 0x1819,     NP,     NP}, SIN_GRUPO},              // 132
    {"MINM", {    NP,     NP,     NP, 0x181D,     NP,     NP}, SIN_GRUPO},              // 133
    {"MUL",  {    NP,     NP,     NP,     NP,   0x12,     NP}, SIN_GRUPO},              // 134
    {"NEG",  {    NP,     NP,   0x70,   0x60,     NP,     NP}, GRUPO_SOLO_EXTENDIDO},   // 135
    {"NEGA", {    NP,     NP,     NP,     NP,   0x40,     NP}, SIN_GRUPO},              // 136
    {"NEGB", {    NP,     NP,     NP,     NP,   0x50,     NP}, SIN_GRUPO},              // 137
    {"NOP",  {    NP,     NP,     NP,     NP,   0xA7,     NP}, SIN_GRUPO},              // 138
    {"ORAA", {  0x8A,   0x9A,   0xBA,   0xAA,     NP,     NP}, SIN_GRUPO},              // 139
    {"ORAB", {  0xCA,   0xDA,   0xFA,   0xEA,     NP,     NP}, SIN_GRUPO},              // 140
    {"ORCC", {  0x14,     NP,     NP,     NP,     NP,     NP}, SIN_GRUPO},              // 141
    {"PSHA", {    NP,     NP,     NP,     NP,   0x36,     NP}, SIN_GRUPO},              // 142
    {"PSHB", {    NP,     NP,     NP,     NP,   0x37,     NP}, SIN_GRUPO},              // 143
    {"PSHC", {    NP,     NP,     NP,     NP,   0x39,     NP}, SIN_GRUPO},              // 144
    {"PSHD", {    NP,     NP,     NP,     NP,   0x3B,     NP}, SIN_GRUPO},              // 145
    {"PSHX", {    NP,     NP,     NP,     NP,   0x34,     NP}, SIN_GRUPO},              // 146
    {"PSHY", {    NP,     NP,     NP,     NP,   0x35,     NP}, SIN_GRUPO},              // 147
    {"PULA", {    NP,     NP,     NP,     NP,   0x32,     NP}, SIN_GRUPO},              // 148
    {"PULB", {    NP,     NP,     NP,     NP,   0x33,     NP}, SIN_GRUPO},              // 149
    {"PULC", {    NP,     NP,     NP,     NP,   0x38,     NP}, SIN_GRUPO},              // 150
    {"PULD", {    NP,     NP,     NP,     NP,   0x3A,     NP}, SIN_GRUPO},              // 151
    {"PULX", {    NP,     NP,     NP,     NP,   0x30,     NP}, SIN_GRUPO},              // 152
    {"PULY", {    NP,     NP,     NP,     NP,   0x31,     NP}, SIN_GRUPO},              // 153
    {"ROL",  {    NP,     NP,   0x75,   0x65,     NP,     NP}, GRUPO_SOLO_EXTENDIDO},   // 154
    {"ROLA", {    NP,     NP,     NP,     NP,   0x45,     NP}, SIN_GRUPO},              // 155
    {"ROLB", {    NP,     NP,     NP,     NP,   0x55,     NP}, SIN_GRUPO},              // 156
    {"ROR",  {    NP,     NP,   0x76,   0x66,     NP,     NP}, GRUPO_SOLO_EXTENDIDO},   // 157
    {"RORA", {    NP,     NP,     NP,     NP,   0x46,     NP}, SIN_GRUPO},              // 158
    {"RORB", {    NP,     NP,     NP,     NP,   0x56,     NP}, SIN_GRUPO},              // 159
    {"RTC",  {    NP,     NP,     NP,     NP,   0x0A,     NP}, SIN_GRUPO},              // 160
    {"RTI",  {    NP,     NP,     NP,     NP,   0x0B,     NP}, SIN_GRUPO},              // 161
    {"RTS",  {    NP,     NP,     NP,     NP,   0x3D,     NP}, SIN_GRUPO},              // 162
    {"SBA",  {    NP,     NP,     NP,     NP, 0x1816,     NP}, GRUPO_INH2},             // 163
    {"SBCA", {  0x82,   0x92,   0xB2,   0xA2,     NP,     NP}, SIN_GRUPO},              // 164
    {"SBCB", {  0xC2,   0xD2,   0xF2,   0xE2,     NP,     NP}, SIN_GRUPO},              // 165
    {"SEC",  {0x1401,     NP,     NP,     NP,     NP,     NP}, GRUPO_INM_IMPLICITO},    // 166
    {"SEI",  {0x1410,     NP,     NP,     NP,     NP,     NP}, GRUPO_INM_IMPLICITO},    // 167
    {"SEV",  {0x1402,     NP,     NP,     NP,     NP,     NP}, GRUPO_INM_IMPLICITO},    // 168
    {"SEX",  {    NP,     NP,     NP,     NP,   0xB7,     NP}, SIN_GRUPO},              // 169
    {"STAA", {    NP,   0x5A,   0x7A,   0x6A,     NP,     NP}, SIN_GRUPO},              // 170
    {"STAB", {    NP,   0x5B,   0x7B,   0x6B,     NP,     NP}, SIN_GRUPO},              // 171
    {"STD",  {    NP,   0x5C,   0x7C,   0x6C,     NP,     NP}, SIN_GRUPO},              // 172
    {"STOP", {    NP,     NP,     NP,     NP, 0x183E,     NP}, GRUPO_INH2},             // 173
    {"STS",  {    NP,   0x5F,   0x7F,   0x6F,     NP,     NP}, SIN_GRUPO},              // 174
    {"STX",  {    NP,   0x5E,   0x7E,   0x6E,     NP,     NP}, SIN_GRUPO},              // 175
    {"STY",  {    NP,   0x5D,   0x7D,   0x6D,     NP,     NP}, SIN_GRUPO},              // 176
    {"SUBA", {  0x80,   0x90,   0xB0,   0xA0,     NP,     NP}, SIN_GRUPO},              // 177
    {"SUBB", {  0xC0,   0xD0,   0xF0,   0xE0,     NP,     NP}, SIN_GRUPO},              // 178
    {"SUBD", {  0x83,   0x93,   0xB3,   0xA3,     NP,     NP}, GRUPO_INM16},            // 179
    {"SWI",  {    NP,     NP,     NP,     NP,   0x3F,     NP}, SIN_GRUPO},              // 180
    {"TAB",  {    NP,     NP,     NP,     NP, 0x180E,     NP}, GRUPO_INH2},             // 181
    {"TAP",  {    NP,     NP,     NP,     NP, 0xB702,     NP}, GRUPO_INH2},             // 182
    {"TBA",  {    NP,     NP,     NP,     NP, 0x180F,     NP}, GRUPO_INH2},             // 183
    {"TBEQ", {    NP,     NP,     NP,     NP,     NP,   0x04}, GRUPO_BUCLE},            // 184
    {"TBL",  {    NP,     NP,     NP, 0x183D,     NP,     NP}, SIN_GRUPO},              // 185
    {"TBNE", {    NP,     NP,     NP,     NP,     NP,   0x04}, GRUPO_BUCLE},            // 186
    {"TFR",  {    NP,     NP,     NP,     NP,   0xB7,     NP}, SIN_GRUPO},              // 187
    {"TPA",  {    NP,     NP,     NP,     NP, 0xB720,     NP}, GRUPO_INH2},             // 188
    {"TRAP", {    NP,     NP,     NP,     NP,   0x18,     NP}, SIN_GRUPO},              // 189
    {"TST",  {    NP,     NP,   0xF7,   0xE7,     NP,     NP}, GRUPO_SOLO_EXTENDIDO},   // 190
    {"TSTA", {    NP,     NP,     NP,     NP,   0x97,     NP}, SIN_GRUPO},              // 191
    {"TSTB", {    NP,     NP,     NP,     NP,   0xD7,     NP}, SIN_GRUPO},              // 192
    {"TSX",  {    NP,     NP,     NP,     NP, 0xB775,     NP}, GRUPO_INH2},             // 193
    {"TSY",  {    NP,     NP,     NP,     NP, 0xB776,     NP}, GRUPO_INH2},             // 194
    {"TXS",  {    NP,     NP,     NP,     NP, 0xB757,     NP}, GRUPO_INH2},             // 195
    {"TYS",  {    NP,     NP,     NP,     NP, 0xB767,     NP}, GRUPO_INH2},             // 196
    {"WAI",  {    NP,     NP,     NP,     NP,   0x3E,     NP}, SIN_GRUPO},              // 197
    {"XGDX", {    NP,     NP,     NP,     NP, 0xB7C5,     NP}, GRUPO_INH2},             // 198
    {"XGDY", {    NP,     NP,     NP,     NP, 0xB7C6,     NP}, GRUPO_INH2},             // 199
}};
}  // namespace detalle

inline constexpr int NUM_INSTRUCCIONES = 200;

// tabins: las mnemonicas por indice.
inline constexpr std::array<std::string_view, NUM_INSTRUCCIONES> tabins = [] {
    std::array<std::string_view, NUM_INSTRUCCIONES> t{};
    for (int i = 0; i < NUM_INSTRUCCIONES; ++i) t[i] = detalle::filas[i].mnemonico;
    return t;
}();

// cod_maq: las seis celdas de cada indice, leidas como cod_maq[indice][columna].
inline constexpr std::array<std::array<std::uint16_t, NUM_COLUMNAS>, NUM_INSTRUCCIONES> cod_maq = [] {
    std::array<std::array<std::uint16_t, NUM_COLUMNAS>, NUM_INSTRUCCIONES> t{};
    for (int i = 0; i < NUM_INSTRUCCIONES; ++i) t[i] = detalle::filas[i].celda;
    return t;
}();

struct fila_directiva {
    std::string_view nombre;
    directiva codigo;
};

// Las ocho directivas en el orden de su tabla: las formas de palabra van antes
// que las de byte (DS.W antes que DS.B, DC.W antes que DC.B). El orden es el
// de siempre y se conserva a proposito, aunque ninguna busqueda dependa de el:
// es_directiva compara nombres enteros. Los casos dorados ok_huecos (las
// cuatro formas aceptadas) y err_directivas (rechazadas) fijan que cada nombre
// da su propia directiva, sea cual sea su puesto.
inline constexpr std::array<fila_directiva, 8> directivas = {{
    {"TITLE", DIR_TITLE},
    {"ORG", DIR_ORG},
    {"EQU", DIR_EQU},
    {"DS.W", DIR_DS_W},
    {"DS.B", DIR_DS_B},
    {"DC.W", DIR_DC_W},
    {"DC.B", DIR_DC_B},
    {"END", DIR_END},
}};

namespace detalle {
// clave: un texto de hasta cinco caracteres empaquetado en un entero con su
// longitud: textos distintos dan claves distintas (tambien con un byte 0
// dentro), y el orden de las claves es el orden ASCII de los textos.
constexpr std::uint64_t clave(std::string_view t) {
    // Sin saltos que dependan del largo: cada uno de los cinco bytes lee un
    // caracter que existe (el ultimo si el texto es mas corto) y lo anula
    // fuera del texto, el primero en el byte mas alto. Un salto por largo
    // fallaba la prediccion en casi cada linea, pues las mnemonicas de tres y
    // de cuatro letras se alternan.
    const std::size_t n = t.size() < 5 ? t.size() : 5;
    if (n == 0) return 0;
    std::uint64_t k = 0;
    for (std::size_t i = 0; i < 5; ++i) {
        const std::uint64_t c = static_cast<unsigned char>(t[i < n ? i : n - 1]);
        k = (k << 8) | (i < n ? c : 0);
    }
    return (k << 8) | t.size();
}

inline constexpr std::array<std::uint64_t, NUM_INSTRUCCIONES> claves = [] {
    std::array<std::uint64_t, NUM_INSTRUCCIONES> c{};
    for (int i = 0; i < NUM_INSTRUCCIONES; ++i) c[i] = clave(tabins[i]);
    return c;
}();

// Tabla de dispersion de las claves (direccionamiento abierto, sondeo lineal).
// Cada casilla lleva la clave en sus 48 bits bajos y el indice de tabins en
// los 16 altos, asi que una sola lectura dice si la mnemonica esta alli y
// cual es; una casilla vacia vale 0, que no es la clave de ningun texto no
// vacio (su byte bajo es el largo). Con 1024 casillas para 200 claves casi
// todas quedan en su primera casilla.
inline constexpr std::size_t CASILLAS = 1024;
inline constexpr std::uint64_t BITS_CLAVE = (std::uint64_t{1} << 48) - 1;
constexpr std::size_t casilla(std::uint64_t k) { return (k * 0x9E3779B97F4A7C15ull) >> 54; }
inline constexpr std::array<std::uint64_t, CASILLAS> dispersion = [] {
    std::array<std::uint64_t, CASILLAS> t{};
    for (int i = 0; i < NUM_INSTRUCCIONES; ++i) {
        std::size_t c = casilla(claves[i]);
        while (t[c] != 0) c = (c + 1) % CASILLAS;
        t[c] = static_cast<std::uint64_t>(i) << 48 | claves[i];
    }
    return t;
}();

// mascara_texto: los bits de la clave que ocupan los n caracteres de un
// texto de largo n (1 a 5), sin el byte del largo.
inline constexpr std::array<std::uint64_t, 6> mascara_texto = [] {
    std::array<std::uint64_t, 6> m{};
    for (std::size_t n = 1; n <= 5; ++n) m[n] = BITS_CLAVE & ~((std::uint64_t{1} << (48 - 8 * n)) - 1);
    return m;
}();
static_assert(mascara_texto[1] == 0xFF0000000000 && mascara_texto[5] == 0xFFFFFFFFFF00);
}  // namespace detalle

// texto_buscado: el texto que recibe es_token y cuantos bytes pueden leerse
// desde su principio. Un texto cualquiera da solo los suyos; un tipo que
// garantiza una holgura tras su principio (su T::LEGIBLES, como el campo de
// una linea) da la suya, y es_token lee entonces su clave de una vez.
struct texto_buscado {
    template <class T>
        requires std::convertible_to<const T&, std::string_view>
    constexpr texto_buscado(const T& t) : texto(t), legibles(texto.size()) {}
    template <class T>
        requires(T::LEGIBLES >= 8)
    constexpr texto_buscado(const T& t) : texto(t.data(), t.size()), legibles(T::LEGIBLES) {}
    std::string_view texto;
    std::size_t legibles;
};

namespace detalle {
// clave_de_ocho: clave(t) de un texto de 1 a 5 bytes tras cuyo principio
// pueden leerse 8, de una sola lectura con los bytes tras el texto anulados
// por una mascara, en lugar de cinco lecturas de un byte: en cada linea se
// pregunta por una o dos palabras, y las cinco lecturas eran la mitad del
// tiempo de la busqueda. El primer caracter queda en el byte 5 y el quinto en
// el 1, como en clave; el byte 0 lleva el largo.
inline std::uint64_t clave_de_ocho(std::string_view t) {
    std::uint64_t ocho;
    std::memcpy(&ocho, t.data(), sizeof ocho);
    if constexpr (std::endian::native == std::endian::little) ocho = __builtin_bswap64(ocho);
    return ((ocho >> 16) & mascara_texto[t.size()]) | t.size();
}
}  // namespace detalle

// es_token: indice 0..199 de la mnemonica igual al texto, o -1. Comparacion
// exacta y sensible a mayusculas, por la clave empaquetada del texto. La
// primera casilla se lee antes del bucle: en ella esta casi toda mnemonica, y
// la busqueda queda en una lectura y una comparacion.
constexpr int es_token(texto_buscado t) {
    const std::string_view cadena = t.texto;
    const std::size_t n = cadena.size();
    // Toda mnemonica tiene de 1 a 5 caracteres y empieza por una mayuscula.
    if (n - 1 >= 5 || static_cast<unsigned char>(cadena[0] - 'A') > 'Z' - 'A') return -1;
    // Como sentencia: en el inicializador de una constante entera,
    // is_constant_evaluated se evaluaria primero como constante.
    std::uint64_t k;
    if (!std::is_constant_evaluated() && t.legibles >= 8) k = detalle::clave_de_ocho(cadena);
    else k = detalle::clave(cadena);
    std::size_t c = detalle::casilla(k);
    std::uint64_t x = detalle::dispersion[c];
    while ((x & detalle::BITS_CLAVE) != k) {
        if (x == 0) return -1;
        c = (c + 1) % detalle::CASILLAS;
        x = detalle::dispersion[c];
    }
    return static_cast<int>(x >> 48);
}

// es_directiva: codigo de la directiva de nombre igual a cadena, o
// NO_ES_DIRECTIVA.
namespace detalle {
inline constexpr std::array<std::uint64_t, 8> claves_directivas = [] {
    std::array<std::uint64_t, 8> c{};
    for (std::size_t i = 0; i < directivas.size(); ++i) c[i] = clave(directivas[i].nombre);
    return c;
}();
}  // namespace detalle

constexpr directiva es_directiva(std::string_view cadena) {
    if (cadena.empty() || cadena.size() > 5) return NO_ES_DIRECTIVA;
    const std::uint64_t k = detalle::clave(cadena);
    for (std::size_t i = 0; i < directivas.size(); ++i)
        if (detalle::claves_directivas[i] == k) return directivas[i].codigo;
    return NO_ES_DIRECTIVA;
}

namespace detalle {
inline constexpr std::array<unsigned, NUM_INSTRUCCIONES> grupos = [] {
    std::array<unsigned, NUM_INSTRUCCIONES> g{};
    for (int i = 0; i < NUM_INSTRUCCIONES; ++i) g[i] = filas[i].grupos;
    return g;
}();
}  // namespace detalle

// es_del_grupo: si la instruccion de indice dado pertenece al grupo.
constexpr bool es_del_grupo(int indice, grupo g) {
    return (detalle::grupos[indice] & g) != 0;
}

// celda_usable: si la mnemonica admite el modo de la columna.
constexpr bool celda_usable(int indice, int col) {
    return cod_maq[indice][col] != NO_PERMITIDO;
}

// La identidad de una mnemonica de la tabla: su fila. Los pasos la llevan
// en lugar de un entero con -1 para "ninguna" (eso es un optional vacio).
struct id_instruccion {
    std::uint8_t fila = 0;
    friend constexpr bool operator==(id_instruccion, id_instruccion) = default;
};
static_assert(NUM_INSTRUCCIONES <= 256);

// busca_instruccion: la identidad de la mnemonica del texto, o ninguna: la
// misma busqueda que es_token, con su resultado tipado.
constexpr std::optional<id_instruccion> busca_instruccion(texto_buscado t) {
    const int i = es_token(t);
    if (i < 0) return std::nullopt;
    return id_instruccion{static_cast<std::uint8_t>(i)};
}

// Un codigo de operacion con su largo: uno o dos bytes, el alto primero.
struct codigo_operacion {
    std::uint16_t valor = 0;
    std::uint8_t bytes = 1;
};

// codigo_de_celda: el codigo de una celda de cod_maq, o ninguno si el modo
// no esta permitido (NO_PERMITIDO). Los de dos bytes son los de valor mayor
// que FF: ningun codigo de dos bytes del CPU12 empieza por 00.
constexpr std::optional<codigo_operacion> codigo_de_celda(std::uint16_t celda) {
    if (celda == NO_PERMITIDO) return std::nullopt;
    return codigo_operacion{celda, static_cast<std::uint8_t>(celda > 0xFF ? 2 : 1)};
}

// codigo_de: el codigo de la columna de la instruccion, o ninguno.
constexpr std::optional<codigo_operacion> codigo_de(id_instruccion id, int col) {
    return codigo_de_celda(cod_maq[id.fila][static_cast<std::size_t>(col)]);
}

static_assert(codigo_de(*busca_instruccion("LDAA"), COL_INM)->valor == 0x86);
static_assert(codigo_de(*busca_instruccion("LBRA"), COL_REL)->bytes == 2 && !codigo_de(*busca_instruccion("LDAA"), COL_INH));
static_assert(!busca_instruccion("ldaa") && busca_instruccion("BGND")->fila == 23);

}  // namespace hc12
