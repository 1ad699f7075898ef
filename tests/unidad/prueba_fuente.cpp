// Lectura de la fuente en texto DOS y division de cada linea en campos.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "../comun/aleatorio.h"
#include "../comun/referencia_lector.h"
#include "../comun/referencia_linea_cpu12.h"
#include "fuente/lector.h"
#include "fuente/linea.h"
#include "instrucciones/tablas.h"
#include "fuente/lector_archivo.h"

namespace hc12 {
namespace {

const char* const AUSENTE = nullptr;

struct caso_division {
    const char* linea;
    const char* etiqueta;
    const char* token;
    const char* operando;
};

std::string texto(const campo& c) { return c ? "[" + std::string(*c) + "]" : "(ausente)"; }
std::string texto(std::optional<std::string_view> c) {
    return c ? "[" + std::string(*c) + "]" : "(ausente)";
}
std::string texto(const char* c) { return c ? "[" + std::string(c) + "]" : "(ausente)"; }

// Los campos de una linea escrita a mano, como los da la division de
// referencia (la de abajo).
struct campos_referencia {
    std::optional<std::string_view> etiqueta, token, operando;
};

// divide_referencia: la regla de los campos escrita de la forma mas directa,
// sobre una linea ya sin sus CR: la parte util llega hasta el primer ";",
// las palabras las separan blancos y TAB, y de las tres primeras una sola es
// la mnemonica; de dos, etiqueta y mnemonica si la segunda es una mnemonica,
// y si no, mnemonica y operando. Las pruebas comparan con ella lo que da el
// lector.
campos_referencia divide_referencia(std::string_view linea) {
    linea = linea.substr(0, linea.find(';'));
    const auto blanco = [](char x) { return x == ' ' || x == '\t'; };
    std::vector<std::string_view> p;
    for (std::size_t i = 0; p.size() < 3;) {
        while (i < linea.size() && blanco(linea[i])) ++i;
        if (i == linea.size()) break;
        std::size_t j = i;
        while (j < linea.size() && !blanco(linea[j])) ++j;
        p.push_back(linea.substr(i, j - i));
        i = j;
    }
    campos_referencia c;
    const std::size_t n = p.size();
    const std::size_t eti = n == 3 || (n == 2 && es_token(p[1]) != -1) ? 1 : 0;
    if (eti) c.etiqueta = p[0];
    if (n > 0) c.token = p[eti];
    if (n > 1 + eti) c.operando = p[1 + eti];
    return c;
}

// campos_de: los campos de una linea como los lee el programa, en textos.
struct campos_en_texto {
    std::string etiqueta, token, operando;
    bool fin = false;  // es_fin_de_paso
};
campos_en_texto campos_de(std::string_view linea) {
    const std::string fuente = std::string(linea) + "\r\n";
    lector_memoria f(fuente);
    campos d;
    EXPECT_TRUE(f.siguiente_campos(d));
    campos_en_texto r{texto(d.etiqueta), texto(d.token), texto(d.operando), es_fin_de_paso(d)};
    EXPECT_FALSE(f.siguiente_campos(d));
    return r;
}

TEST(DivisionDeLinea, CamposSegunLasPalabras) {
    const caso_division casos[] = {
        {"", AUSENTE, AUSENTE, AUSENTE},
        {"   \t  \t ", AUSENTE, AUSENTE, AUSENTE},
        {"; solo un comentario", AUSENTE, AUSENTE, AUSENTE},
        {"\t;comentario tras un TAB", AUSENTE, AUSENTE, AUSENTE},
        {"  LDAA  #$10   ; carga", AUSENTE, "LDAA", "#$10"},
        {"INICIO\tLDAA\t#$10", "INICIO", "LDAA", "#$10"},
        {"BUCLE", AUSENTE, "BUCLE", AUSENTE},            // una palabra es la mnemonica
        {"   NOP", AUSENTE, "NOP", AUSENTE},
        {"FIN NOP", "FIN", "NOP", AUSENTE},               // etiqueta y mnemonica
        {"LDAA #5", AUSENTE, "LDAA", "#5"},               // la segunda no es mnemonica
        {"        LDAA #5", AUSENTE, "LDAA", "#5"},       // la columna no cuenta
        {"FIN END", AUSENTE, "FIN", "END"},               // una directiva no es mnemonica
        {"FIN END $4000", "FIN", "END", "$4000"},
        {"A B C D E", "A", "B", "C"},                     // de la cuarta en adelante se ignoran
        {"X LDAA #\"A;B\"", "X", "LDAA", "#\"A"},        // ";" corta tambien entre comillas
        {"ldaa #5", AUSENTE, "ldaa", "#5"},               // minusculas: no es mnemonica
        {"ETIQ ldaa", AUSENTE, "ETIQ", "ldaa"},
        {"A\x0b" "B C", AUSENTE, "A\x0b" "B", "C"},       // solo el blanco separa
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linea);
        const campos_en_texto r = campos_de(c.linea);
        EXPECT_EQ(r.etiqueta, texto(c.etiqueta));
        EXPECT_EQ(r.token, texto(c.token));
        EXPECT_EQ(r.operando, texto(c.operando));
        // La division de referencia da los mismos.
        const campos_referencia d = divide_referencia(c.linea);
        EXPECT_EQ(texto(d.etiqueta), texto(c.etiqueta));
        EXPECT_EQ(texto(d.token), texto(c.token));
        EXPECT_EQ(texto(d.operando), texto(c.operando));
    }
}

TEST(DivisionDeLinea, FinDePaso) {
    const struct {
        const char* linea;
        bool fin;
    } casos[] = {
        {"END", true},        {"  END $4000", true}, {"ETQ END $4000", true},
        {"ETQ END", false},   {"end", false},        {"", false},
        {"; END", false},     {"ENDS", false},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(campos_de(c.linea).fin, c.fin) << c.linea;
    }
}

// Una linea larga es una sola linea: un comentario largo no se convierte en
// codigo por mucho que ocupe.
TEST(DivisionDeLinea, LineaLargaEsUnaSola) {
    const std::string linea = "  NOP ; " + std::string(200, 'x') + " LDAA #1";
    const campos_en_texto r = campos_de(linea);
    EXPECT_EQ(r.token, "[NOP]");
    EXPECT_EQ(r.operando, "(ausente)");
    const std::string fuente = linea + "\n";
    lector_memoria f(fuente);
    linea_legible l;
    ASSERT_TRUE(f.siguiente(l));
    EXPECT_EQ(l.texto(), linea);
    EXPECT_FALSE(f.siguiente(l));
}

std::vector<std::string> lineas(std::string_view fuente) {
    lector_memoria f(fuente);
    std::vector<std::string> r;
    for (linea_legible l; f.siguiente(l);) r.emplace_back(l);
    return r;
}

using v = std::vector<std::string>;

TEST(LecturaDos, CrDescartadosYCtrlZFinal) {
    EXPECT_EQ(lineas(""), v{});
    EXPECT_EQ(lineas("A\r\nB\r\n"), (v{"A", "B"}));
    EXPECT_EQ(lineas("A\nB"), (v{"A", "B"}));              // la ultima sin LF se lee
    EXPECT_EQ(lineas("A\r\rB\r\n"), (v{"AB"}));            // todo CR se descarta
    EXPECT_EQ(lineas("\r\r\r"), v{});                      // solo CR: ninguna linea
    EXPECT_EQ(lineas("\n\n"), (v{"", ""}));
    EXPECT_EQ(lineas("A\nB\x1a" "C\nD\n"), (v{"A", "B"}));  // Ctrl-Z acaba el texto
    EXPECT_EQ(lineas("\x1a\x1a"), v{});
    EXPECT_EQ(lineas("A\n\x1a"), (v{"A"}));
    EXPECT_EQ(lineas(std::string("A\0B\n", 4)), (v{std::string("A\0B", 3)}));
}

// lee_dos_veces: las lineas de la fuente, se rebobina y se leen otra vez;
// las dos lecturas deben dar las lineas esperadas.
void lee_dos_veces(const std::string& fuente, const v& esperadas) {
    lector_memoria f(fuente);
    v a, b;
    for (linea_legible l; f.siguiente(l);) a.emplace_back(l);
    ASSERT_TRUE(f.rebobina());
    for (linea_legible l; f.siguiente(l);) b.emplace_back(l);
    EXPECT_EQ(a, esperadas);
    EXPECT_EQ(a, b);
}

TEST(LecturaDos, RebobinarDaLasMismasLineas) {
    lee_dos_veces("UNO\r\nDOS\x1aTRES", v{"UNO", "DOS"});
}

// La marca de orden de bytes de UTF-8 solo se salta justo al principio.
TEST(LecturaDos, MarcaDeOrdenSoloAlPrincipio) {
    const std::string bom = "\xEF\xBB\xBF";
    EXPECT_EQ(lineas(bom + "A\r\nB\r\n"), (v{"A", "B"}));
    EXPECT_EQ(lineas(bom), v{});
    EXPECT_EQ(lineas(bom + bom + "A"), (v{bom + "A"}));         // solo una
    EXPECT_EQ(lineas("A\n" + bom + "B\n"), (v{"A", bom + "B"}));  // no en otra linea
    EXPECT_EQ(lineas("\r" + bom + "A\n"), (v{bom + "A"}));     // ni tras un CR
    EXPECT_EQ(lineas("\xEF\xBB" "A\n"), (v{"\xEF\xBB" "A"}));  // ni a medias
    lee_dos_veces(bom + "UNO\nDOS", v{"UNO", "DOS"});  // tambien tras rebobinar
}

using campos_texto = std::vector<std::string>;  // los tres campos de cada linea, seguidos

void anade(campos_texto& r, const campos& c) {
    for (const campo* x : {&c.etiqueta, &c.token, &c.operando}) r.push_back(texto(*x));
}
void anade(campos_texto& r, const campos_referencia& c) {
    for (const auto* x : {&c.etiqueta, &c.token, &c.operando}) r.push_back(texto(*x));
}

// campos_leidos: los campos de cada linea por la lectura de una pasada, dos
// veces (la segunda tras rebobinar); las dos lecturas han de coincidir.
campos_texto campos_leidos(lector_lineas& f) {
    campos_texto a, b;
    for (campos c; f.siguiente_campos(c);) anade(a, c);
    EXPECT_TRUE(f.rebobina());
    for (campos c; f.siguiente_campos(c);) anade(b, c);
    EXPECT_FALSE(f.fallo());
    EXPECT_EQ(a, b);
    return a;
}

// campos_por_lineas: los campos de cada linea leida entera, dividida despues
// por la division de referencia.
campos_texto campos_por_lineas(std::string_view fuente) {
    lector_memoria f(fuente);
    campos_texto r;
    for (linea_legible l; f.siguiente(l);) anade(r, divide_referencia(l));
    return r;
}

// Fuentes de bytes al azar (con semilla fija) de los que cambian la division:
// blancos, TAB, CR, LF, ";", Ctrl-Z, la marca de orden y palabras de todos
// los largos, tambien de mas de 64 bytes.
std::string fuente_al_azar(::prueba::azar& azar) {
    static const std::string_view trozos[] = {" ", "\t", "\r", "\n", "\r\n", ";", "\x1a", "\xEF\xBB\xBF",
                                              "LDAA", "#$10", "E", "END", "BUCLE", "$20,X", "\"A;\"", "NOP"};
    std::string t;
    const std::uint32_t n = azar(120);
    for (std::uint32_t i = 0; i < n; ++i) {
        if (azar(40) == 0) t.append(azar(150), 'W');  // una palabra larga
        else t.append(trozos[azar(std::size(trozos))]);
    }
    return t;
}

// La lectura de una pasada da los campos de la lectura por lineas, con
// bloques de cualquier tamano: lineas que cruzan el limite de un bloque, CR
// y Ctrl-Z a uno y otro lado de el.
TEST(LecturaPorCampos, IgualQuePorLineas) {
    ::prueba::azar azar(13);
    for (int i = 0; i < 3000; ++i) {
        const std::string fuente = fuente_al_azar(azar);
        const campos_texto esperado = campos_por_lineas(fuente);
        for (std::size_t bloque : {std::size_t{3}, std::size_t{4}, std::size_t{7}, std::size_t{64},
                                   std::size_t{65}, TAMANO_BLOQUE}) {
            lector_memoria f(fuente, bloque);
            ASSERT_EQ(campos_leidos(f), esperado) << "bloque " << bloque << ", fuente " << i;
        }
    }
}

// Las palabras y el primer corte a cada distancia del principio de la linea,
// a uno y otro lado de los 32 y de los 64 bytes que la division mira de una
// vez: una palabra partida por esos limites sigue siendo una.
TEST(LecturaPorCampos, PalabrasEnElLimiteDeLaVentana) {
    for (std::size_t k = 0; k <= 80; ++k)
        for (std::string_view fin : {"\r\n", "\n", " ; comentario\r\n", "\r", ";\n"}) {
            const std::string linea = std::string(k, k % 3 == 0 ? '\t' : ' ') + "ETIQUETA LDAA $10,X" + std::string(fin);
            const std::string fuente = linea + linea.substr(k) + "NOP\n";
            lector_memoria f(fuente);
            ASSERT_EQ(campos_leidos(f), campos_por_lineas(fuente)) << "blancos " << k;
        }
}

// Las lineas del lector por bloques son las de la lectura de referencia, con
// fuentes al azar de LF, CR, CR LF, Ctrl-Z, la marca de orden y palabras que
// llevan cada fin a uno y otro lado de las ventanas que mira el lector, y
// bloques pequenos que parten las lineas y sus CR LF. Tambien tras rebobinar.
// Donde se deja lo leido del relleno de cada linea, para que la lectura no se
// quite al optimizar.
volatile unsigned relleno_leido = 0;

TEST(LecturaDos, IgualQueLaLecturaDeReferencia) {
    static const std::string_view trozos[] = {"\r", "\n", "\r\n", "\r\r", "\n\r", "\x1a", "\xEF\xBB\xBF",
                                              " ", "A", "LDAA #1", ";", std::string_view("\0", 1)};
    ::prueba::azar azar(29);
    for (int i = 0; i < 4000; ++i) {
        std::string fuente;
        for (std::uint32_t n = azar(60), k = 0; k < n; ++k) {
            if (azar(6) == 0) fuente.append(azar(80), 'W');
            else fuente.append(trozos[azar(std::size(trozos))]);
        }
        if (azar(4) == 0) std::erase(fuente, '\x1a');
        for (std::size_t bloque : {std::size_t{3}, std::size_t{4}, std::size_t{7}, std::size_t{16},
                                   std::size_t{17}, std::size_t{63}, std::size_t{64}, std::size_t{65},
                                   TAMANO_BLOQUE}) {
            referencia::lector_lineas_dos r(fuente, bloque);
            v esperadas;
            for (std::string_view l; r.siguiente(l);) esperadas.emplace_back(l);
            lector_memoria f(fuente, bloque);
            for (int vuelta = 0; vuelta < 2; ++vuelta) {
                v leidas;
                for (linea_legible l; f.siguiente(l);) {
                    leidas.emplace_back(l);
                    // Su relleno se puede leer (ASan lo vigila en el bloque).
                    unsigned suma = 0;
                    for (std::size_t k = 0; k < linea_legible::RELLENO; ++k)
                        suma += static_cast<unsigned char>(l.data()[l.size() + k]);
                    relleno_leido = suma;
                }
                ASSERT_EQ(leidas, esperadas) << "bloque " << bloque << ", fuente " << i << ", vuelta " << vuelta;
                ASSERT_TRUE(f.rebobina());
            }
        }
    }
}

// lineas_de_archivo: las lineas del lector de archivos, leidas dos veces
// (la segunda tras rebobinar); las dos lecturas han de coincidir.
std::vector<std::string> lineas_de_archivo(const std::string& contenido) {
    const std::filesystem::path p =
        std::filesystem::temp_directory_path() /
        ("hc12-lectura-" + std::to_string(std::hash<std::string>{}(contenido)) + ".ASM");
    std::ofstream(p, std::ios::binary) << contenido;
    std::vector<std::string> a, b;
    {
        lector_archivo f;
        EXPECT_TRUE(abre_fuente(p.string(), f));
        for (linea_legible l; f.siguiente(l);) a.emplace_back(l);
        EXPECT_TRUE(f.rebobina());
        for (linea_legible l; f.siguiente(l);) b.emplace_back(l);
        EXPECT_FALSE(f.fallo());
        // Y por campos, como lo leen los pasos.
        EXPECT_TRUE(f.rebobina());
        EXPECT_EQ(campos_leidos(f), campos_por_lineas(contenido));
    }
    std::filesystem::remove(p);
    EXPECT_EQ(a, b);
    return a;
}

// El lector de archivos da las mismas lineas que el de memoria, tambien con
// lineas y marcas en el limite entre dos bloques de lectura (64 KiB).
TEST(LecturaDos, ArchivoComoMemoria) {
    const std::string bom = "\xEF\xBB\xBF";
    const std::size_t bloque = 1 << 16;
    const std::string relleno(bloque - 1, 'x');
    const std::string casos[] = {
        "",
        "A\r\nB\r\n",
        bom + " NOP\r\n END\r\n",
        bom,
        "A\nB\x1a" "C\n",
        relleno + "\n" + bom + "B\n",             // la marca abre el segundo bloque
        relleno + "\r\nC\n",                      // el CR LF partido entre bloques
        bom + relleno + "\n" + std::string(3 * bloque, 'y'),
        relleno + "\rA\n",                         // un CR al final del bloque une
        relleno + "A\rB C\n",                      // uno al principio del siguiente
        std::string(bloque - 4, ' ') + "LDAA #5 ; c\r\n",  // la linea cruza el limite
        relleno + "\x1a" "C\n",                     // Ctrl-Z en el ultimo byte del bloque
        relleno + "\n\x1a" "C\n",                  // y en el primero del siguiente
        relleno + "\nA\x1a",
        std::string(bloque, ' ') + "\x1a",
    };
    for (const std::string& c : casos) {
        SCOPED_TRACE(c.substr(0, 20));
        EXPECT_EQ(lineas_de_archivo(c), lineas(c));
    }
}


// El divisor de --cpu12 da los mismos campos que el de referencia (y en los
// mismos bytes de la linea) sobre lineas al azar hechas de trozos que tocan
// cada regla: comillas con y sin pareja, ";" dentro y fuera de ellas, "*",
// etiquetas con ":", mnemonicas y directivas en cualquier caso, blancos y
// tabuladores (en tramos de mas de 16), y lineas de menos y de mas de ocho
// bytes.
TEST(DivisionDeLineaCpu12, IgualQueLaDeReferencia) {
    const char* const trozos[] = {
        "LDAA", "ldaa", "NOP", "nop", "EQU", "equ", "ORG", "END", "end", "DC.B", "fcc", "INCLUDE",
        "MOVW", "DBNE", "FIN", "X", "ETIQ:", "A:", ":", "::", "*", ";", ";c", "'", "\"", "'a b'",
        "\"x;y\"", "'';", "#$10", "A,X", "2,SP+", "$FF", "'\t'", "a", "B:C", "\x0b", "\r", "\xff",
    };
    const char* const blancos[] = {" ", "\t", "  ", "        ", " \t", "\t\t", "",
                                   "                \t", "\t                      "};
    prueba::azar azar(12);
    const auto linea_al_azar = [&] {
        std::string linea;
        const std::uint64_t piezas = azar(9);
        for (std::uint64_t k = 0; k < piezas; ++k) {
            if (azar(3) != 0) linea += blancos[azar(std::size(blancos))];
            linea += trozos[azar(std::size(trozos))];
        }
        if (azar(4) == 0) linea += blancos[azar(std::size(blancos))];
        std::erase(linea, '\r');
        return linea;
    };
    for (int n = 0; n < 20000; ++n) {
        const std::string linea = linea_al_azar();
        SCOPED_TRACE(linea);
        // Leida de una fuente, con otra linea detras (blancos, comillas y ";"
        // en el relleno que la division lee y no ha de contar), en un bloque
        // entero o copiada por cruzar de uno a otro.
        const std::string fuente = linea + "\n" + linea_al_azar() + "\n";
        lector_memoria f(fuente, n % 2 == 0 ? TAMANO_BLOQUE : 5);
        linea_legible l;
        ASSERT_TRUE(f.siguiente(l));
        ASSERT_EQ(l.texto(), linea);
        campos_cpu12 a;
        divide_linea_cpu12(l, a);
        const campos_cpu12 b = referencia::divide_linea_cpu12(l.texto());
        const auto igual = [](const std::optional<campo_cpu12>& x, const std::optional<campo_cpu12>& y) {
            if (!x || !y) return x.has_value() == y.has_value();
            return x->texto.data() == y->texto.data() && x->texto.size() == y->texto.size() &&
                   x->columna == y->columna;
        };
        EXPECT_TRUE(igual(a.etiqueta, b.etiqueta));
        EXPECT_TRUE(igual(a.token, b.token));
        EXPECT_TRUE(igual(a.operando, b.operando));
        EXPECT_TRUE(igual(a.resto, b.resto));
        EXPECT_EQ(a.palabra_token.valor, b.palabra_token.valor);
    }
}

}  // namespace
}  // namespace hc12
