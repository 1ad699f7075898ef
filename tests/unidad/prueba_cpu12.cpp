// Lenguaje completo del CPU12: evaluador de expresiones, lector de operandos y
// codificacion del indexado, de las transferencias y de los bucles.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "instrucciones/cpu12.h"
#include "instrucciones/indexado_cpu12.h"
#include "operandos/expresion.h"
#include "operandos/lee_cpu12.h"
#include "../comun/aleatorio.h"
#include "../comun/referencia_palabras_cpu12.h"

namespace hc12 {
namespace {

// Los nombres con valor de las pruebas; cualquier otro no lo tiene aun (una
// referencia hacia delante o un nombre sin definir). Se distinguen las cajas.
std::optional<std::int32_t> valor_de_prueba(const void*, std::string_view nombre) {
    if (nombre == "TABLA") return 0x1000;
    // The class referencia below returns a fixed 5 for N and the random expressions use that name,
    // so this value and the one in its unario must change together.
    if (nombre == "N") return 5;
    if (nombre == "neg") return -3;
    if (nombre == "_a1") return 7;
    if (nombre == "A") return 0x42;  // una etiqueta que se llama como un registro
    return std::nullopt;
}

// The value that "*" takes as a term, here 2048. It is small enough that "***" (address times
// address) gives 4194304 and fits in 32 bits, while a third factor would give 2 to the 33rd and
// overflow. The reference returns this same constant, so both sides agree.
constexpr std::int32_t DIRECCION_LINEA = 0x0800;

// The null pointer is what valor_de_prueba receives as its first argument, which it ignores; a
// lookup that keeps state would need a real pointer here.
contexto_expresion contexto() { return {DIRECCION_LINEA, {nullptr, valor_de_prueba}}; }

// Columns and ends in the result count from the start of texto and not from desde: "#1+2" read
// from 1 ends at 4.
resultado_expresion evalua(std::string_view texto, std::size_t desde = 0) {
    return evalua_expresion(texto, desde, contexto());
}

// A row with conocido false still states a value: the one obtained with 0 in place of each name
// that has no value yet, as in "FUTURO+1", which gives 1.
struct caso_valor {
    const char* texto;
    std::int32_t valor;
    bool conocido = true;
};

TEST(ExpresionCpu12, Valores) {
    // Some rows traced: "1|2^3&1" takes 3&1 = 1, then 2^1 = 3, then 1|3 = 3. "%101%%11" is binary
    // 5, the modulo operator and binary 3, so 2. In "-(FUTURO-$80000000)" the subtraction gives
    // 2147483648, which wraps to INT_MIN, and so does its negation; no overflow is reported
    // because the result hangs on an unknown name.
    const caso_valor casos[] = {
        // Precedencia de C: unarios, * / %, + -, << >>, &, ^, |.
        {"1+2*3", 7}, {"(1+2)*3", 9}, {"2*3%4", 2}, {"1<<2+1", 8}, {"1+2<<1", 6},
        {"1|2^3&1", 3}, {"6&3^1", 3}, {"5^3|8", 14}, {"12&10|1", 9}, {"-2*3", -6}, {"-(2+3)*2", -10},
        {"~0", -1}, {"-~0", 1}, {"~-1", 0}, {"----1", 1}, {"+-+1", -1}, {"-+-~5", -6},
        // Asociatividad por la izquierda.
        {"10-4-3", 3}, {"100/10/5", 2}, {"64>>2>>1", 8}, {"1<<2<<3", 32}, {"17%7%2", 1},
        // Division y modulo truncan hacia cero; >> es aritmetico.
        {"-7/2", -3}, {"7/-2", -3}, {"-7%3", -1}, {"7%-3", 1}, {"-8>>1", -4}, {"-1>>31", -1},
        {"$80000000%-1", 0},
        // Literales: bases y cajas de las cifras.
        {"$ff", 255}, {"$Ff", 255}, {"%101", 5}, {"@17", 15}, {"007", 7},
        {"'a'", 97}, {"\"a\"", 97}, {"'A'", 65}, {"'\"'", 34}, {"\"'\"", 39}, {"' '", 32}, {"','", 44},
        // Bordes de 32 bits: el literal son sus 32 bits en complemento a dos.
        {"$FFFFFFFF", -1}, {"4294967295", -1}, {"@37777777777", -1}, {"2147483647", INT_MAX},
        {"$80000000", INT_MIN}, {"2147483648", INT_MIN}, {"~$7FFFFFFF", INT_MIN}, {"-1<<31", INT_MIN},
        {"-2147483647-1", INT_MIN}, {"$7FFFFFFF*1", INT_MAX}, {"65535*32768", 2147450880},
        {"%11111111111111111111111111111111", -1},
        // "*" y "%": operadores tras un termino, direccion y binario antes.
        {"*", DIRECCION_LINEA}, {"**2", 2 * DIRECCION_LINEA}, {"2**", 2 * DIRECCION_LINEA},
        {"***", DIRECCION_LINEA * DIRECCION_LINEA}, {"*-*", 0}, {"-*", -DIRECCION_LINEA}, {"(*)", DIRECCION_LINEA},
        {"7%3", 1}, {"%101%%11", 2}, {"*%11", DIRECCION_LINEA % 11}, {"%1*%1", 1},
        // Nombres: los de la tabla, y los que no tienen valor valen 0 de momento.
        {"TABLA+1", 0x1001}, {"N*N", 25}, {"neg", -3}, {"_a1", 7}, {"A", 0x42}, {"TABLA-*", 0x0800},
        {"tabla", 0, false}, {"FUTURO+1", 1, false}, {"TABLA-FUTURO", 0x1000, false}, {"FUTURO*0", 0, false},
        // Un error de calculo que depende de un valor aun no conocido no se da.
        {"1/FUTURO", 0, false}, {"FUTURO%0", 0, false}, {"1<<FUTURO", 1, false}, {"FUTURO<<40", 0, false},
        {"-(FUTURO-$80000000)", INT_MIN, false}, {"FUTURO*$7FFFFFFF*4", 0, false},
    };
    for (const caso_valor& c : casos) {
        const resultado_expresion r = evalua(c.texto);
        // An unexpected error ends the whole test at this row, since the value and end of a failed
        // evaluation mean nothing to the checks below.
        ASSERT_FALSE(r.error) << c.texto << " columna " << r.falla.columna;
        EXPECT_EQ(r.valor, c.valor) << c.texto;
        EXPECT_EQ(r.conocido, c.conocido) << c.texto;
        // The end must be the full length; otherwise an evaluator that stopped early with the
        // right partial value would pass.
        EXPECT_EQ(r.fin, std::string_view(c.texto).size()) << c.texto;
    }
}

TEST(ExpresionCpu12, PrimerNombreDesconocido) {
    // TABLA has a value and is skipped; of the two names without one, the first in the text is
    // reported.
    EXPECT_EQ(evalua("TABLA+POR_VENIR*OTRO").desconocido, "POR_VENIR");
    EXPECT_EQ(evalua("TABLA+1").desconocido, "");
}

struct caso_fin {
    const char* texto;
    std::size_t desde;
    std::int32_t valor;
    std::size_t fin;
};

// La expresion acaba al final, o ante "," o "]" fuera de parentesis.
TEST(ExpresionCpu12, Fin) {
    // A comma or bracket inside quotes is a character and does not end the expression: "','" gives
    // 44 and ends at 3, after the closing quote. In "[2*3]" reading starts past the bracket and
    // stops at column 4, on the "]", which is left for the caller.
    const caso_fin casos[] = {
        {"1,X", 0, 1, 1}, {"1+2,3", 0, 3, 3}, {"[2*3]", 1, 6, 4}, {"#1+2", 1, 3, 4},
        {"A,1,X", 2, 1, 3}, {"(1+2)*2,X", 0, 6, 7}, {"','", 0, 44, 3}, {"']',1", 0, 93, 3},
    };
    for (const caso_fin& c : casos) {
        const resultado_expresion r = evalua(c.texto, c.desde);
        ASSERT_FALSE(r.error) << c.texto;
        EXPECT_EQ(r.valor, c.valor) << c.texto;
        EXPECT_EQ(r.fin, c.fin) << c.texto;
    }
}

// Shared by the fault tests of the evaluator and of the operand reader. The defaults are checked
// too: a row without diagnostico demands an empty text in the fault, and one without numero
// demands 0.
struct caso_falta {
    std::string texto;
    falta tipo;
    std::uint16_t columna;
    std::string diagnostico = "";  // texto del diagnostico, si lo lleva
    std::int64_t numero = 0;
    std::size_t desde = 0;
};

// Builds n open parentheses, a 1 and n closing ones, so the text is always balanced and the
// nesting depth is the only thing that can be wrong with it.
std::string parentesis(int n) { return std::string(static_cast<std::size_t>(n), '(') + "1" + std::string(static_cast<std::size_t>(n), ')'); }

TEST(ExpresionCpu12, Faltas) {
    using enum falta;
    // Syntax and literal faults win over calculation faults that come earlier in the text: "1/0)"
    // fails at column 3 for the loose parenthesis, not at 1 for the division. In "1+" followed by
    // 40 parentheses the first one is at column 2, so the 33rd, the one rejected, is at 34.
    const std::vector<caso_falta> casos = {
        // Sintaxis: el diagnostico lleva el texto entero, la columna donde falla.
        {"", OPERANDO_NO_VALIDO, 0, ""}, {"1+", OPERANDO_NO_VALIDO, 2, "1+"}, {"(1", OPERANDO_NO_VALIDO, 2, "(1"},
        {"1)", OPERANDO_NO_VALIDO, 1, "1)"}, {"$1G", OPERANDO_NO_VALIDO, 2, "$1G"},
        {"12AB", OPERANDO_NO_VALIDO, 2, "12AB"}, {"1 +2", OPERANDO_NO_VALIDO, 1, "1 +2"},
        {"1<2", OPERANDO_NO_VALIDO, 1, "1<2"}, {"1=2", OPERANDO_NO_VALIDO, 1, "1=2"}, {"()", OPERANDO_NO_VALIDO, 1, "()"},
        {"''", OPERANDO_NO_VALIDO, 0, "''"}, {"@8", OPERANDO_NO_VALIDO, 1, "@8"}, {"%2", OPERANDO_NO_VALIDO, 1, "%2"},
        // Un prefijo sin cifras no es un numero.
        {"$", OPERANDO_NO_VALIDO, 1, "$"}, {"1+@", OPERANDO_NO_VALIDO, 3, "1+@"}, {"%%1", OPERANDO_NO_VALIDO, 1, "%%1"},
        {"(1,2)", OPERANDO_NO_VALIDO, 2, "(1,2)"}, {"(1]", OPERANDO_NO_VALIDO, 2, "(1]"},
        {"1*/2", OPERANDO_NO_VALIDO, 2, "1*/2"}, {"TABLA N", OPERANDO_NO_VALIDO, 5, "TABLA N"},
        {"#1+", OPERANDO_NO_VALIDO, 3, "#1+", 0, 1}, {"#", OPERANDO_NO_VALIDO, 1, "#", 0, 1},
        // Una expresion mal escrita no se calcula: su error es el de sintaxis.
        {"1/0)", OPERANDO_NO_VALIDO, 3, "1/0)"},
        // Calculo: la columna es la del operador.
        {"1/0", DIVISION_POR_CERO, 1}, {"5%(2-2)", DIVISION_POR_CERO, 1}, {"#1/0", DIVISION_POR_CERO, 2, "", 0, 1},
        {"1/0+FUTURO", DIVISION_POR_CERO, 1}, {"FUTURO+1/0", DIVISION_POR_CERO, 8},
        {"1<<32", DESPLAZAMIENTO_DE_BITS, 1, "", 32}, {"1>>-1", DESPLAZAMIENTO_DE_BITS, 1, "", -1},
        {"2*(1>>99)", DESPLAZAMIENTO_DE_BITS, 4, "", 99},
        {"1<<31", DESBORDE, 1}, {"2147483647+1", DESBORDE, 10}, {"-2147483647-2", DESBORDE, 11},
        {"65536*65536", DESBORDE, 5}, {"$80000000/-1", DESBORDE, 9}, {"$80000000*-1", DESBORDE, 9},
        {"-$80000000", DESBORDE, 0}, {"-(-2147483648)", DESBORDE, 2}, {"3<<30", DESBORDE, 1},
        // 2147483648 es, como literal, -2147483648: cambiarle el signo ya se sale.
        {"-2147483648/-1", DESBORDE, 0},
        // El primer error de calculo es el que se da.
        {"1/0+(1<<40)", DIVISION_POR_CERO, 1}, {"(1<<40)+1/0", DESPLAZAMIENTO_DE_BITS, 2, "", 40},
        // Literales que no caben en 32 bits sin signo.
        {"$100000000", LITERAL_FUERA_DE_RANGO, 0, "$100000000"}, {"4294967296", LITERAL_FUERA_DE_RANGO, 0, "4294967296"},
        {"1+%111111111111111111111111111111111", LITERAL_FUERA_DE_RANGO, 2, "%111111111111111111111111111111111"},
        {"@40000000000", LITERAL_FUERA_DE_RANGO, 0, "@40000000000"},
        {"1/0+99999999999", LITERAL_FUERA_DE_RANGO, 4, "99999999999"},
        // Textos entre comillas.
        {"'ab'", TEXTO_DE_VARIOS, 0, "'ab'"}, {"1+\"HOLA\"", TEXTO_DE_VARIOS, 2, "\"HOLA\""},
        {"'a", TEXTO_SIN_CERRAR, 0, "'a"}, {"2*\"ab", TEXTO_SIN_CERRAR, 2, "\"ab"}, {"'", TEXTO_SIN_CERRAR, 0, "'"},
        {"\"a'", TEXTO_SIN_CERRAR, 0, "\"a'"},
        // 32 parentesis abiertos a la vez valen; el 33 no.
        {parentesis(33), ANIDAMIENTO, 32}, {"1+" + parentesis(40), ANIDAMIENTO, 34},
    };
    for (const caso_falta& c : casos) {
        const resultado_expresion r = evalua(c.texto, c.desde);
        // If a row that should fail is accepted, the message shows the value it gave, which
        // usually tells which rule was not applied.
        ASSERT_TRUE(r.error) << c.texto << " da " << r.valor;
        EXPECT_EQ(r.falla.tipo, c.tipo) << c.texto;
        EXPECT_EQ(r.falla.columna, c.columna) << c.texto;
        EXPECT_EQ(r.falla.texto, c.diagnostico) << c.texto;
        EXPECT_EQ(r.falla.numero, c.numero) << c.texto;
    }
}

TEST(ExpresionCpu12, AnidamientoYUnariosLargos) {
    // Depth 32 is the last one accepted, and the "*2" after it checks that evaluation carries on
    // normally once all the levels have closed.
    const resultado_expresion r = evalua(parentesis(32) + "*2");
    ASSERT_FALSE(r.error);
    EXPECT_EQ(r.valor, 2);
    // Una cadena muy larga de unarios no usa pila: se aplica sobre el texto.
    const std::string pares = std::string(200000, '-') + "1";
    // An even number of minus signs cancels out, so 200000 of them leave 1.
    EXPECT_EQ(evalua(pares).valor, 1);
    const std::string tildes = std::string(200001, '~') + "5";
    // With an odd number of complements one remains, so the result is ~5, that is, -6.
    EXPECT_EQ(evalua(tildes).valor, ~5);
    // En una cadena de menos, el primero que se sale es el mas cercano al termino.
    const resultado_expresion d = evalua("---$80000000");
    ASSERT_TRUE(d.error);
    EXPECT_EQ(d.falla.tipo, falta::DESBORDE);
    // The literal is already INT_MIN, so the minus next to it, at column 2, overflows and wraps
    // back to INT_MIN. The other two would overflow in the same way, but the first error found is
    // kept.
    EXPECT_EQ(d.falla.columna, 2);
}

// ---------------------------------------------------------------------------
// Referencia de las expresiones para la prueba de propiedades: un analizador
// recursivo por niveles de precedencia en 64 bits, que anota el primer error
// de calculo en orden de evaluacion (el operando izquierdo antes que el
// derecho, los unarios del mas cercano al termino al primero).
class referencia {
public:
    // An object serves for one calculation only: calcula moves the cursor and fills the result,
    // and nothing sets them back.
    explicit referencia(const std::string& t) : t_(t) {}

    // tipo and columna mean something only when error is true; the default tipo is just a starting
    // value.
    struct salida {
        bool error = false;
        falta tipo = falta::DESBORDE;
        std::size_t columna = 0;
        std::int64_t valor = 0;
    };

    salida calcula() {
        // Level 0 is the operator that binds least, so this call covers the whole expression.
        const std::int64_t v = nivel(0);
        // There is no syntax checking in this class: it relies on well-formed text. Stopping
        // before the end means that the generator wrote something this grammar does not read.
        EXPECT_EQ(i_, t_.size()) << t_;
        if (s_.error) return s_;
        s_.valor = v;
        return s_;
    }

private:
    // Values are kept in 64 bits so that the true result of an operation can be compared with the
    // 32-bit limits before it is cut.
    static bool cabe(std::int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; }
    // Keeps the low 32 bits and reads them as signed: 2147483648 becomes -2147483648 and
    // 4294967295 becomes -1.
    static std::int64_t recorta(std::int64_t v) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(v)); }

    void anota(falta f, std::size_t col) {
        // Only the first error is kept. The calculation goes on after it, so that the cursor still
        // reaches the end of the text, and later errors must not replace it.
        if (s_.error) return;
        s_ = {true, f, col, 0};
    }

    // Los niveles, del que menos liga al que mas: | ^ & (<< >>) (+ -) (* / %).
    int prec(std::size_t k, std::size_t& largo) const {
        // The length is set before any return, because the loop in nivel reads it after the call;
        // only the shift operators change it to 2.
        largo = 1;
        // The end of the text and characters such as ")" give -1, which equals no level, so all
        // the pending loops in nivel stop there.
        if (k >= t_.size()) return -1;
        switch (t_[k]) {
            case '|': return 0;
            case '^': return 1;
            case '&': return 2;
            // One character is enough to recognise a shift, as the language has no single "<" or
            // ">" and the generator writes them in pairs.
            case '<': case '>': largo = 2; return 3;
            case '+': case '-': return 4;
            case '*': case '/': case '%': return 5;
            default: return -1;
        }
    }

    std::int64_t nivel(int p) {
        if (p == 6) return unario();
        // The left operand is read one level tighter, and the loop then folds each new operand
        // into a. This gives left associativity: 10-4-3 goes from 10 to 6 and then to 3.
        std::int64_t a = nivel(p + 1);
        std::size_t largo;
        while (prec(i_, largo) == p) {
            // The column is saved before moving on, because errors are reported at the operator
            // and the right operand moves the cursor.
            const std::size_t col = i_;
            const char o = t_[i_];
            i_ += largo;
            // Reading at p + 1 keeps an operator of this same level out of the right operand; with
            // p, 10-4-3 would become 10-(4-3).
            const std::int64_t b = nivel(p + 1);
            // The 0 stays when the division or the shift cannot be done. It fits in 32 bits, so
            // the range check below adds no overflow for an operation that already has its own
            // error.
            std::int64_t r = 0;
            switch (o) {
                case '|': r = a | b; break;
                case '^': r = a ^ b; break;
                case '&': r = a & b; break;
                case '+': r = a + b; break;
                case '-': r = a - b; break;
                // Both operands fit in 32 bits, so the product is at most 2 to the 62nd and cannot
                // overflow the 64-bit type.
                case '*': r = a * b; break;
                case '/': case '%':
                    // The 64-bit division also covers $80000000/-1, which would overflow in 32
                    // bits: it gives 2147483648 and the range check reports it. The modulo of the
                    // same operands is 0, with no error.
                    if (b == 0) anota(falta::DIVISION_POR_CERO, col);
                    else r = o == '/' ? a / b : a % b;
                    break;
                case '<': case '>':
                    // The left shift is a multiplication so that the lost bits can be seen: 1<<31
                    // gives 2147483648 and is an overflow, while -1<<31 gives exactly INT_MIN and
                    // is accepted. The largest case, 2 to the 62nd, still fits in 64 bits.
                    if (b < 0 || b > 31) anota(falta::DESPLAZAMIENTO_DE_BITS, col);
                    else r = o == '<' ? a * (std::int64_t{1} << b) : a >> b;
                    break;
            }
            // The check must come before the cut in the next line, since a cut value always fits.
            if (!cabe(r)) anota(falta::DESBORDE, col);
            a = recorta(r);
        }
        return a;
    }

    std::int64_t unario() {
        const char c = t_[i_];
        if (c == '-' || c == '~' || c == '+') {
            const std::size_t col = i_++;
            // The recursion evaluates the inner operators first, so in a chain the error nearest
            // to the term is noted before the others.
            const std::int64_t v = unario();
            if (c == '~') return ~v;
            if (c == '+') return v;
            // Among 32-bit values only INT_MIN fails here, as its opposite is one above INT_MAX.
            // The complement needs no check because it never leaves the range.
            if (!cabe(-v)) anota(falta::DESBORDE, col);
            return recorta(-v);
        }
        if (c == '(') {
            ++i_;
            const std::int64_t v = nivel(0);
            // Skipped without looking at it, under the same assumption that the text is well
            // formed.
            ++i_;  // ")"
            return v;
        }
        // A "*" seen here stands where a term is expected, so it is the address; one that follows
        // a term is taken by the loop in nivel as a product. The "%" below is told apart in the
        // same way.
        if (c == '*') { ++i_; return DIRECCION_LINEA; }
        if (c == 'N') { ++i_; return 5; }
        int base = 10;
        if (c == '$') base = 16, ++i_;
        else if (c == '%') base = 2, ++i_;
        else if (c == '@') base = 8, ++i_;
        std::uint64_t v = 0;
        while (i_ < t_.size()) {
            const char d = t_[i_];
            // Only upper-case hexadecimal digits are recognised, which is how the generator writes
            // them. The 99 is above any base, so any other character ends the number.
            const int x = d >= '0' && d <= '9' ? d - '0' : d >= 'A' && d <= 'F' ? d - 'A' + 10 : 99;
            if (x >= base) break;
            v = v * static_cast<unsigned>(base) + static_cast<unsigned>(x);
            ++i_;
        }
        // The literal is taken as its 32 bits, so $FFFFFFFF is -1. Larger literals are not
        // detected here; the generator prints 32-bit values only.
        return recorta(static_cast<std::int64_t>(v));
    }

    // A reference and not a copy: the string must live until calcula has returned.
    const std::string& t_;
    std::size_t i_ = 0;
    salida s_{};
};

// Un texto de expresion al azar, de profundidad acotada: numeros de todas las
// bases (pequenos, de borde, grandes), "*", N, unarios, parentesis y todos
// los binarios, con cuentas de desplazamiento a veces fuera de 0..31.
std::string expresion_al_azar(std::mt19937& g, int profundidad) {
    // Gives 0 to n - 1, so n cannot be 0. It uses a plain modulo instead of a standard
    // distribution, whose results may differ between libraries, so that a seed gives the same
    // texts everywhere.
    const auto azar = [&g](std::uint32_t n) { return static_cast<std::uint32_t>(g() % n); };
    std::string t;
    // One text in four tries for unary operators and gets 0 to 3 of them.
    const std::uint32_t unarios = azar(4) == 0 ? azar(4) : 0;
    for (std::uint32_t k = 0; k < unarios; ++k) t += "-~+"[azar(3)];
    // Every recursive call passes a smaller depth, which guarantees the end. The depth starts at 5
    // at most, so the limit of 32 open parentheses is never reached.
    if (profundidad > 0 && azar(4) == 0) {
        t += "(" + expresion_al_azar(g, profundidad - 1) + ")";
    } else {
        switch (azar(8)) {
            case 0: t += "*"; break;
            case 1: t += "N"; break;
            default: {
                // Values around the limits of shifts and of 16 and 32 bits. 46341 is the smallest
                // number whose square, 2147488281, goes past INT_MAX.
                static const std::uint32_t bordes[] = {0, 1, 2, 3, 7, 31, 32, 255, 65535, 65536,
                                                       0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 46341};
                // A third of the values are from the list, two ninths are any 32-bit number and
                // the rest are below 100. The small ones matter: with large numbers alone nearly
                // every product or shift would end in an error.
                const std::uint32_t v = azar(3) == 0 ? bordes[azar(std::size(bordes))] : azar(3) == 0 ? static_cast<std::uint32_t>(g()) : azar(100);
                // The longest text is the binary one: the prefix, 32 digits and the final zero
                // take 34 bytes.
                char b[40];
                switch (azar(4)) {
                    case 0: std::snprintf(b, sizeof b, "$%X", v); break;
                    case 1: std::snprintf(b, sizeof b, "@%o", v); break;
                    case 2: {
                        std::string bin;
                        // The bits come out from the lowest and each is put in front: 5 goes
                        // through "1", "01" and "101". Zero leaves the text empty, hence the "0"
                        // in the next line, since a prefix without digits is not valid.
                        for (std::uint32_t x = v; x != 0; x >>= 1) bin.insert(bin.begin(), static_cast<char>('0' + (x & 1)));
                        std::snprintf(b, sizeof b, "%%%s", bin.empty() ? "0" : bin.c_str());
                        break;
                    }
                    default: std::snprintf(b, sizeof b, "%u", v); break;
                }
                t += b;
            }
        }
    }
    // The right side is added without parentheses, so operators of several levels mix and
    // precedence is really tested. Texts such as "5%%101" or "2**" also come out of this, where
    // the same sign is an operator and then part of a term.
    if (profundidad > 0 && azar(3) != 0) {
        static const char* const binarios[] = {"*", "/", "%", "+", "-", "<<", ">>", "&", "^", "|"};
        t += binarios[azar(std::size(binarios))];
        t += expresion_al_azar(g, profundidad - 1);
    }
    return t;
}

TEST(ExpresionCpu12, PropiedadContraReferencia) {
    // The seed is fixed, so a failure is repeated in each run with the same expression.
    std::mt19937 g(12345);
    int con_error = 0;
    for (int k = 0; k < 20000; ++k) {
        const std::string t = expresion_al_azar(g, 1 + static_cast<int>(g() % 5));
        // The reference computes its answer without calling the evaluator under test, so a mistake
        // there is not copied into the expected result.
        const referencia::salida esperada = referencia(t).calcula();
        const resultado_expresion r = evalua(t);
        ASSERT_EQ(r.error, esperada.error) << t;
        if (esperada.error) {
            ++con_error;
            EXPECT_EQ(r.falla.tipo, esperada.tipo) << t;
            EXPECT_EQ(r.falla.columna, esperada.columna) << t;
        } else {
            EXPECT_EQ(r.valor, esperada.valor) << t;
            // The only name in these texts is N, which has a value, so the result must always be
            // final.
            EXPECT_TRUE(r.conocido) << t;
        }
    }
    // Las expresiones al azar pasan por los dos caminos.
    EXPECT_GT(con_error, 1000);
    // With the previous line, it demands over 1000 expressions of each kind; a change in the
    // generator that made nearly all fail, or nearly none, would leave one branch almost untested.
    EXPECT_LT(con_error, 19000);
}

// ---------------------------------------------------------------------------
// Lector de operandos.

// Una lectura junto con el operando que leyo.
struct lectura_con_operando : lectura_operando {
    // Adds the operand to the reading so that a test receives both in a single value.
    operando op{};
};

lectura_con_operando lee(std::string_view campo, std::size_t desde = 0) {
    lectura_con_operando r;
    // The cast assigns only the base part. The operand is written through the reference in the
    // last argument, and assigning the whole object would lose it.
    static_cast<lectura_operando&>(r) = lee_operando_cpu12(campo, desde, contexto(), r.op);
    return r;
}

// Fields that do not apply to a row carry filler, and the test does not look at them: base outside
// INDEXADO, acumulador outside ACUMULADOR, or valor in the forms with a register as offset.
struct caso_operando {
    const char* campo;
    tipo_operando tipo;
    tipo_indexado indexado;  // si es INDEXADO
    registro_cpu base;       // si es INDEXADO
    registro_cpu acumulador; // si es ACUMULADOR
    std::int32_t valor;      // el valor, o el desplazamiento del indexado
    std::size_t fin;
    bool conocido = true;
    std::size_t desde = 0;
};

TEST(LectorCpu12, Formas) {
    using enum tipo_operando;
    using enum tipo_indexado;
    using R = registro_cpu;
    // The same start can lead to different forms. "A,X" uses the accumulator, but "A,X+" uses the
    // name A with its value 0x42. "1,Q" ends at the comma with a direct operand of 1, because Q is
    // not an index register. fin always stops on the comma that separates operands, as in
    // "10,X,#$80", where it is 4.
    const caso_operando casos[] = {
        {"#1", INMEDIATO, DESPLAZAMIENTO, R::X, R::A, 1, 2},
        {"#TABLA+1", INMEDIATO, DESPLAZAMIENTO, R::X, R::A, 0x1001, 8},
        {"#-1", INMEDIATO, DESPLAZAMIENTO, R::X, R::A, -1, 3},
        {"#FUTURO", INMEDIATO, DESPLAZAMIENTO, R::X, R::A, 0, 7, false},
        {"#1,X", INMEDIATO, DESPLAZAMIENTO, R::X, R::A, 1, 2},  // la coma separa: no hay #e,r
        {"#$80,*", INMEDIATO, DESPLAZAMIENTO, R::X, R::A, 0x80, 4},
        {"$50", DIRECCION, DESPLAZAMIENTO, R::X, R::A, 0x50, 3},
        {"*", DIRECCION, DESPLAZAMIENTO, R::X, R::A, DIRECCION_LINEA, 1},
        {"A", DIRECCION, DESPLAZAMIENTO, R::X, R::A, 0x42, 1},  // sin coma, A es un nombre
        {"TABLA+1,X", INDEXADO, DESPLAZAMIENTO, R::X, R::A, 0x1001, 9},
        {",X", INDEXADO, DESPLAZAMIENTO, R::X, R::A, 0, 2},
        {",y", INDEXADO, DESPLAZAMIENTO, R::Y, R::A, 0, 2},
        {"-1,X", INDEXADO, DESPLAZAMIENTO, R::X, R::A, -1, 4},
        {"2,sp", INDEXADO, DESPLAZAMIENTO, R::SP, R::A, 2, 4},
        {"1000,Pc", INDEXADO, DESPLAZAMIENTO, R::PC, R::A, 1000, 7},
        {"(1+2)*2,X", INDEXADO, DESPLAZAMIENTO, R::X, R::A, 6, 9},
        {"'a',X", INDEXADO, DESPLAZAMIENTO, R::X, R::A, 97, 5},
        {"FUTURO,Y", INDEXADO, DESPLAZAMIENTO, R::Y, R::A, 0, 8, false},
        {"10,X,#$80", INDEXADO, DESPLAZAMIENTO, R::X, R::A, 10, 4},
        {"L,PCR", INDEXADO, RELATIVO_PC, R::PC, R::A, 0, 5, false},
        {"TABLA,pcr", INDEXADO, RELATIVO_PC, R::PC, R::A, 0x1000, 9},
        {",PCR", INDEXADO, RELATIVO_PC, R::PC, R::A, 0, 4},
        {"1,X+", INDEXADO, POST_INCREMENTO, R::X, R::A, 1, 4},
        {"8,-SP", INDEXADO, PRE_DECREMENTO, R::SP, R::A, 8, 5},
        {"1,y-", INDEXADO, POST_DECREMENTO, R::Y, R::A, 1, 4},
        {"3,+SP", INDEXADO, PRE_INCREMENTO, R::SP, R::A, 3, 5},
        {"N,SP+,$800", INDEXADO, POST_INCREMENTO, R::SP, R::A, 5, 5},
        {"0,X+", INDEXADO, POST_INCREMENTO, R::X, R::A, 0, 4},  // el rango de n no es del lector
        {",X+", INDEXADO, POST_INCREMENTO, R::X, R::A, 0, 3},
        {"A,X", INDEXADO, ACUMULADOR, R::X, R::A, 0, 3},
        {"b,sp", INDEXADO, ACUMULADOR, R::SP, R::B, 0, 4},
        {"D,Y", INDEXADO, ACUMULADOR, R::Y, R::D, 0, 3},
        {"D,PC", INDEXADO, ACUMULADOR, R::PC, R::D, 0, 4},
        {"A,X,B,Y", INDEXADO, ACUMULADOR, R::X, R::A, 0, 3},
        // A,PCR y A,X+ no son formas de acumulador: A es ahi un nombre.
        {"A,PCR", INDEXADO, RELATIVO_PC, R::PC, R::A, 0x42, 5},
        {"A,X+", INDEXADO, POST_INCREMENTO, R::X, R::A, 0x42, 4},
        {"[100,X]", INDEXADO, INDIRECTO, R::X, R::A, 100, 7},
        {"[-1,sp]", INDEXADO, INDIRECTO, R::SP, R::A, -1, 7},
        {"[TABLA+2,PC]", INDEXADO, INDIRECTO, R::PC, R::A, 0x1002, 12},
        {"[D,X]", INDEXADO, INDIRECTO_D, R::X, R::A, 0, 5},
        {"[d,pc],2", INDEXADO, INDIRECTO_D, R::PC, R::A, 0, 6},
        {"[D+1,Y]", INDEXADO, INDIRECTO, R::Y, R::A, 1, 7, false},  // D+1: D es un nombre
        // La coma sin registro indice detras separa operandos.
        {"$50,#1", DIRECCION, DESPLAZAMIENTO, R::X, R::A, 0x50, 3},
        {"1,XY", DIRECCION, DESPLAZAMIENTO, R::X, R::A, 1, 1},
        {"1,Q", DIRECCION, DESPLAZAMIENTO, R::X, R::A, 1, 1},
        {"1,-5", DIRECCION, DESPLAZAMIENTO, R::X, R::A, 1, 1},
        {"1,+N", DIRECCION, DESPLAZAMIENTO, R::X, R::A, 1, 1},
        {"A,B", DIRECCION, DESPLAZAMIENTO, R::X, R::A, 0x42, 1},
        {"$8000,0", DIRECCION, DESPLAZAMIENTO, R::X, R::A, 0x8000, 5},
        // Desde el medio del campo: la columna y el fin cuentan desde su principio.
        {"A,1,X", INDEXADO, DESPLAZAMIENTO, R::X, R::A, 1, 5, true, 2},
        {"#1,2,X+", INDEXADO, POST_INCREMENTO, R::X, R::A, 2, 7, true, 3},
    };
    for (const caso_operando& c : casos) {
        const lectura_con_operando r = lee(c.campo, c.desde);
        ASSERT_FALSE(r.error) << c.campo << ": falta " << static_cast<int>(r.falla.tipo) << " en " << r.falla.columna;
        EXPECT_EQ(r.op.tipo, c.tipo) << c.campo;
        // The operand remembers where it starts in the field, so later messages can point to it
        // even when it is not the first.
        EXPECT_EQ(r.op.columna, c.desde) << c.campo;
        EXPECT_EQ(r.fin, c.fin) << c.campo;
        if (c.tipo == INDEXADO) {
            EXPECT_EQ(r.op.indexado.tipo, c.indexado) << c.campo;
            EXPECT_EQ(r.op.indexado.base, c.base) << c.campo;
            if (c.indexado == ACUMULADOR) {
                EXPECT_EQ(r.op.indexado.acumulador, c.acumulador) << c.campo;
            }
            // With an accumulator or with D inside brackets the offset is in a register, so there
            // is no number to compare.
            if (c.indexado != ACUMULADOR && c.indexado != INDIRECTO_D) {
                EXPECT_EQ(r.op.indexado.desplazamiento.numero, c.valor) << c.campo;
                EXPECT_EQ(r.op.indexado.desplazamiento.conocido, c.conocido) << c.campo;
            }
        } else {
            EXPECT_EQ(r.op.valor.numero, c.valor) << c.campo;
            EXPECT_EQ(r.op.valor.conocido, c.conocido) << c.campo;
        }
    }
    // The name without a value must also come out through the indexed and indirect forms, not only
    // from a plain expression.
    EXPECT_EQ(lee("L,PCR").desconocido, "L");
    EXPECT_EQ(lee("[D+1,Y]").desconocido, "D");
    EXPECT_EQ(lee("TABLA,X").desconocido, "");
}

TEST(LectorCpu12, Faltas) {
    using enum falta;
    // With nothing before the comma there is no operand to separate, so ",Q" is a wrong register
    // although "1,Q" is valid. The text of a register fault leaves out a sign next to a known
    // register ("1,PC+" gives "PC") but keeps it when the name is unknown (",+Q" gives "+Q").
    const std::vector<caso_falta> casos = {
        {"", OPERANDO_NO_VALIDO, 0, ""}, {"#", OPERANDO_NO_VALIDO, 1, "#"}, {"#1]", OPERANDO_NO_VALIDO, 2, "#1]"},
        {"1]", OPERANDO_NO_VALIDO, 1, "1]"}, {",", OPERANDO_NO_VALIDO, 1, ","}, {",,X", OPERANDO_NO_VALIDO, 1, ",,X"},
        {"1,X+1", OPERANDO_NO_VALIDO, 4, "1,X+1"}, {"1,X]", OPERANDO_NO_VALIDO, 3, "1,X]"},
        {"1,+X+", OPERANDO_NO_VALIDO, 4, "1,+X+"}, {"A,X]", OPERANDO_NO_VALIDO, 3, "A,X]"},
        {"[1,X", OPERANDO_NO_VALIDO, 4, "[1,X"}, {"[1]", OPERANDO_NO_VALIDO, 2, "[1]"},
        {"[1,X]Z", OPERANDO_NO_VALIDO, 5, "[1,X]Z"}, {"[,X]", OPERANDO_NO_VALIDO, 1, "[,X]"},
        {"[1,]", OPERANDO_NO_VALIDO, 3, "[1,]"}, {"[D,X", OPERANDO_NO_VALIDO, 4, "[D,X"},
        {"(1,X)", OPERANDO_NO_VALIDO, 2, "(1,X)"}, {"LDAA #1", OPERANDO_NO_VALIDO, 4, "LDAA #1"},
        // Donde va un registro indice hay otra cosa.
        {"1,PC+", REGISTRO_NO_VALIDO, 2, "PC"}, {"1,pc-", REGISTRO_NO_VALIDO, 2, "pc"},
        {"1,+PC", REGISTRO_NO_VALIDO, 3, "PC"}, {"1,-PCR", REGISTRO_NO_VALIDO, 3, "PCR"},
        {"1,PCR+", REGISTRO_NO_VALIDO, 2, "PCR"}, {",Q", REGISTRO_NO_VALIDO, 1, "Q"},
        {",+Q", REGISTRO_NO_VALIDO, 1, "+Q"}, {",XY,1", REGISTRO_NO_VALIDO, 1, "XY"},
        {"[1,Q]", REGISTRO_NO_VALIDO, 3, "Q"}, {"[1,PCR]", REGISTRO_NO_VALIDO, 3, "PCR"},
        {"[D,X+]", REGISTRO_NO_VALIDO, 3, "X+"}, {"[D,A]", REGISTRO_NO_VALIDO, 3, "A"},
        // Las de la expresion, con su columna en el campo.
        {"#1/0", DIVISION_POR_CERO, 2}, {"[1<<40,X]", DESPLAZAMIENTO_DE_BITS, 2, "", 40},
        {"'ab',X", TEXTO_DE_VARIOS, 0, "'ab'"}, {"#'a", TEXTO_SIN_CERRAR, 1, "'a"},
        {"$100000000,X", LITERAL_FUERA_DE_RANGO, 0, "$100000000"},
        {"A,#1/0", DIVISION_POR_CERO, 4, "", 0, 2},
    };
    for (const caso_falta& c : casos) {
        const lectura_con_operando r = lee(c.texto, c.desde);
        ASSERT_TRUE(r.error) << c.texto;
        EXPECT_EQ(r.falla.tipo, c.tipo) << c.texto;
        EXPECT_EQ(r.falla.columna, c.columna) << c.texto;
        EXPECT_EQ(r.falla.texto, c.diagnostico) << c.texto;
        EXPECT_EQ(r.falla.numero, c.numero) << c.texto;
    }
}

TEST(LectorCpu12, Registros) {
    using R = registro_cpu;
    struct caso { const char* campo; std::size_t desde; R registro; std::size_t fin; };
    // Register names are accepted in any case, unlike the names of an expression. The end is left
    // on the comma, and the next register is read from the position after it, as in "A,B" from 2.
    const caso casos[] = {
        {"A", 0, R::A, 1}, {"b", 0, R::B, 1}, {"ccr", 0, R::CCR, 3}, {"D", 0, R::D, 1}, {"x", 0, R::X, 1},
        {"Y", 0, R::Y, 1}, {"Sp", 0, R::SP, 2}, {"PC", 0, R::PC, 2}, {"A,B", 0, R::A, 1}, {"A,B", 2, R::B, 3},
        {"CCR,A", 0, R::CCR, 3},
    };
    for (const caso& c : casos) {
        const lectura_registro r = lee_registro_cpu12(c.campo, c.desde);
        ASSERT_FALSE(r.error) << c.campo;
        EXPECT_EQ(r.registro, c.registro) << c.campo;
        EXPECT_EQ(r.fin, c.fin) << c.campo;
    }
    struct caso_malo { const char* campo; std::size_t desde; const char* texto; };
    // The fault carries the whole piece up to the comma and not only the wrong character: "AB,X"
    // gives "AB" and "A+" gives "A+". Reading at the end of the text, as in "A," from 2, is a
    // fault with an empty text and not an access past the end.
    const caso_malo malos[] = {
        {"Q", 0, "Q"}, {"A+", 0, "A+"}, {"A,PCR", 2, "PCR"}, {"", 0, ""}, {"A,", 2, ""}, {"X]", 0, "X]"},
        {"AB,X", 0, "AB"}, {"CC", 0, "CC"}, {"#1", 0, "#1"},
    };
    for (const caso_malo& c : malos) {
        const lectura_registro r = lee_registro_cpu12(c.campo, c.desde);
        ASSERT_TRUE(r.error) << c.campo;
        EXPECT_EQ(r.falla.tipo, falta::REGISTRO_NO_VALIDO) << c.campo;
        EXPECT_EQ(r.falla.columna, c.desde) << c.campo;
        EXPECT_EQ(r.falla.texto, c.texto) << c.campo;
    }
}

// Un desplazamiento al azar escrito en decimal se lee igual, en cada forma
// que lo lleva.
TEST(LectorCpu12, PropiedadDesplazamientoDecimal) {
    std::mt19937 g(777);
    static const char* const bases[] = {"X", "Y", "SP", "PC", "x", "sp"};
    for (int k = 0; k < 5000; ++k) {
        // From -100000 to 100000, beyond what 16 bits can hold on purpose: the reader must return
        // the number as written and leave the range to later steps.
        const std::int32_t d = static_cast<std::int32_t>(g() % 200001) - 100000;
        const std::string base = bases[g() % std::size(bases)];
        const std::string n = std::to_string(d);
        // The text is a temporary that is gone after this line, so the checks use only the numbers
        // and types of the result.
        const lectura_con_operando idx = lee(n + "," + base);
        ASSERT_FALSE(idx.error) << n;
        EXPECT_EQ(idx.op.indexado.tipo, tipo_indexado::DESPLAZAMIENTO);
        EXPECT_EQ(idx.op.indexado.desplazamiento.numero, d) << n;
        const lectura_con_operando ind = lee("[" + n + "," + base + "]");
        ASSERT_FALSE(ind.error) << n;
        EXPECT_EQ(ind.op.indexado.tipo, tipo_indexado::INDIRECTO);
        EXPECT_EQ(ind.op.indexado.desplazamiento.numero, d) << n;
        const lectura_con_operando inm = lee("#" + n);
        ASSERT_FALSE(inm.error) << n;
        EXPECT_EQ(inm.op.valor.numero, d) << n;
        // For PCR the reader gives the target as written, with no subtraction of the program
        // counter, so the same d is expected.
        const lectura_con_operando pcr = lee(n + ",PCR");
        ASSERT_FALSE(pcr.error) << n;
        EXPECT_EQ(pcr.op.indexado.tipo, tipo_indexado::RELATIVO_PC);
        EXPECT_EQ(pcr.op.indexado.desplazamiento.numero, d) << n;
    }
}

// ---------------------------------------------------------------------------
// Codificacion del indexado.

TEST(IndexadoCpu12, TamanoEnLosBordes) {
    using enum tipo_indexado;
    struct caso { tipo_indexado tipo; std::int32_t d; int tamano; };
    // Pairs on each side of the limits: -16 to 15 take one byte, -256 to 255 take two, and the
    // rest three. Both 65535 and -32768 are accepted in three, as 16 bits may be read with or
    // without sign. INDIRECTO takes three even with 0, since it has no short form.
    const caso casos[] = {
        {DESPLAZAMIENTO, -16, 1}, {DESPLAZAMIENTO, 15, 1}, {DESPLAZAMIENTO, 0, 1},
        {DESPLAZAMIENTO, 16, 2}, {DESPLAZAMIENTO, -17, 2}, {DESPLAZAMIENTO, -256, 2}, {DESPLAZAMIENTO, 255, 2},
        {DESPLAZAMIENTO, 256, 3}, {DESPLAZAMIENTO, -257, 3}, {DESPLAZAMIENTO, 65535, 3}, {DESPLAZAMIENTO, -32768, 3},
        {RELATIVO_PC, -16, 1}, {RELATIVO_PC, 16, 2}, {RELATIVO_PC, 255, 2}, {RELATIVO_PC, -257, 3},
        {PRE_INCREMENTO, 8, 1}, {POST_DECREMENTO, 1, 1}, {ACUMULADOR, 0, 1}, {INDIRECTO_D, 0, 1},
        {INDIRECTO, 0, 3}, {INDIRECTO, 15, 3},
    };
    for (const caso& c : casos) EXPECT_EQ(tamano_indexado(c.tipo, c.d), c.tamano) << static_cast<int>(c.tipo) << " " << c.d;
}

TEST(IndexadoCpu12, BytesEnCadaTamano) {
    using enum tipo_indexado;
    using R = registro_cpu;
    // acc goes last and has a default so that only the rows that use an accumulator other than A
    // need to give it.
    struct caso { tipo_indexado tipo; R base; std::int32_t d; int tamano; std::vector<int> bytes; R acc = R::A; };
    // In the two-byte form the sign goes in the lowest bit of the first byte: 2 over SP is F0 02,
    // while -1 over X is E1 FF. The auto forms store n - 1 when they add, so 8 ends in 7 (0x37),
    // and the negative in four bits when they subtract, so 1 ends in F (0x2F) and 8 in 8 (0xB8).
    const std::vector<caso> casos = {
        // Un desplazamiento corto tambien va en las formas largas si se pide.
        {DESPLAZAMIENTO, R::SP, 2, 1, {0x82}}, {DESPLAZAMIENTO, R::SP, 2, 2, {0xF0, 0x02}},
        {DESPLAZAMIENTO, R::SP, 2, 3, {0xF2, 0x00, 0x02}},
        {DESPLAZAMIENTO, R::X, -1, 1, {0x1F}}, {DESPLAZAMIENTO, R::X, -1, 2, {0xE1, 0xFF}},
        {DESPLAZAMIENTO, R::X, -1, 3, {0xE2, 0xFF, 0xFF}},
        {DESPLAZAMIENTO, R::X, -16, 2, {0xE1, 0xF0}}, {DESPLAZAMIENTO, R::PC, 15, 1, {0xCF}},
        {DESPLAZAMIENTO, R::PC, 15, 2, {0xF8, 0x0F}}, {DESPLAZAMIENTO, R::Y, 16, 2, {0xE8, 0x10}},
        {DESPLAZAMIENTO, R::X, 65535, 3, {0xE2, 0xFF, 0xFF}}, {DESPLAZAMIENTO, R::SP, -32768, 3, {0xF2, 0x80, 0x00}},
        {RELATIVO_PC, R::PC, -3, 1, {0xDD}}, {RELATIVO_PC, R::PC, -100, 2, {0xF9, 0x9C}},
        // Auto: n 1 y 8 en cada sentido.
        {PRE_DECREMENTO, R::X, 1, 1, {0x2F}}, {POST_INCREMENTO, R::X, 8, 1, {0x37}},
        {PRE_INCREMENTO, R::Y, 8, 1, {0x67}}, {PRE_DECREMENTO, R::Y, 1, 1, {0x6F}},
        {POST_DECREMENTO, R::SP, 8, 1, {0xB8}}, {POST_INCREMENTO, R::SP, 1, 1, {0xB0}},
        {ACUMULADOR, R::Y, 0, 1, {0xEC}}, {ACUMULADOR, R::PC, 0, 1, {0xFD}, R::B},
        {INDIRECTO, R::SP, 65535, 3, {0xF3, 0xFF, 0xFF}}, {INDIRECTO, R::PC, 0, 3, {0xFB, 0x00, 0x00}},
        {INDIRECTO_D, R::SP, 0, 1, {0xF7}}, {INDIRECTO_D, R::PC, 0, 1, {0xFF}},
    };
    for (const caso& c : casos) {
        operando_indexado ix;
        ix.tipo = c.tipo;
        ix.base = c.base;
        ix.acumulador = c.acc;
        // The offset and the size go as separate arguments, and the one inside ix is left unset:
        // the number to encode need not be the one written, as happens with RELATIVO_PC.
        const bytes_indexado b = codifica_indexado(ix, c.d, c.tamano);
        std::vector<int> obtenidos;
        // Only the bytes declared in cuantos are collected, so the comparison checks the length as
        // well as the contents.
        for (int k = 0; k < b.cuantos; ++k) obtenidos.push_back(b.byte[static_cast<std::size_t>(k)]);
        EXPECT_EQ(obtenidos, c.bytes) << static_cast<int>(c.tipo) << " " << c.d << " en " << c.tamano;
    }
}

TEST(IndexadoCpu12, TransferenciasYBucles) {
    using R = registro_cpu;
    using par = std::array<std::uint8_t, 2>;
    using trio = std::array<std::uint8_t, 3>;
    // The outer parentheses are needed: without them the macro would split its arguments at the
    // comma inside the braces.
    EXPECT_EQ(codifica_transferencia(transferencia::TFR, R::SP, R::X), (par{0xB7, 0x75}));
    EXPECT_EQ(codifica_transferencia(transferencia::EXG, R::Y, R::SP), (par{0xB7, 0xE7}));
    EXPECT_EQ(codifica_transferencia(transferencia::SEX, R::CCR, R::Y), (par{0xB7, 0x26}));
    // 9 bits: -256 y 255 son los bordes.
    EXPECT_EQ(codifica_bucle(primitiva_bucle::DBEQ, R::B, -256), (trio{0x04, 0x11, 0x00}));
    // The ninth bit of the distance goes in the second byte, as 0x10. Here 255 leaves it clear and
    // gives 44 FF, while -1 with IBEQ has the same last byte but sets it, 96 FF.
    EXPECT_EQ(codifica_bucle(primitiva_bucle::TBEQ, R::D, 255), (trio{0x04, 0x44, 0xFF}));
    EXPECT_EQ(codifica_bucle(primitiva_bucle::TBNE, R::X, 0), (trio{0x04, 0x65, 0x00}));
    EXPECT_EQ(codifica_bucle(primitiva_bucle::IBEQ, R::Y, -1), (trio{0x04, 0x96, 0xFF}));
}

// Las mayusculas de ocho bytes a la vez, contra las de byte a byte: cada
// valor de byte en cada puesto, entre vecinos que tambien son letras o no.
TEST(PalabrasCpu12, MayusculasDeOchoBytes) {
    // Only the ASCII letters change. Bytes from 0x80 up must come out as they were, including
    // 0xE1, which is "a" with the high bit set.
    const auto una = [](unsigned char c) {
        return static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    };
    for (unsigned v = 0; v < 256; ++v)
        for (unsigned vecino : {0u, 'a' - 1u, 'a' + 0u, 'z' + 0u, 'z' + 1u, 0x80u, 0xE1u, 0xFFu})
            for (unsigned puesto = 0; puesto < 8; ++puesto) {
                unsigned char b[8];
                // The neighbours sit at the edges of the letter range, so a carry or borrow that
                // passes from one byte to the next inside the 64-bit word would change one of them
                // and be seen.
                for (unsigned k = 0; k < 8; ++k) b[k] = static_cast<unsigned char>(k == puesto ? v : vecino);
                std::uint64_t x;
                // Copying the bytes avoids any alignment requirement. The order of bytes in the
                // machine does not matter, because the copy back undoes it.
                std::memcpy(&x, b, 8);
                x = detalle_cpu12::mayusculas_de_ocho(x);
                unsigned char r[8];
                std::memcpy(r, &x, 8);
                for (unsigned k = 0; k < 8; ++k) ASSERT_EQ(r[k], una(b[k])) << v << " " << vecino << " " << puesto;
            }
}

// Una palabra como la da una linea: tras su principio pueden leerse 16 bytes.
struct de_linea {
    static constexpr std::size_t LEGIBLES = 16;
    std::string_view texto;
    const char* data() const { return texto.data(); }
    std::size_t size() const { return texto.size(); }
};

// La busqueda de una sola tabla contra la de etapas, sobre cada palabra en
// varias cajas, sus vecinas que no lo son y textos al azar: leida de una
// linea (ocho bytes de una vez, con bytes cualesquiera tras ella) y de un
// texto suelto (byte a byte).
TEST(PalabrasCpu12, IgualQueLaBusquedaPorEtapas) {
    prueba::azar azar(1212);
    // Filler to place after a word: letters, quotes, blanks and high bytes, which a search that
    // looked past the end would take as part of it. The dot after \x80 also ends that escape,
    // which would otherwise take in any hexadecimal digit that followed.
    const std::string relleno = "aZz;' \t\"\xff\x80.0ldaaINCLUDE";
    std::size_t encontradas = 0;
    const auto compara = [&](const std::string& t) {
        SCOPED_TRACE(t);
        // The full name is needed: inside this namespace a bare referencia would be the class of
        // the expression tests.
        const palabra_cpu12 esperada = ::hc12::referencia::busca_palabra_cpu12(t);
        // Counted from the reference, so the final check fails if the lists stop producing real
        // words and the comparison becomes one of misses only.
        encontradas += esperada.clave();
        EXPECT_EQ(busca_palabra_cpu12(std::string_view(t)).valor, esperada.valor);
        std::string bufer = t;
        while (bufer.size() < t.size() + de_linea::LEGIBLES) bufer += relleno[azar(relleno.size())];
        // The view is taken once the buffer has stopped growing, since growth may move its
        // contents. It covers only the length of t, and the filler after it fulfils the promise of
        // LEGIBLES even when t is empty.
        EXPECT_EQ(busca_palabra_cpu12(de_linea{std::string_view(bufer).substr(0, t.size())}).valor, esperada.valor);
    };
    std::vector<std::string> nombres;
    for (const fila_cpu12& f : detalle_cpu12::filas) nombres.emplace_back(f.mnemonico);
    for (const nombre_directiva& d : directivas_cpu12) nombres.emplace_back(d.nombre);
    for (const std::string& n : nombres) {
        // Three variants of each name: all lower case, lower case in the odd positions (LDAA
        // becomes LdAa) and each letter at random.
        std::string minusculas = n, alternas = n, al_azar = n;
        for (std::size_t i = 0; i < n.size(); ++i) {
            const auto baja = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
            minusculas[i] = baja(n[i]);
            if (i % 2 == 1) alternas[i] = baja(n[i]);
            if (azar(2) == 0) al_azar[i] = baja(n[i]);
        }
        for (const std::string& t : {n, minusculas, alternas, al_azar}) {
            compara(t);
            compara(t + "A");
            // The string is built with a length because a "\0" literal would add nothing. A zero
            // byte at the end must count as part of the word and not vanish as if it were padding.
            compara(t + std::string(1, '\0'));
            compara(t.substr(0, t.size() - 1));
            compara(t.substr(1));
            std::string cambiada = t;
            // Flips a single bit. If it is the one for upper and lower case the word is still
            // valid; the reference decides what is expected, so the test needs no exceptions.
            cambiada[azar(t.size())] ^= static_cast<char>(1u << azar(8));
            compara(cambiada);
        }
    }
    // Besides letters, it has the characters next to the ranges of letters and digits, and 0xC1
    // and 0xE1, which become "A" and "a" if the high bit is dropped.
    const std::string letras = "ABCDEFGHILMNOPQRSTUVWXYabcdeilmnorstuvwxy.0123_@[`{\x80\xc1\xe1\xff";
    for (int k = 0; k < 200000; ++k) {
        // Lengths from 0 to 10, so the empty text and words longer than the eight bytes read at
        // once are both covered.
        std::string t(azar(11), ' ');
        for (char& c : t) c = azar(40) == 0 ? '\0' : letras[azar(letras.size())];
        compara(t);
    }
    // Las palabras mismas, al menos, se han encontrado.
    EXPECT_GE(encontradas, 4 * nombres.size());
}

}  // namespace
}  // namespace hc12
