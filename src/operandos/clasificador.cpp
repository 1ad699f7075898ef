#include "operandos/clasificador.h"

#include <array>
#include <string>

#include "instrucciones/tablas.h"
#include "operandos/literales.h"

namespace hc12 {
namespace {

// Copia privada del operando en mayusculas: en la pila si es corto, como
// casi siempre, y en el monticulo si no.
class copia_mayusculas {
public:
    explicit copia_mayusculas(std::string_view texto) {
        char* p = corto;
        if (texto.size() > sizeof corto) {
            largo.resize(texto.size());
            p = largo.data();
        }
        for (std::size_t i = 0; i < texto.size(); ++i) {
            const char c = texto[i];
            p[i] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
        }
        vista = std::string_view(p, texto.size());
    }
    copia_mayusculas(const copia_mayusculas&) = delete;
    copia_mayusculas& operator=(const copia_mayusculas&) = delete;
    std::string_view vista;

private:
    char corto[64];
    std::string largo;
};

// registro_indice: 1 (X) o 2 (Y) cuando el texto tras la primera coma es
// exactamente X o Y, y -1 para cualquier otro sufijo (,SP ,PC ,X+ ,-X ,B, una
// coma sola o dos comas): son formas del CPU12 que este lenguaje no sabe
// codificar, y tomarlas por otra cosa daria un codigo maquina distinto. La
// regla es a proposito; la fija el caso dorado err_formas_rechazadas.
int registro_indice(std::string_view sufijo) {
    if (sufijo == "X") return 1;
    if (sufijo == "Y") return 2;
    return -1;
}

// modo_literal: modo de un literal segun su valor, "#" y el registro indice.
constexpr modo_operando modo_literal(std::int32_t v, bool inm, int idx) {
    // El desplazamiento indexado es de 0..255: uno mayor no es extendido.
    if (idx != 0 && (v < 0 || v > 255)) return OPERANDO_INVALIDO;
    if (v >= 0 && v <= 255) {
        if (inm) return INMEDIATO_8;
        if (idx == 1) return INDEXADO_X;
        if (idx == 2) return INDEXADO_Y;
        return DIRECTO;
    }
    if (v >= 256 && v <= 65535) return inm ? INMEDIATO_16 : EXTENDIDO;
    return OPERANDO_INVALIDO;
}

// modo_nombre: modo de una referencia a etiqueta.
constexpr modo_operando modo_nombre(bool inm, int idx) {
    if (idx == 1) return REF_ETIQUETA_X;
    if (idx == 2) return REF_ETIQUETA_Y;
    return inm ? REF_ETIQUETA_INM : REF_ETIQUETA;
}

// Valor de cada byte como cifra hexadecimal (en mayuscula o minuscula), o 16
// si no es una cifra.
constexpr std::array<std::uint8_t, 256> valor_cifra = [] {
    std::array<std::uint8_t, 256> t{};
    for (auto& x : t) x = 16;
    for (int c = 0; c < 10; ++c) t['0' + c] = static_cast<std::uint8_t>(c);
    for (int c = 0; c < 6; ++c) t['A' + c] = t['a' + c] = static_cast<std::uint8_t>(10 + c);
    return t;
}();

// Forma que empieza por cada byte (tras el "#", si lo hay) entre las menos
// frecuentes: la de un literal octal o binario, la de un caracter entre
// comillas, la de un nombre en mayusculas, u otra (la decide el camino
// general). Las dos frecuentes, "$" y una cifra decimal, se prueban antes.
enum class inicio : std::uint8_t { otra, octal, binaria, caracter, nombre };
constexpr std::array<inicio, 256> inicio_de = [] {
    std::array<inicio, 256> t{};
    t['@'] = inicio::octal;
    t['%'] = inicio::binaria;
    t['"'] = inicio::caracter;
    for (int c = 'A'; c <= 'Z'; ++c) t[c] = inicio::nombre;
    return t;
}();

// Bytes que siguen a la primera letra de un nombre en mayusculas.
constexpr std::array<bool, 256> sigue_nombre = [] {
    std::array<bool, 256> t{};
    for (int c = '0'; c <= '9'; ++c) t[c] = true;
    for (int c = 'A'; c <= 'Z'; ++c) t[c] = true;
    t['_'] = true;
    return t;
}();
static_assert(sigue_nombre['_'] && !sigue_nombre['a'] && !sigue_nombre[',']);

// Acompanante del valor: nada, "#" delante, o ",X" o ",Y" detras (nunca
// "#" y sufijo juntos en una forma corriente). Indexa las tablas de modos.
enum acompanante : unsigned { SOLO = 0, CON_ALMOHADILLA = 1, CON_X = 2, CON_Y = 3 };

// Modo de un literal de 0..255 y de uno de 256..65535 segun su acompanante,
// y modo de un nombre: lo que dan modo_literal y modo_nombre.
constexpr std::array<modo_operando, 4> modo_8 = {DIRECTO, INMEDIATO_8, INDEXADO_X, INDEXADO_Y};
constexpr std::array<modo_operando, 4> modo_16 = {EXTENDIDO, INMEDIATO_16, OPERANDO_INVALIDO,
                                                  OPERANDO_INVALIDO};
constexpr std::array<modo_operando, 4> modo_de_nombre = {REF_ETIQUETA, REF_ETIQUETA_INM,
                                                         REF_ETIQUETA_X, REF_ETIQUETA_Y};
constexpr bool tablas_como_las_funciones() {
    constexpr bool inm[] = {false, true, false, false};
    constexpr int idx[] = {0, 0, 1, 2};
    for (unsigned a = 0; a < 4; ++a) {
        if (modo_8[a] != modo_literal(255, inm[a], idx[a]) || modo_8[a] != modo_literal(0, inm[a], idx[a]))
            return false;
        if (modo_16[a] != modo_literal(256, inm[a], idx[a]) ||
            modo_16[a] != modo_literal(65535, inm[a], idx[a]))
            return false;
        if (modo_de_nombre[a] != modo_nombre(inm[a], idx[a])) return false;
    }
    return true;
}
static_assert(tablas_como_las_funciones());

// Valor de cada byte como cifra hexadecimal o decimal, en 64 bits, o MARCA
// si no lo es. La marca queda por encima de los 32 bits del valor de unas
// cifras que caben, y los pasos siguientes (desplazar, multiplicar por 10,
// sumar) la suben sin perderla: un valor de 32 bits o menos dice que todas
// eran cifras, sin mirar cada una.
inline constexpr std::uint64_t MARCA = std::uint64_t{1} << 33;
constexpr std::array<std::uint64_t, 256> cifra_hexadecimal = [] {
    std::array<std::uint64_t, 256> t{};
    for (int c = 0; c < 256; ++c) t[c] = valor_cifra[c] < 16 ? valor_cifra[c] : MARCA;
    return t;
}();
constexpr std::array<std::uint64_t, 256> cifra_decimal = [] {
    std::array<std::uint64_t, 256> t{};
    for (auto& x : t) x = MARCA;
    for (int c = 0; c < 10; ++c) t['0' + c] = static_cast<std::uint64_t>(c);
    return t;
}();
// Lo peor: nueve bytes que no son cifras, cada marca multiplicada por 10
// tantas veces como cifras la siguen; no da la vuelta a los 64 bits.
static_assert(MARCA * 111111111u / 111111111u == MARCA && (MARCA << 28) >> 28 == MARCA);
static_assert(cifra_hexadecimal['f'] == 15 && cifra_hexadecimal['G'] == MARCA &&
              cifra_decimal['9'] == 9 && cifra_decimal['A'] == MARCA);

// cifras_hexadecimales: valor de 1 a 8 cifras hexadecimales; falso si hay
// otro numero de cifras (las largas, con ceros delante, las lee el camino
// general) o si alguna no lo es. Tras la marca quedan a lo sumo siete
// desplazamientos de 4: llega al bit 61, no se pierde.
bool cifras_hexadecimales(const char* p, std::size_t m, std::uint32_t& v) {
    if (m - 1 >= 8) return false;
    std::uint64_t x = 0;
    for (std::size_t k = 0; k < m; ++k) x = x << 4 | cifra_hexadecimal[static_cast<unsigned char>(p[k])];
    v = static_cast<std::uint32_t>(x);
    return x >> 32 == 0;
}

// cifras_decimales: lo mismo en base 10, hasta nueve cifras (999999999 cabe
// en 32 bits; la marca por 10^8 no pasa de 2^61).
bool cifras_decimales(const char* p, std::size_t m, std::uint32_t& v) {
    if (m > 9) return false;
    std::uint64_t x = 0;
    for (std::size_t k = 0; k < m; ++k) x = x * 10 + cifra_decimal[static_cast<unsigned char>(p[k])];
    v = static_cast<std::uint32_t>(x);
    return x >> 32 == 0;
}

// cifras_potencia: valor de m cifras de la base 2^BITS. Falso si no hay
// cifras, si hay mas de MAXIMO (las que caben sin mirar el desborde; las
// largas, con ceros delante, las lee el camino general) o si alguna no es
// de la base. Sin salto por cifra: el O de sus valores dice al final si
// todas lo eran.
template <unsigned BITS, std::size_t MAXIMO>
bool cifras_potencia(const char* p, std::size_t m, std::uint32_t& v) {
    static_assert(BITS * MAXIMO <= 32);
    if (m - 1 >= MAXIMO) return false;
    std::uint32_t x = 0;
    unsigned todas = 0;
    for (std::size_t k = 0; k < m; ++k) {
        const unsigned d = valor_cifra[static_cast<unsigned char>(p[k])];
        todas |= d;
        x = x << BITS | d;
    }
    v = x;
    return todas >> BITS == 0;
}

// forma_corriente: las formas de casi todos los operandos, de una pasada y
// sin copia: un literal ("$", "@" o "%" y sus cifras, cifras decimales o un
// caracter entre comillas) o un nombre en mayusculas, con "#" delante o con
// ",X" o ",Y" detras. Da lo mismo que el camino general; false si el texto no
// es de esas formas (o si es largo: de esos tambien decide el general).
// Primero aparta el acompanante y luego elige por el primer byte del valor,
// que decide la forma entera: cada forma tiene su bucle, sin mas pruebas por
// byte que la de su tabla. "$" y las cifras, casi todos los operandos, van
// antes del salto por tabla.
bool forma_corriente(const char* p, std::size_t n, operando_clasificado& r) {
    if (n == 0) return false;
    unsigned a = SOLO;
    if (p[0] == '#') {
        a = CON_ALMOHADILLA;
        ++p;
        --n;
    } else if (n >= 2 && p[n - 2] == ',') {
        // La primera coma del texto es esta: ningun valor de forma corriente
        // lleva comas.
        const char x = static_cast<char>(p[n - 1] | 0x20);  // minuscula de una letra
        if (x == 'x') a = CON_X;
        else if (x == 'y') a = CON_Y;
        else return false;
        n -= 2;
    }
    if (n == 0) return false;
    std::uint32_t v = 0;
    const unsigned char c = static_cast<unsigned char>(p[0]);
    if (c == '$') {
        if (!cifras_hexadecimales(p + 1, n - 1, v)) return false;
    } else if (c - unsigned{'0'} < 10) {
        if (!cifras_decimales(p, n, v)) return false;
    } else switch (inicio_de[c]) {
        case inicio::octal:
            if (!cifras_potencia<3, 10>(p + 1, n - 1, v)) return false;
            break;
        case inicio::binaria:
            if (!cifras_potencia<1, 32>(p + 1, n - 1, v)) return false;
            break;
        case inicio::caracter: {
            // Un caracter ASCII, que vale su codigo en mayuscula. Una coma
            // entre las comillas la decide el camino general (sin "#" la toma
            // por indice).
            if (n != 3 || p[2] != '"') return false;
            const unsigned char x = static_cast<unsigned char>(p[1]);
            if (x >= 0x80 || x == '"' || x == ',') return false;
            v = (x >= 'a' && x <= 'z') ? x - 'a' + 'A' : x;
            break;
        }
        case inicio::nombre:
            for (std::size_t k = 1; k < n; ++k)
                if (!sigue_nombre[static_cast<unsigned char>(p[k])]) return false;
            r = {es_token(std::string_view(p, n)) == -1 ? modo_de_nombre[a] : OPERANDO_INVALIDO, 0};
            return true;
        default:
            return false;
    }
    // Un valor de mas de 65535 (o negativo en 32 bits) no es de ningun modo.
    const modo_operando m = v <= 255 ? modo_8[a] : v <= 65535 ? modo_16[a] : OPERANDO_INVALIDO;
    r = {m, static_cast<std::int32_t>(v)};
    return true;
}

}  // namespace

operando_clasificado es_operando_presente(std::string_view texto) {
    if (operando_clasificado r; forma_corriente(texto.data(), texto.size(), r)) return r;
    return es_operando_general(texto);
}

// Fuera de linea a proposito: metido en es_operando_presente, cada llamada
// guardaba y reponia sus registros, tambien las de las formas corrientes.
[[gnu::noinline]] operando_clasificado es_operando_general(std::optional<std::string_view> texto) {
    if (!texto) return {SIN_OPERANDO, 0};
    const copia_mayusculas buffer(*texto);
    const std::string_view t = buffer.vista;
    const bool inm = !t.empty() && t[0] == '#';
    int idx = 0;
    std::string_view valor;
    if (inm) {
        valor = t.substr(1);
    } else {
        const std::size_t coma = t.find(',');
        valor = t.substr(0, coma);
        if (coma != std::string_view::npos) idx = registro_indice(t.substr(coma + 1));
        if (idx < 0) return {};
    }
    const texto_valor v = valida_operando(valor);
    switch (v.clase) {
        case TEXTO_LITERAL: return {modo_literal(v.valor_operando, inm, idx), v.valor_operando};
        case TEXTO_NOMBRE: return {modo_nombre(inm, idx), 0};
        default: return {};
    }
}

operando_clasificado clasifica_valor(std::int32_t valor) {
    return {modo_literal(valor, false, 0), valor};
}

}  // namespace hc12
