// Lineas del listado, recoleccion de registros objeto y registros S.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ensambla_prueba.h"
#include "operandos/clasificador.h"
#include "pasos/paso2.h"
#include "salida/listado.h"
#include "salida/objeto.h"
#include "salida/srec.h"

namespace hc12 {
namespace {

using prueba::NINGUNO;

// registro: el registro de una linea dados su codigo de operacion, su operando
// y su estado, con los bytes que les pone el paso 2.
cod registro(std::int32_t contador, std::uint16_t instr, std::int32_t operando, prueba::estado e) {
    cod l;
    l.contador = contador;
    l.error = e.error;
    l.dir = e.dir;
    if (e.forma != OPERANDO_INVALIDO) pon_instruccion(l, *codigo_de_celda(instr), e.forma, operando);
    if (e.dir == DIR_DC_B || e.dir == DIR_DC_W) pon_constante(l, e.dir, operando);
    return l;
}

// Destino sin bufer propio: cada linea le llega por escribe_linea, tras
// escribirse en el respaldo.
struct sumidero_sin_bufer final : sumidero {
    void escribe(std::string_view t) override { texto.append(t); }
    std::string texto;
};

// listado_de: la linea del listado del registro con los campos de la linea
// "eti tok ope", leidos como los lee el programa (en un bloque entero y, en
// bloques de 7 bytes, copiados por el camino lento). Sale igual en cada
// lectura, dos veces seguidas, en un destino que da su bufer y en uno que no.
std::string listado_de(const cod& l, std::string_view eti, std::string_view tok, std::string_view ope) {
    const std::string fuente = std::string(eti) + " " + std::string(tok) + " " + std::string(ope) + "\n";
    std::string primera;
    for (const std::size_t bloque : {TAMANO_BLOQUE, std::size_t{7}}) {
        lector_memoria f(fuente, bloque);
        campos c;
        EXPECT_TRUE(f.siguiente_campos(c));
        EXPECT_EQ(*c.etiqueta, eti);
        EXPECT_EQ(*c.token, tok);
        EXPECT_EQ(*c.operando, ope);
        sumidero_cadena con_bufer;
        sumidero_sin_bufer sin_bufer;
        std::string respaldo = "sobra";
        for (int i = 0; i < 2; ++i) {
            escribe_linea_listado(l, c, con_bufer, respaldo);
            escribe_linea_listado(l, c, sin_bufer, respaldo);
        }
        const std::string una = con_bufer.texto.substr(0, con_bufer.texto.size() / 2);
        EXPECT_EQ(con_bufer.texto, una + una);
        EXPECT_EQ(sin_bufer.texto, con_bufer.texto);
        if (primera.empty()) primera = una;
        EXPECT_EQ(una, primera);
    }
    return primera;
}

TEST(Listado, LineasDeEjemplo) {
    const struct {
        cod l;
        std::string_view eti, tok, ope;
        const char* linea;
    } casos[] = {
        {registro(0x1000, 0x86, 0x10, INMEDIATO_8), "INICIO", "LDAA", "#$10",
         "1000\t86 10\t\tINICIO\tLDAA\t#$10\n"},
        {registro(0x1002, 0xCE, 5, INMEDIATO_16), "", "LDX", "#5", "1002\tCE 0005\t\t\tLDX\t#5\n"},
        {registro(0x1005, 0x79, 0x10, EXTENDIDO), "", "CLR", "$10", "1005\t79 0010\t\t\tCLR\t$10\n"},
        {registro(0x1008, 0xA6, 4, INDEXADO_X), "", "LDAA", "4,X", "1008\tA6 04\t\t\tLDAA\t4,X\n"},
        {registro(0x100A, 0x6A, 0x20, INDEXADO_Y), "", "STAA", "$20,Y",
         "100A\t6A E820\t\t\tSTAA\t$20,Y\n"},
        {registro(0x100D, 0x1806, 0, SIN_OPERANDO), "", "ABA", "", "100D\t1806 \t\t\tABA\t\n"},
        {registro(0x100F, 0x20, -2, RELATIVO), "BUCLE", "BRA", "BUCLE",
         "100F\t20 FE\t\tBUCLE\tBRA\tBUCLE\n"},
        {registro(0x1000, NO_PERMITIDO, 0, DIR_ORG), "", "ORG", "$1000", "1000\t\t\t\tORG\t$1000\n"},
        {registro(0x1014, NO_PERMITIDO, 0, DIR_EQU), "TECLA", "EQU", "$20",
         "1014\t\t\tTECLA\tEQU\t$20\n"},
        {registro(0x1014, NO_PERMITIDO, 0x41, DIR_DC_B), "", "DC.B", "$41", "1014\t41\t\t\tDC.B\t$41\n"},
        {registro(0x1015, NO_PERMITIDO, 0x1234, DIR_DC_W), "", "DC.W", "$1234",
         "1015\t1234\t\t\tDC.W\t$1234\n"},
        {registro(0x1017, NO_PERMITIDO, 0, NINGUNO), "", "END", "", "1017\t\t\t\tEND\t\n"},
        {registro(0x1017, 0x86, 0, ERR_MODO_NO_PERMITIDO), "", "LDAA", "#$1234",
         "1017\t\t\tLDAA\t#$1234\n"},
        {registro(0x10000, 0x08, 0, SIN_OPERANDO), "", "INX", "", "0000\t08 \t\t\tINX\t\n"},
        {registro(0x2000, 0x1820, -4, RELATIVO), "", "LBRA", "0", "2000\t1820 FFFC\t\t\tLBRA\t0\n"},
        {registro(0x2000, 0x20, -1, RELATIVO), "", "BRA", "0", "2000\t20 FF\t\t\tBRA\t0\n"},
        {registro(0x2000, 0xA6, 9, INDEXADO_X), "", "LDAA", "9,X", "2000\tA6 E009\t\t\tLDAA\t9,X\n"},
        {registro(0x2000, NO_PERMITIDO, 5, DIR_DC_W), "", "DC.W", "5", "2000\t0005\t\t\tDC.W\t5\n"},
        {registro(0x2000, NO_PERMITIDO, 0, NINGUNO), "", "", "", "2000\t\t\t\t\t\n"},
    };
    for (const auto& c : casos) EXPECT_EQ(listado_de(c.l, c.eti, c.tok, c.ope), c.linea);
}

// Campos de todos los largos (el listado copia los cortos de una vez, con lo
// que les sigue en el bufer): cada uno sale entero y en su sitio, tambien
// hacia un destino que da su bufer (y con 100, en lineas mas largas que las
// que el destino en memoria escribe en su bufer corto).
TEST(Listado, CamposDeCualquierLargo) {
    std::vector<std::size_t> largos;
    for (std::size_t n = 0; n <= 40; ++n) largos.push_back(n);
    largos.push_back(100);
    for (const std::size_t n : largos) {
        std::string eti, tok, ope;
        for (std::size_t i = 0; i < n; ++i) {
            eti.push_back(static_cast<char>('A' + i % 26));
            tok.push_back(static_cast<char>('a' + (i * 7) % 26));
            ope.push_back(static_cast<char>('0' + (i * 3) % 10));
        }
        const cod l = registro(0x1234, 0x86, 0x10, INMEDIATO_8);
        const std::string esperada = "1234\t86 10\t\t" + eti + "\t" + tok + "\t" + ope + "\n";
        EXPECT_EQ(listado_de(l, eti, tok, ope), esperada) << n;
    }
}

// Los mensajes de cada estado los fija de extremo a extremo el caso dorado
// err_seis_errores.
TEST(Listado, Pie) {
    sumidero_cadena s;
    escribe_pie(3, s);
    EXPECT_EQ(s.texto, "3 ERRORES ");
    sumidero_cadena t;
    escribe_pie(70000, t);
    EXPECT_EQ(t.texto, "70000 ERRORES ");
}

// Destino que guarda los registros terminados.
struct guarda_registros final : destino_registros {
    void recibe(const reg& x) override { regs.push_back(x); }
    std::vector<reg> regs;
};

// registros_de: los registros objeto de una fuente sin errores.
std::vector<reg> registros_de(std::string_view fuente, std::int32_t* inicio = nullptr) {
    const auto r = prueba::ensambla(fuente);
    EXPECT_EQ(r.e.con_errores, 0);
    guarda_registros g;
    recoleccion rc;
    rc.destino = &g;
    for (const auto& l : r.lineas) recolecta_linea(rc, l.registro, 0);
    termina_recoleccion(rc);
    if (inicio) *inicio = rc.inicio;
    return g.regs;
}

std::string texto(const std::vector<reg>& regs) {
    std::string s;
    char cifras[16];
    for (const reg& r : regs) {
        std::snprintf(cifras, sizeof cifras, "%04X:", static_cast<unsigned>(r.memoria));
        s += cifras;
        for (std::size_t i = 0; i < r.cuenta; ++i) {
            std::snprintf(cifras, sizeof cifras, "%02X", r.bytes[i]);
            s += cifras;
        }
        s += " ";
    }
    return s;
}

std::string repite(const std::string& linea, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += linea;
    return s;
}

TEST(Objeto, AperturaDeRegistros) {
    std::int32_t inicio = -1;
    // 40 bytes tras un ORG: 16, 16 y 8.
    EXPECT_EQ(texto(registros_de(" ORG $4000\n" + repite(" LDX #$1234\n", 13) + " NOP\n", &inicio)),
              "4000:CE1234CE1234CE1234CE1234CE1234CE " "4010:1234CE1234CE1234CE1234CE1234CE12 "
              "4020:34CE1234CE1234A7 ");
    EXPECT_EQ(inicio, 0x4000);
    // Exactamente 16: el decimosexto byte abre un registro vacio.
    EXPECT_EQ(texto(registros_de(" ORG $4000\n" + repite(" NOP\n", 16))),
              "4000:A7A7A7A7A7A7A7A7A7A7A7A7A7A7A7A7 4010: ");
    // Una instruccion de cuatro bytes con tres de ellos en el registro siguiente.
    EXPECT_EQ(texto(registros_de(" ORG $4000\n" + repite(" NOP\n", 13) + " EMAXD 9,X\n NOP\n")),
              "4000:A7A7A7A7A7A7A7A7A7A7A7A7A7181AE0 4010:09A7 ");
    // Un hueco de ORG o de DS abre otro registro en la direccion de la linea.
    EXPECT_EQ(texto(registros_de(" NOP\n ORG $10\n NOP\n DS.B 2\n NOP\n DS.W 0\n NOP\n")),
              "0000:A7 0010:A7 0013:A7A7 ");
    // Cada constante DC va sola; el inicio es la primera linea con codigo.
    EXPECT_EQ(texto(registros_de(" ORG $100\n DC.B 1\n DC.W 2\n INX\n DC.B $123\n INY\n", &inicio)),
              "0100:01 0101:0002 0103:08 0104:0123 0106:02 ");
    EXPECT_EQ(inicio, 0x103);
    // Sin codigo: un registro vacio en 0 y el inicio 0.
    EXPECT_EQ(texto(registros_de("", &inicio)), "0000: ");
    EXPECT_EQ(inicio, 0);
    EXPECT_EQ(texto(registros_de(" ORG $4000\n DC.B 7\n", &inicio)), "4000:07 ");
    EXPECT_EQ(inicio, 0);
}

TEST(Objeto, NadaTrasElPrimerError) {
    guarda_registros g;
    recoleccion rc;
    rc.destino = &g;
    const auto r = prueba::ensambla(" NOP\n NOP\n FOO\n NOP\n");
    for (const auto& l : r.lineas) recolecta_linea(rc, l.registro, l.errores_tras_linea);
    termina_recoleccion(rc);
    EXPECT_EQ(texto(g.regs), "0000:A7A7 ");
}

std::string registro_s0(std::string_view nombre) {
    std::string l = "sobra";
    hc12::registro_s0(nombre, l);
    return l;
}
// registro_s1: el S1 del registro escrito en un destino que da su bufer;
// igual en uno que no lo da.
std::string registro_s1(const reg& r) {
    sumidero_cadena con_bufer;
    sumidero_sin_bufer sin_bufer;
    std::string respaldo = "sobra";
    escribe_registro_s1(r, con_bufer, respaldo);
    escribe_registro_s1(r, sin_bufer, respaldo);
    EXPECT_EQ(sin_bufer.texto, con_bufer.texto);
    return con_bufer.texto;
}
std::string registro_s9(std::int32_t inicio) {
    std::string l = "sobra";
    hc12::registro_s9(inicio, l);
    return l;
}

TEST(Srec, RegistrosDeEjemplo) {
    EXPECT_EQ(registro_s0("DEMO"), "S00A000044454D4F2E7072C0\n");
    EXPECT_EQ(registro_s1({0x4000, {0x86, 0x05, 0xC6, 0x03, 0x7A, 0x08, 0x00}, 7}),
              "S10A40008605C6037A0800DF\n");
    EXPECT_EQ(registro_s1({0, {}, 0}), "S1030000FC\n");
    EXPECT_EQ(registro_s9(0x4000), "S9034000BC\n");
    EXPECT_EQ(registro_s9(0x14000), "S9034000BC\n");
    EXPECT_EQ(registro_s0("demo"), "S00A000064656D6F2E707240\n");
    EXPECT_EQ(registro_s0(""), "S00600002E7072E9\n");
    EXPECT_EQ(registro_s0("ABCDEFGH").substr(0, 4), "S00E");
    EXPECT_EQ(registro_s0("\xE9"), "S0070000E92E7072FF\n");
}

// Un S1 lleno de bytes altos (su suma pasa de 255 y acarrea) y el mismo con
// tres bytes: los que quedan tras la cuenta no se escriben ni suman.
TEST(Srec, RegistroLlenoYBytesTrasLaCuenta) {
    reg r{0xABCD, {}, BYTES_POR_REGISTRO};
    for (std::size_t i = 0; i < BYTES_POR_REGISTRO; ++i) r.bytes[i] = static_cast<std::uint8_t>(0xF9 - 13 * i);
    EXPECT_EQ(registro_s1(r), "S113ABCDF9ECDFD2C5B8AB9E9184776A5D504336FC\n");
    r.cuenta = 3;
    EXPECT_EQ(registro_s1(r), "S106ABCDF9ECDFBD\n");
}

TEST(Srec, NombreDelModulo) {
    EXPECT_EQ(nombre_modulo("DEMO.s19"), "DEMO");
    EXPECT_EQ(nombre_modulo("C:\\WORK\\DEMO.s19"), "DEMO");
    EXPECT_EQ(nombre_modulo("dir/sub/demo.s19"), "demo");
    EXPECT_EQ(nombre_modulo("C:DEMO.s19"), "C:DEMO");
    EXPECT_EQ(nombre_modulo("Ds19"), "");
    EXPECT_EQ(nombre_modulo("s19"), "");
    EXPECT_EQ(nombre_modulo("dir/"), "");
    EXPECT_EQ(nombre_modulo("UN_NOMBRE_MUY_LARGO.s19"), "UN_NOMBRE_MUY_L");
}

// La cuenta de bytes de cada registro S es la de sus datos y su suma cuadra.
TEST(Srec, ProgramaEnMemoria) {
    const auto r = ensambla_en_memoria(" ORG $4000\n LDAA #5\n LDAB #3\n STAA $0800\n END\n",
                                       "DEMO.s19");
    EXPECT_EQ(r.errores, 0);
    EXPECT_EQ(r.objeto,
              "S00A000044454D4F2E7072C0\nS10A40008605C6037A0800DF\nS9034000BC\n");
    const auto mal = ensambla_en_memoria(" NOP\n FOO\n", "X.s19");
    EXPECT_EQ(mal.errores, 1);
    EXPECT_EQ(mal.objeto, "");
    EXPECT_EQ(mal.mensajes, "ERROR: INSTRUCCION NO VALIDA\n");
    EXPECT_EQ(mal.listado, "0000\tA7 \t\t\tNOP\t\n0001\t\t\tFOO\t\n1 ERRORES ");
}

}  // namespace
}  // namespace hc12
