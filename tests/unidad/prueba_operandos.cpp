// Literales, clasificacion de operandos y tabla de simbolos.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "../comun/aleatorio.h"
#include "operandos/clasificador.h"
#include "operandos/etiquetas.h"
#include "../comun/referencia_operandos.h"

namespace hc12 {
namespace {

// La maquina de estados de siempre, con la que se compara el clasificador.
using referencia::clase_texto;
using referencia::texto_valor;
using referencia::valida_operando;
using referencia::isodigit;
using referencia::isbdigit;
using referencia::asctoint;
using referencia::dectoint;
using referencia::es_operando_general;
using enum referencia::clase_texto;

constexpr std::int32_t SIN_VALOR = 0;  // el resultado no trae valor

struct caso_texto {
    const char* texto;
    clase_texto resultado;
    std::int32_t valor;  // valor_operando del resultado
};

TEST(Literales, ValidaOperando) {
    const caso_texto casos[] = {
        {"", TEXTO_INVALIDO, SIN_VALOR},
        {"$", TEXTO_INVALIDO, SIN_VALOR}, {"@", TEXTO_INVALIDO, SIN_VALOR},  {"%", TEXTO_INVALIDO, SIN_VALOR},  // prefijo sin cifras
        {"007", TEXTO_LITERAL, 7},        {"@17", TEXTO_LITERAL, 15},        {"%1010", TEXTO_LITERAL, 10},
        {"$0A", TEXTO_LITERAL, 10},       {"$0a", TEXTO_LITERAL, 10},        {"$FFFF", TEXTO_LITERAL, 65535},
        {"12AB", TEXTO_INVALIDO, SIN_VALOR}, {"$1G", TEXTO_INVALIDO, SIN_VALOR}, {"@8", TEXTO_INVALIDO, SIN_VALOR},
        {"%2", TEXTO_INVALIDO, SIN_VALOR},   {"-5", TEXTO_INVALIDO, SIN_VALOR},  {"+5", TEXTO_INVALIDO, SIN_VALOR},
        {"1A", TEXTO_INVALIDO, SIN_VALOR},   {"_A", TEXTO_INVALIDO, SIN_VALOR},
        {"A_1", TEXTO_NOMBRE, SIN_VALOR}, {"X", TEXTO_NOMBRE, SIN_VALOR},
        {"ORG", TEXTO_NOMBRE, SIN_VALOR},
        {"LDAA", TEXTO_INVALIDO, SIN_VALOR},
        {"\"A", TEXTO_INVALIDO, SIN_VALOR},    {"\"A\"B", TEXTO_INVALIDO, SIN_VALOR}, {"\"\xC3\xA9\"", TEXTO_INVALIDO, SIN_VALOR},
        {"\",\"", TEXTO_LITERAL, 44},         {"\"A\"", TEXTO_LITERAL, 65},          {"\"0\"", TEXTO_LITERAL, 48},
        {"\"{\"", TEXTO_LITERAL, 123},
        // Una constante es de un caracter exactamente.
        {"\"\"", TEXTO_INVALIDO, SIN_VALOR},  {"\"AB\"", TEXTO_INVALIDO, SIN_VALOR},   {"\"ABC\"", TEXTO_INVALIDO, SIN_VALOR},
        // Hasta 2^32-1 el literal se lee en complemento a dos; mas alla no vale.
        {"$FFFFFFFF", TEXTO_LITERAL, -1},     {"$0FFFFFFFF", TEXTO_LITERAL, -1},     {"@37777777777", TEXTO_LITERAL, -1},
        {"%11111111111111111111111111111111", TEXTO_LITERAL, -1},
        {"$100000000", TEXTO_INVALIDO, SIN_VALOR}, {"$1000000FF", TEXTO_INVALIDO, SIN_VALOR},
        {"@40000000000", TEXTO_INVALIDO, SIN_VALOR}, {"@77777777777", TEXTO_INVALIDO, SIN_VALOR},
        {"%100000000000000000000000000000000", TEXTO_INVALIDO, SIN_VALOR},
        {"2147483647", TEXTO_LITERAL, INT_MAX},
        {"2147483648", TEXTO_INVALIDO, SIN_VALOR},           // el decimal no da la vuelta
        {"99999999999999999999", TEXTO_INVALIDO, SIN_VALOR},
        {"\"ABCDEFG\"", TEXTO_INVALIDO, SIN_VALOR},          // 14 cifras, pero pasa de 2147483647
        {"\"\x01\x02\x03\x04\x05\x06\x07\x08\x09\"", TEXTO_INVALIDO, SIN_VALOR},
        {"\"AB\x01\x02\x03\x04\x05\x06\x07\x08\"", TEXTO_INVALIDO, SIN_VALOR},  // 15 cifras
        {"A\xE9", TEXTO_INVALIDO, SIN_VALOR},                // 0x80..0xFF no es letra
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        const texto_valor r = valida_operando(c.texto);
        EXPECT_EQ(r.clase, c.resultado);
        EXPECT_EQ(r.valor_operando, c.valor);
    }
}

TEST(Literales, ClasesDeCifrasYConstantes) {
    EXPECT_EQ(isodigit('7'), 1);
    EXPECT_EQ(isodigit('8'), 0);
    EXPECT_EQ(isbdigit('1'), 1);
    EXPECT_EQ(isbdigit('2'), 0);
    EXPECT_EQ(isodigit(0xB7), 0);
    EXPECT_EQ(asctoint("\"A\""), 65);
}

struct caso_modo {
    const char* texto;  // nullptr: el campo no existe
    modo_operando modo;
    std::int32_t valor;
};

TEST(Clasificador, ModoYValorDeCadaOperando) {
    const caso_modo casos[] = {
        {nullptr, SIN_OPERANDO, SIN_VALOR},
        {"#$FF", INMEDIATO_8, 255},        {"#255", INMEDIATO_8, 255},
        {"#%11111111", INMEDIATO_8, 255},  {"#$100", INMEDIATO_16, 256},
        {"#@400", INMEDIATO_16, 256},      {"#\"a\"", INMEDIATO_8, 65},
        {"#\",\"", INMEDIATO_8, 44},       {"#LOOP", REF_ETIQUETA_INM, SIN_VALOR},
        {"#", OPERANDO_INVALIDO, SIN_VALOR}, {"#5,X", OPERANDO_INVALIDO, SIN_VALOR},
        {"##5", OPERANDO_INVALIDO, SIN_VALOR},
        {"0", DIRECTO, 0},                 {"255", DIRECTO, 255},
        {"@17", DIRECTO, 15},              {"%1010", DIRECTO, 10},
        {"256", EXTENDIDO, 256},           {"$FFFF", EXTENDIDO, 65535},
        {"65536", OPERANDO_INVALIDO, 65536}, {"$10000", OPERANDO_INVALIDO, 65536},
        {"$FFFFFFFF", OPERANDO_INVALIDO, -1},
        {"-1", OPERANDO_INVALIDO, SIN_VALOR}, {"12AB", OPERANDO_INVALIDO, SIN_VALOR},
        {"\"A", OPERANDO_INVALIDO, SIN_VALOR},
        {"$10,X", INDEXADO_X, 16},         {"0,X", INDEXADO_X, 0},
        {"$10,Y", INDEXADO_Y, 16},         {",X", OPERANDO_INVALIDO, SIN_VALOR},
        {"LOOP", REF_ETIQUETA, SIN_VALOR}, {"ORG", REF_ETIQUETA, SIN_VALOR},
        {"loop,x", REF_ETIQUETA_X, SIN_VALOR}, {"A,X", REF_ETIQUETA_X, SIN_VALOR},
        {"LOOP,Y", REF_ETIQUETA_Y, SIN_VALOR}, {"LDAA", OPERANDO_INVALIDO, SIN_VALOR},
        {"ldaa", OPERANDO_INVALIDO, SIN_VALOR},
        // Etiquetas como campo de etiqueta, y valores impresos en decimal.
        {"1LOOP", OPERANDO_INVALIDO, SIN_VALOR}, {"4660", EXTENDIDO, 4660},
        {"-5", OPERANDO_INVALIDO, SIN_VALOR},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto ? c.texto : "(sin operando)");
        const std::optional<std::string_view> t =
            c.texto ? std::optional<std::string_view>(c.texto) : std::nullopt;
        const operando_clasificado r = es_operando(t);
        EXPECT_EQ(r.modo, c.modo);
        EXPECT_EQ(r.valor_operando, c.valor);
    }
}

// Las formas del CPU12 que el lenguaje no puede codificar son operandos no
// validos: ninguna se confunde con otro modo. Al lado, las formas validas
// vecinas. Un sufijo de indice no valido se rechaza antes de evaluar el valor.
TEST(Clasificador, FormasQueNoSeCodificanYSusVecinas) {
    const caso_modo casos[] = {
        {"2,SP", OPERANDO_INVALIDO, SIN_VALOR},    {"0,PC", OPERANDO_INVALIDO, SIN_VALOR},
        {"2,X+", OPERANDO_INVALIDO, SIN_VALOR},    {"1,-X", OPERANDO_INVALIDO, SIN_VALOR},
        {"5,+X", OPERANDO_INVALIDO, SIN_VALOR},    {"1,X-", OPERANDO_INVALIDO, SIN_VALOR},
        {"5,", OPERANDO_INVALIDO, SIN_VALOR},      {"1,X,Y", OPERANDO_INVALIDO, SIN_VALOR},
        {"$50,#$01", OPERANDO_INVALIDO, SIN_VALOR}, {"$8000,$30", OPERANDO_INVALIDO, SIN_VALOR},
        {"A,B", OPERANDO_INVALIDO, SIN_VALOR},     {"LOOP,SP", OPERANDO_INVALIDO, SIN_VALOR},
        {"LOOP,", OPERANDO_INVALIDO, SIN_VALOR},   {"5,YX", OPERANDO_INVALIDO, SIN_VALOR},
        // Un desplazamiento indexado pasa de 255: no es extendido.
        {"$100,X", OPERANDO_INVALIDO, 256},         {"$0800,Y", OPERANDO_INVALIDO, 0x800},
        {"$10000,X", OPERANDO_INVALIDO, 0x10000},
        // Literales que no caben o sin cifras, constantes de mas de un caracter.
        {"$100000010", OPERANDO_INVALIDO, SIN_VALOR}, {"$", OPERANDO_INVALIDO, SIN_VALOR},
        {"#%", OPERANDO_INVALIDO, SIN_VALOR},      {"#$", OPERANDO_INVALIDO, SIN_VALOR},
        {"#@", OPERANDO_INVALIDO, SIN_VALOR},      {"\"HI\"", OPERANDO_INVALIDO, SIN_VALOR},
        {"#\"AB\"", OPERANDO_INVALIDO, SIN_VALOR}, {"\"\"", OPERANDO_INVALIDO, SIN_VALOR},
        // Vecinas validas.
        {"5,X", INDEXADO_X, 5},                     {"$FF,Y", INDEXADO_Y, 255},
        {"5,x", INDEXADO_X, 5},                     {"255,X", INDEXADO_X, 255},
        {"LOOP,X", REF_ETIQUETA_X, SIN_VALOR},     {"A,X", REF_ETIQUETA_X, SIN_VALOR},
        {"#\"A\"", INMEDIATO_8, 65},               {"\"A\"", DIRECTO, 65},
        {"$FFFF", EXTENDIDO, 65535},                {"$0FF", DIRECTO, 255},
        {"#\",\"", INMEDIATO_8, 44},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        const operando_clasificado r = es_operando(c.texto);
        EXPECT_EQ(r.modo, c.modo);
        EXPECT_EQ(r.valor_operando, c.valor);
    }
}

// Textos de cualquier largo se clasifican enteros, sin limite de bufer.
TEST(Clasificador, TextosLargosEnteros) {
    const std::string nombre(1000, 'Q');
    EXPECT_EQ(es_operando(nombre).modo, REF_ETIQUETA);
    EXPECT_EQ(es_operando(nombre + ",X").modo, REF_ETIQUETA_X);
    const operando_clasificado largo = es_operando("$" + std::string(990, '0') + "12");
    EXPECT_EQ(largo.modo, DIRECTO);
    EXPECT_EQ(largo.valor_operando, 0x12);
    EXPECT_EQ(es_operando(std::string(1000, '9')).modo, OPERANDO_INVALIDO);
}

TEST(TablaDeSimbolos, BuscaEInserta) {
    tabla_etiquetas t{};
    const int& n = t.num_etiquetas;
    EXPECT_EQ(busca_etiqueta("LOOP", t, n), -1);
    EXPECT_EQ(inserta_etiqueta("LOOP", 0x1000, t), true);
    EXPECT_EQ(busca_etiqueta("LOOP", t, n), 0);
    EXPECT_EQ(busca_etiqueta("loop", t, n), -1);
    EXPECT_EQ(busca_etiqueta("LOO", t, n), -1);
    const std::string de14 = "ABCDEFGHIJKLMN", de40(40, 'Z');
    EXPECT_EQ(inserta_etiqueta(de14, 14, t), true);
    EXPECT_EQ(inserta_etiqueta(de40, 40, t), true);
    EXPECT_EQ(t[busca_etiqueta(de14, t, n)].valor, 14);
    EXPECT_EQ(t[busca_etiqueta(de40, t, n)].valor, 40);
    EXPECT_EQ(busca_etiqueta(de40.substr(0, 14), t, n), -1);  // sin cortes a 14
    while (n < MAX_ETIQUETAS) ASSERT_EQ(inserta_etiqueta("E" + std::to_string(n), n, t), true);
    EXPECT_EQ(inserta_etiqueta("LA51", 51, t), false);
    EXPECT_EQ(n, 50);
    EXPECT_EQ(busca_etiqueta("LA51", t, n), -1);
    EXPECT_EQ(t[0].valor, 0x1000);
}

// Propiedad: la busqueda por dispersion da lo que una busqueda lineal de la
// primera entrada igual entre las total primeras, con nombres que comparten
// largo, primer y ultimo byte (la misma casilla), repetidos y vacios, y con
// cualquier total de 0 al de la tabla.
TEST(TablaDeSimbolos, ComoLaBusquedaLineal) {
    std::uint64_t semilla = 4242;
    auto azar = [&semilla](std::uint32_t n) {
        return static_cast<std::uint32_t>(prueba::aleatorio_menor_que(semilla, n));
    };
    const auto nombre = [&azar] {
        std::string r(azar(5), 'A');
        for (char& c : r) c = "ABZ_1"[azar(5)];
        return r;
    };
    for (int vuelta = 0; vuelta < 300; ++vuelta) {
        tabla_etiquetas t{};
        const int& n = t.num_etiquetas;
        while (n < MAX_ETIQUETAS) ASSERT_EQ(inserta_etiqueta(nombre(), n, t), true);
        for (int i = 0; i < 200; ++i) {
            const std::string buscado = nombre();
            const int total = static_cast<int>(azar(MAX_ETIQUETAS + 1));
            int esperado = -1;
            for (int k = 0; k < total && esperado == -1; ++k)
                if (t[k].identificador == buscado) esperado = k;
            ASSERT_EQ(busca_etiqueta(buscado, t, total), esperado) << buscado << " " << total;
        }
    }
}

}  // namespace
}  // namespace hc12

namespace hc12 {
namespace {

// Propiedad: sobre textos de bytes cualesquiera es_operando da siempre uno de
// sus codigos, y un codigo numerico trae un valor dentro de su rango. Con los
// saneadores de make test, ademas, ninguna lectura sale del texto.
TEST(Clasificador, CualquierTextoDaUnCodigo) {
    static const char simbolos[] = "#$@%\",XYxy+-_;01289AFafGZ\t \x80\xff";
    const std::string alfabeto(simbolos, sizeof simbolos);  // con el byte 0 final
    std::uint64_t semilla = 12345;
    auto azar = [&semilla](std::uint32_t n) {
        return static_cast<std::uint32_t>(prueba::aleatorio_menor_que(semilla, n));
    };
    for (int i = 0; i < 200000; ++i) {
        std::string t(azar(24), ' ');
        for (char& c : t) c = azar(4) == 0 ? static_cast<char>(azar(256)) : alfabeto[azar(alfabeto.size())];
        const operando_clasificado o = es_operando(t);
        const modo_operando modo = o.modo;
        ASSERT_TRUE(static_cast<int>(modo) < NUM_MODOS && modo != SIN_OPERANDO && modo != RELATIVO)
            << t;
        if (modo == INMEDIATO_8 || modo == DIRECTO || modo == INDEXADO_X || modo == INDEXADO_Y) {
            ASSERT_TRUE(o.valor_operando >= 0 && o.valor_operando <= 255) << t;
        }
        if (modo == INMEDIATO_16 || modo == EXTENDIDO) {
            ASSERT_TRUE(o.valor_operando >= 256 && o.valor_operando <= 65535) << t;
        }
    }
}

// Propiedad: las formas corrientes, que es_operando clasifica de una pasada
// sin copia, dan lo mismo que el camino general, tambien junto a sus bordes:
// cifras de mas, minusculas, mnemonicas, sufijos de indice no validos, comas
// dentro del valor.
TEST(Clasificador, ComoLaMaquinaDeEstados) {
    std::uint64_t semilla = 777;
    auto azar = [&semilla](std::uint32_t n) {
        return static_cast<std::uint32_t>(prueba::aleatorio_menor_que(semilla, n));
    };
    const auto de = [&azar](std::string_view letras, std::uint32_t maximo) {
        std::string r(azar(maximo + 1), ' ');
        for (char& c : r) c = letras[azar(static_cast<std::uint32_t>(letras.size()))];
        return r;
    };
    static const char* const nombres[] = {"LDAA", "ldaa", "BUCLE", "Bucle", "X", "A_1", "NOP", "END"};
    static const char* const sufijos[] = {"", "", "", ",X", ",x", ",Y", ",y", ",S", ",Z", ",SP", ",", ",XY", "+", "G"};
    for (int i = 0; i < 100000; ++i) {
        std::string t = azar(3) == 0 ? "#" : "";
        switch (azar(8)) {
            case 0: t += "$" + de("0123456789ABCDEFabcdefG", 10); break;
            case 1: t += de("0123456789", 11); break;
            case 2: t += nombres[azar(std::size(nombres))]; break;
            case 3: t += "%" + de("0112", 34); break;
            case 4: t += "@" + de("012345678", 12); break;
            case 5: t += "\"" + de("aA,\" ~\x80", 2) + (azar(4) ? "\"" : ""); break;
            // Textos cortos de cualquier mezcla: comas y "#" en cualquier
            // sitio, prefijos sin cifras, sufijos sin valor.
            case 6: t += de("#$@%\",XYxy09AFaf_G", 6); break;
            default: t += de("ABCZaz019_", 6); break;
        }
        t += sufijos[azar(std::size(sufijos))];
        const operando_clasificado a = es_operando(t), b = es_operando_general(t);
        ASSERT_EQ(a.modo, b.modo) << t;
        ASSERT_EQ(a.valor_operando, b.valor_operando) << t;
    }
}

}  // namespace
}  // namespace hc12
