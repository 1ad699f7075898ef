// Evaluador de expresiones del lenguaje completo del CPU12: un solo recorrido
// del texto, sin recursion, con dos pilas de tamano fijo (operadores
// pendientes y valores). La profundidad de parentesis esta acotada a 32, y una
// cadena de unarios seguidos ("----1") se guarda como un tramo del texto que
// se aplica de derecha a izquierda, asi que las pilas no crecen con ella.
//
// Orden de las faltas: las de lectura de un termino (literal que no cabe,
// texto de varios caracteres o sin cerrar) y el anidamiento se dan al
// encontrarlas; un error de sintaxis se da aunque antes hubiera uno de
// calculo (una expresion mal escrita no tiene valor que calcular); y si la
// sintaxis es buena, el primer error de calculo. Un error de calculo en que
// interviene un valor aun no conocido no se da: ese valor vale 0 solo de
// momento, y el resultado queda como no conocido.
#include "operandos/expresion.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "operandos/cifras.h"

namespace hc12 {
namespace {

inline constexpr int MAX_PARENTESIS = 32;

// Operadores pendientes. Los binarios llevan su precedencia de C (mayor liga
// mas); PARENTESIS y UNARIOS no se reducen como binarios.
enum class operador : std::uint8_t {
    MULTIPLICA, DIVIDE, MODULO, SUMA, RESTA, IZQUIERDA, DERECHA, Y_BITS, O_EXCLUSIVO, O_BITS,
    PARENTESIS, UNARIOS,
};

constexpr int precedencia(operador o) {
    switch (o) {
        case operador::MULTIPLICA: case operador::DIVIDE: case operador::MODULO: return 10;
        case operador::SUMA: case operador::RESTA: return 9;
        case operador::IZQUIERDA: case operador::DERECHA: return 8;
        case operador::Y_BITS: return 7;
        case operador::O_EXCLUSIVO: return 6;
        case operador::O_BITS: return 5;
        default: return 0;  // PARENTESIS y UNARIOS: nunca se reducen como binarios
    }
}

// Un operador pendiente: pos es donde esta en el texto (para la columna de
// su falta); en UNARIOS, [pos, hasta) es el tramo de "+ - ~" seguidos.
// Sin inicializadores: las pilas no se llenan de ceros en cada llamada.
struct pendiente {
    operador o;
    std::size_t pos;
    std::size_t hasta;
};

// Un valor intermedio, siempre dentro de int32; conocido es false si sale de
// algun nombre aun sin valor.
struct valor_parcial {
    std::int64_t v;
    bool conocido;
};

// Cotas de las pilas: en cada nivel de parentesis quedan pendientes a lo
// sumo un parentesis, un tramo de unarios ante el y seis binarios (uno por
// nivel de precedencia, pues al entrar uno se reducen los de precedencia
// igual o mayor), con otros tantos valores mas uno.
inline constexpr std::size_t NIVELES = MAX_PARENTESIS + 1;
inline constexpr std::size_t MAX_PENDIENTES = NIVELES * 8;
inline constexpr std::size_t MAX_VALORES = NIVELES * 8;

constexpr bool es_letra(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
constexpr bool es_cifra(char c) { return c >= '0' && c <= '9'; }
constexpr bool de_nombre(char c) { return es_letra(c) || es_cifra(c) || c == '_'; }

// Que empieza con el primer caracter de un termino, y en un literal su base:
// una tabla en lugar de una cadena de comparaciones por caracter. UNARIO
// (+ - ~) no empieza ningun termino: va delante de el.
enum class inicio : std::uint8_t { LITERAL, NOMBRE, ASTERISCO, COMILLA, UNARIO, OTRO };
struct inicio_termino {
    inicio clase;
    std::uint8_t base;  // en LITERAL
};

inline constexpr std::array<inicio_termino, 256> inicios = [] {
    std::array<inicio_termino, 256> t{};
    for (int c = 0; c < 256; ++c) {
        const char x = static_cast<char>(c);
        inicio_termino& e = t[static_cast<std::size_t>(c)];
        e = {inicio::OTRO, 0};
        if (es_cifra(x)) e = {inicio::LITERAL, 10};
        else if (es_letra(x) || x == '_') e = {inicio::NOMBRE, 0};
        else if (x == '$') e = {inicio::LITERAL, 16};
        else if (x == '%') e = {inicio::LITERAL, 2};
        else if (x == '@') e = {inicio::LITERAL, 8};
        else if (x == '*') e = {inicio::ASTERISCO, 0};
        else if (x == '\'' || x == '"') e = {inicio::COMILLA, 0};
        else if (x == '+' || x == '-' || x == '~') e = {inicio::UNARIO, 0};
    }
    return t;
}();
static_assert(inicios['7'].clase == inicio::LITERAL && inicios['7'].base == 10);
static_assert(inicios['$'].base == 16 && inicios['%'].base == 2 && inicios['@'].base == 8);
static_assert(inicios['_'].clase == inicio::NOMBRE && inicios['z'].clase == inicio::NOMBRE);
static_assert(inicios['"'].clase == inicio::COMILLA && inicios['-'].clase == inicio::UNARIO);
static_assert(inicios['~'].clase == inicio::UNARIO && inicios['('].clase == inicio::OTRO);
constexpr inicio_termino inicio_de(char c) { return inicios[static_cast<unsigned char>(c)]; }
constexpr bool es_unario(char c) { return inicio_de(c).clase == inicio::UNARIO; }

constexpr bool cabe_en_int32(std::int64_t v) {
    return v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max();
}

// reduce_a_32: los 32 bits bajos leidos en complemento a dos.
constexpr std::int64_t reduce_a_32(std::int64_t v) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v)));
}

constexpr std::uint16_t columna_de(std::size_t pos) {
    return static_cast<std::uint16_t>(std::min<std::size_t>(pos, std::numeric_limits<std::uint16_t>::max()));
}

// El evaluador escribe en el resultado de quien lo llama. Una expresion de
// un solo termino (casi todas: "$1F", "100", "TABLA") se lee sin tocar las
// pilas: estas viven en el marco de sigue(), al que solo se entra cuando tras
// el primer termino viene un operador, o cuando la expresion empieza por un
// parentesis. El termino se lee en los dos casos con el mismo lee_termino.
// evalua va en linea dentro de evalua_expresion, que no se pone en linea en
// quien la llama: asi el texto y el contexto llegan en registros en lugar de
// leerse de un evaluador guardado en el marco de quien llama.
class evaluador {
public:
    evaluador(std::string_view texto, const contexto_expresion& c, resultado_expresion& r)
        : t_(texto), c_(c), r_(r) {}

    [[gnu::always_inline]] void evalua(std::size_t desde) {
        std::size_t i = desde;
        const std::size_t n = t_.size();
        while (i < n && es_unario(t_[i])) ++i;
        if (i >= n || t_[i] == '(') return sigue(desde, nullptr);
        valor_parcial v;
        const std::size_t fin_unarios = i;
        if (!lee_termino(i, v)) return;
        aplica_unarios(desde, fin_unarios, v);
        if (i < n && t_[i] != ',' && t_[i] != ']') return sigue(i, &v);
        termina(i, v);
    }

private:
    // sigue: la expresion con sus operadores y parentesis, desde t_[i]. Con
    // primero, el primer termino (y sus unarios) ya esta leido y valorado, e
    // i esta tras el; sin el, i es el principio de la expresion.
    [[gnu::noinline]] void sigue(std::size_t i, const valor_parcial* primero) {
        std::array<pendiente, MAX_PENDIENTES> pendientes;
        std::array<valor_parcial, MAX_VALORES> valores;
        std::size_t npend = 0;
        std::size_t nval = 0;
        const auto empuja = [&](pendiente p) { pendientes[npend++] = p; };
        // Aplica el tramo de unarios pendiente, si es lo ultimo, al valor de
        // arriba.
        const auto unarios_pendientes = [&]() {
            if (npend == 0 || pendientes[npend - 1].o != operador::UNARIOS) return;
            const pendiente p = pendientes[--npend];
            aplica_unarios(p.pos, p.hasta, valores[nval - 1]);
        };
        const auto reduce_arriba = [&]() {
            const pendiente p = pendientes[--npend];
            const valor_parcial b = valores[--nval];
            reduce(p, valores[nval - 1], b);
        };
        const std::size_t n = t_.size();
        int profundidad = 0;
        bool espera_termino = primero == nullptr;
        if (primero != nullptr) valores[nval++] = *primero;
        for (;;) {
            if (espera_termino) {
                const std::size_t ini = i;
                while (i < n && es_unario(t_[i])) ++i;
                if (i > ini) empuja({operador::UNARIOS, ini, i});
                if (i >= n) return sintaxis(i);
                if (t_[i] == '(') {
                    if (profundidad == MAX_PARENTESIS) return falla(falta::ANIDAMIENTO, i);
                    ++profundidad;
                    empuja({operador::PARENTESIS, i, i + 1});
                    ++i;
                    continue;
                }
                if (!lee_termino(i, valores[nval])) return;
                ++nval;
                unarios_pendientes();
                espera_termino = false;
                continue;
            }
            if (i >= n || (profundidad == 0 && (t_[i] == ',' || t_[i] == ']'))) break;
            if (t_[i] == ')') {
                if (profundidad == 0) return sintaxis(i);
                while (pendientes[npend - 1].o != operador::PARENTESIS) reduce_arriba();
                --npend;
                --profundidad;
                ++i;
                unarios_pendientes();
                continue;
            }
            operador o;
            std::size_t largo = 1;
            switch (t_[i]) {
                case '*': o = operador::MULTIPLICA; break;
                case '/': o = operador::DIVIDE; break;
                case '%': o = operador::MODULO; break;
                case '+': o = operador::SUMA; break;
                case '-': o = operador::RESTA; break;
                case '&': o = operador::Y_BITS; break;
                case '^': o = operador::O_EXCLUSIVO; break;
                case '|': o = operador::O_BITS; break;
                case '<': case '>':
                    if (i + 1 >= n || t_[i + 1] != t_[i]) return sintaxis(i);
                    o = t_[i] == '<' ? operador::IZQUIERDA : operador::DERECHA;
                    largo = 2;
                    break;
                default: return sintaxis(i);
            }
            // Asociatividad por la izquierda: se reducen los de precedencia
            // igual o mayor antes de dejar pendiente el nuevo.
            while (npend > 0 && precedencia(pendientes[npend - 1].o) >= precedencia(o)) reduce_arriba();
            empuja({o, i, i + largo});
            i += largo;
            espera_termino = true;
        }
        if (profundidad > 0) return sintaxis(i);
        while (npend > 0) reduce_arriba();
        termina(i, valores[0]);
    }

    // termina: la expresion acaba bien escrita en i con el valor v; si hubo
    // un error de calculo, ese es el resultado.
    void termina(std::size_t i, const valor_parcial& v) {
        r_.fin = i;
        if (hay_calculo_) {
            r_.error = true;
            return;
        }
        r_.valor = static_cast<std::int32_t>(v.v);
        r_.conocido = v.conocido;
    }

private:
    void sintaxis(std::size_t pos) { falla(falta::OPERANDO_NO_VALIDO, pos, t_); }

    void falla(falta f, std::size_t pos, std::string_view texto = {}) {
        r_.error = true;
        r_.falla = {};
        r_.falla.tipo = f;
        r_.falla.columna = columna_de(pos);
        r_.falla.texto = texto;
        r_.fin = pos;
    }

    // calculo: anota el primer error de calculo entre valores conocidos; la
    // evaluacion sigue para ver si la sintaxis es buena.
    void calculo(falta f, std::size_t pos, std::int64_t numero = 0) {
        if (hay_calculo_) return;
        hay_calculo_ = true;
        r_.falla = {};
        r_.falla.tipo = f;
        r_.falla.columna = columna_de(pos);
        r_.falla.numero = numero;
    }

    // lee_termino: un literal, un nombre, "*" o un caracter entre comillas
    // desde t_[i]; deja i tras el y su valor en x. false con r_ lleno si es
    // una falta. Siempre en linea: es casi todo el trabajo de una expresion
    // de un solo termino.
    [[gnu::always_inline]] bool lee_termino(std::size_t& i, valor_parcial& x) {
        const std::size_t n = t_.size();
        const std::size_t ini = i;
        const char c = t_[i];
        const inicio_termino que = inicio_de(c);
        if (que.clase == inicio::LITERAL) {
            const unsigned base = que.base;
            i += base != 10;  // el prefijo
            const std::size_t cifras = i;
            std::uint64_t v = 0;
            bool cabe = true;
            for (; i < n && valor_cifra[static_cast<unsigned char>(t_[i])] < base; ++i) {
                v = v * base + valor_cifra[static_cast<unsigned char>(t_[i])];
                if (v > std::numeric_limits<std::uint32_t>::max()) cabe = false, v = 0;
            }
            // Un prefijo sin cifras no es un numero (como en el lenguaje por
            // omision): "$" solo es casi siempre una cifra olvidada.
            if (i == cifras) {
                sintaxis(i);
                return false;
            }
            if (!cabe) {
                falla(falta::LITERAL_FUERA_DE_RANGO, ini, t_.substr(ini, i - ini));
                return false;
            }
            x = {reduce_a_32(static_cast<std::int64_t>(v)), true};
            return true;
        }
        if (que.clase == inicio::ASTERISCO) {
            ++i;
            r_.variable = true;
            x = {c_.direccion_linea, true};
            return true;
        }
        if (que.clase == inicio::COMILLA) {
            const std::size_t cierre = t_.find(c, i + 1);
            if (cierre == std::string_view::npos) {
                falla(falta::TEXTO_SIN_CERRAR, ini, t_.substr(ini));
                return false;
            }
            const std::size_t largo = cierre - ini - 1;
            if (largo == 0) {
                sintaxis(ini);
                return false;
            }
            if (largo > 1) {
                falla(falta::TEXTO_DE_VARIOS, ini, t_.substr(ini, cierre + 1 - ini));
                return false;
            }
            i = cierre + 1;
            x = {static_cast<unsigned char>(t_[ini + 1]), true};
            return true;
        }
        if (que.clase == inicio::NOMBRE) {
            while (i < n && de_nombre(t_[i])) ++i;
            const std::string_view nombre = t_.substr(ini, i - ini);
            std::optional<std::int32_t> v;
            r_.variable = true;
            if (c_.nombres.valor_de != nullptr) v = c_.nombres.valor_de(c_.nombres.contexto, nombre);
            if (v) {
                x = {*v, true};
            } else {
                if (r_.desconocido.empty()) r_.desconocido = nombre;
                x = {0, false};
            }
            return true;
        }
        sintaxis(i);
        return false;
    }

    // aplica_unarios: aplica a x el tramo de unarios t_[pos, hasta), del mas
    // cercano al termino al primero.
    void aplica_unarios(std::size_t pos, std::size_t hasta, valor_parcial& x) {
        for (std::size_t k = hasta; k-- > pos;) {
            if (t_[k] == '-') {
                const std::int64_t r = -x.v;
                if (!cabe_en_int32(r) && x.conocido) calculo(falta::DESBORDE, k);
                x.v = reduce_a_32(r);
            } else if (t_[k] == '~') {
                x.v = ~x.v;
            }
        }
    }

    // reduce: a = a p b, con p un binario.
    void reduce(const pendiente& p, valor_parcial& a, const valor_parcial b) {
        const bool conocido = a.conocido && b.conocido;
        const std::int64_t x = a.v, y = b.v;
        std::int64_t r = 0;
        switch (p.o) {
            case operador::MULTIPLICA: r = x * y; break;
            case operador::DIVIDE:
            case operador::MODULO:
                if (y == 0) {
                    if (conocido) calculo(falta::DIVISION_POR_CERO, p.pos);
                    r = 0;
                } else {
                    r = p.o == operador::DIVIDE ? x / y : x % y;
                }
                break;
            case operador::SUMA: r = x + y; break;
            case operador::RESTA: r = x - y; break;
            case operador::IZQUIERDA:
            case operador::DERECHA:
                if (y < 0 || y > 31) {
                    if (conocido) calculo(falta::DESPLAZAMIENTO_DE_BITS, p.pos, y);
                    r = 0;
                } else {
                    // En 64 bits el desplazamiento no pierde bits: lo que se
                    // sale de int32 se ve al comprobar el resultado.
                    r = p.o == operador::IZQUIERDA ? x * (std::int64_t{1} << y) : x >> y;
                }
                break;
            case operador::Y_BITS: r = x & y; break;
            case operador::O_EXCLUSIVO: r = x ^ y; break;
            case operador::O_BITS: r = x | y; break;
            default: break;
        }
        if (!cabe_en_int32(r) && conocido) calculo(falta::DESBORDE, p.pos);
        a = {reduce_a_32(r), conocido};
    }

    std::string_view t_;
    const contexto_expresion& c_;
    resultado_expresion& r_;
    bool hay_calculo_ = false;
};

}  // namespace

[[gnu::noinline]] resultado_expresion evalua_expresion(std::string_view texto, std::size_t desde,
                                                      const contexto_expresion& c) {
    resultado_expresion r;
    evaluador(texto, c, r).evalua(std::min(desde, texto.size()));
    return r;
}

}  // namespace hc12
