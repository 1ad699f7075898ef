// Lineas del listado, recoleccion de registros objeto y registros S.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ensambla_prueba.h"
#include "operandos/clasificador.h"
#include "pasos/paso2.h"
#include "salida/listado.h"
#include "salida/objeto.h"
#include "salida/hexadecimal.h"
#include "salida/srec.h"

namespace hc12 {
namespace {

using prueba::NINGUNO;

// registro: el registro de una linea dados su codigo de operacion, su operando
// y su estado, con los bytes que les pone el paso 2.
cod registro(std::int32_t contador, std::uint16_t instr, std::int32_t operando, prueba::estado e,
             std::string_view eti, std::string_view tok, std::string_view ope) {
    cod l;
    l.contador = contador;
    l.error = e.error;
    l.dir = e.dir;
    if (e.forma != OPERANDO_INVALIDO) pon_instruccion(l, instr, e.forma, operando);
    if (e.dir == DIR_DC_B || e.dir == DIR_DC_W) pon_constante(l, e.dir, operando);
    l.eti = eti;
    l.tok = tok;
    l.ope = ope;
    return l;
}

std::string listado_de(const cod& l) {
    std::string linea;
    linea_listado(l, linea);
    return linea;
}

// Copias de los campos de un registro con 16 bytes de basura tras cada uno,
// y el registro que las mira con relleno: el listado las copia de 16 en 16 y
// ha de dar lo mismo que sin relleno.
struct con_relleno {
    explicit con_relleno(cod original) : l(original) {
        const auto copia = [](std::string& guarda, std::string_view campo) {
            guarda = std::string(campo) + "\x01;\t\r\n XYZ\xFF 0123456";
            return std::string_view(guarda.data(), campo.size());
        };
        l.eti = copia(eti, original.eti);
        l.tok = copia(tok, original.tok);
        l.ope = copia(ope, original.ope);
        l.relleno = true;
    }
    std::string eti, tok, ope;
    cod l;
};

TEST(Listado, LineasDeEjemplo) {
    const struct {
        cod l;
        const char* linea;
    } casos[] = {
        {registro(0x1000, 0x86, 0x10, INMEDIATO_8, "INICIO", "LDAA", "#$10"),
         "1000\t86 10\t\tINICIO\tLDAA\t#$10\n"},
        {registro(0x1002, 0xCE, 5, INMEDIATO_16, "", "LDX", "#5"), "1002\tCE 0005\t\t\tLDX\t#5\n"},
        {registro(0x1005, 0x79, 0x10, EXTENDIDO, "", "CLR", "$10"), "1005\t79 0010\t\t\tCLR\t$10\n"},
        {registro(0x1008, 0xA6, 4, INDEXADO_X, "", "LDAA", "4,X"), "1008\tA6 04\t\t\tLDAA\t4,X\n"},
        {registro(0x100A, 0x6A, 0x20, INDEXADO_Y, "", "STAA", "$20,Y"),
         "100A\t6A E820\t\t\tSTAA\t$20,Y\n"},
        {registro(0x100D, 0x1806, 0, SIN_OPERANDO, "", "ABA", ""), "100D\t1806 \t\t\tABA\t\n"},
        {registro(0x100F, 0x20, -2, RELATIVO, "BUCLE", "BRA", "BUCLE"),
         "100F\t20 FE\t\tBUCLE\tBRA\tBUCLE\n"},
        {registro(0x1000, NO_PERMITIDO, 0, DIR_ORG, "", "ORG", "$1000"), "1000\t\t\t\tORG\t$1000\n"},
        {registro(0x1014, NO_PERMITIDO, 0, DIR_EQU, "TECLA", "EQU", "$20"),
         "1014\t\t\tTECLA\tEQU\t$20\n"},
        {registro(0x1014, NO_PERMITIDO, 0x41, DIR_DC_B, "", "DC.B", "$41"), "1014\t41\t\t\tDC.B\t$41\n"},
        {registro(0x1015, NO_PERMITIDO, 0x1234, DIR_DC_W, "", "DC.W", "$1234"),
         "1015\t1234\t\t\tDC.W\t$1234\n"},
        {registro(0x1017, NO_PERMITIDO, 0, NINGUNO, "", "END", ""), "1017\t\t\t\tEND\t\n"},
        {registro(0x1017, 0x86, 0, ERR_MODO_NO_PERMITIDO, "", "LDAA", "#$1234"),
         "1017\t\t\tLDAA\t#$1234\n"},
        {registro(0x10000, 0x08, 0, SIN_OPERANDO, "", "INX", ""), "0000\t08 \t\t\tINX\t\n"},
        {registro(0x2000, 0x1820, -4, RELATIVO, "", "LBRA", "0"), "2000\t1820 FFFC\t\t\tLBRA\t0\n"},
        {registro(0x2000, 0x20, -1, RELATIVO, "", "BRA", "0"), "2000\t20 FF\t\t\tBRA\t0\n"},
        {registro(0x2000, 0xA6, 9, INDEXADO_X, "", "LDAA", "9,X"), "2000\tA6 E009\t\t\tLDAA\t9,X\n"},
        {registro(0x2000, NO_PERMITIDO, 5, DIR_DC_W, "", "DC.W", "5"), "2000\t0005\t\t\tDC.W\t5\n"},
        {registro(0x2000, NO_PERMITIDO, 0, NINGUNO, "", "", ""), "2000\t\t\t\t\t\n"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(listado_de(c.l), c.linea);
        EXPECT_EQ(listado_de(con_relleno(c.l).l), c.linea);
    }
}

// Campos de todos los largos (el listado copia los cortos por trozos que se
// solapan): cada uno sale entero y en su sitio, tambien hacia un destino que
// da su bufer (y con 100, en lineas mas largas que las que el destino en
// memoria escribe en su bufer corto).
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
        const cod l = registro(0x1234, 0x86, 0x10, INMEDIATO_8, eti, tok, ope);
        const std::string esperada = "1234\t86 10\t\t" + eti + "\t" + tok + "\t" + ope + "\n";
        EXPECT_EQ(listado_de(l), esperada) << n;
        const con_relleno r(l);
        EXPECT_EQ(listado_de(r.l), esperada) << n;
        for (const cod& x : {l, r.l}) {
            sumidero_cadena destino;
            std::string respaldo;
            escribe_linea_listado(x, destino, respaldo);
            escribe_linea_listado(x, destino, respaldo);
            EXPECT_EQ(destino.texto, esperada + esperada) << n;
        }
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
    for (const reg& r : regs) {
        std::string d;
        agrega_hex(d, static_cast<std::uint32_t>(r.memoria), 4);
        d += ":";
        for (std::size_t i = 0; i < r.cuenta; ++i) agrega_byte(d, r.bytes[i]);
        s += d + " ";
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

// Lo que recoge el objeto de una linea son las cifras de su texto de codigo
// sin sus TAB ni sus blancos (lo que antes sacaba limpia_cadena del texto).
TEST(Objeto, BytesSonLasCifrasDelTextoDeCodigo) {
    const auto r = prueba::ensambla(" LBRA 0\n LDAA 9,X\n CLC\n DC.B 256\n ORG 5\n");
    ASSERT_EQ(r.lineas.size(), 5u);
    const char* const cifras[] = {"1820FFFC", "A6E009", "10FE", "0100", ""};
    for (std::size_t k = 0; k < r.lineas.size(); ++k) {
        std::string limpio;
        for (char c : r.lineas[k].codigo)
            if (c != '\t' && c != ' ') limpio.push_back(c);
        std::string bytes;
        const cod& l = r.lineas[k].registro;
        for (std::size_t i = 0; i < l.num_bytes; ++i) agrega_byte(bytes, l.bytes[i]);
        EXPECT_EQ(limpio, cifras[k]);
        EXPECT_EQ(bytes, limpio);
    }
}

std::string registro_s0(std::string_view nombre) {
    std::string l = "sobra";
    hc12::registro_s0(nombre, l);
    return l;
}
std::string registro_s1(const reg& r) {
    std::string l = "sobra";
    hc12::registro_s1(r, l);
    return l;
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

// Un S1 de cada cuenta, de 0 a 16 bytes altos (sus sumas pasan de 255 y
// acarrean), y con bytes viejos tras la cuenta que no deben contar: sale igual
// en una cadena propia y en el bufer de un destino, dos seguidos.
TEST(Srec, RegistrosDeCadaCuenta) {
    for (std::size_t n = 0; n <= BYTES_POR_REGISTRO; ++n) {
        reg r{0xABCD, {}, n};
        for (std::size_t i = 0; i < BYTES_POR_REGISTRO; ++i)
            r.bytes[i] = static_cast<std::uint8_t>(0xF9 - 13 * i);
        std::string esperado = "S1";
        unsigned suma = static_cast<unsigned>(n + 3) + 0xAB + 0xCD;
        agrega_byte(esperado, static_cast<std::uint8_t>(n + 3));
        esperado += "ABCD";
        for (std::size_t i = 0; i < n; ++i) {
            agrega_byte(esperado, r.bytes[i]);
            suma += r.bytes[i];
        }
        agrega_byte(esperado, static_cast<std::uint8_t>(0xFF - suma % 256));
        esperado += "\n";
        EXPECT_EQ(registro_s1(r), esperado) << n;
        sumidero_cadena destino;
        std::string respaldo;
        escribe_registro_s1(r, destino, respaldo);
        escribe_registro_s1(r, destino, respaldo);
        EXPECT_EQ(destino.texto, esperado + esperado) << n;
    }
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
