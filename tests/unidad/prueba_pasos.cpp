// Tamanos del paso 1 y codificacion del paso 2, fila a fila de sus tablas.
#include <gtest/gtest.h>

#include "ensambla_prueba.h"
#include "operandos/clasificador.h"
#include "pasos/tamanos.h"
#include "referencia_tamanos.h"

namespace hc12 {
namespace {

using prueba::ensambla;
using prueba::valor_de;
using prueba::estado;
using prueba::estado_de;
using prueba::NINGUNO;

// Tamano que el paso 1 da a una linea: el valor de la etiqueta que la sigue.
// ADEL esta definida mas abajo: una referencia a ella va hacia delante.
std::int64_t tamano_paso1(const std::string& linea) {
    return valor_de(ensambla(linea + "\nSIGUE NOP\nADEL NOP\n"), "SIGUE");
}

TEST(Paso1, TablaDeTamanos) {
    const struct {
        const char* linea;
        int bytes;
    } casos[] = {
        {" CLC", 2},          {" SEV", 2},           // GRUPO_INM_IMPLICITO sin operando
        {" CLC #5", 0},       {" ORCC", 0},          // no aceptan nada mas
        {" LDX #5", 3},       {" LDX #$1234", 3},    {" LDX #ADEL", 3},   // GRUPO_INM16
        {" LDAA #5", 2},      {" ANDCC #$FE", 2},    {" LDAA #ADEL", 2},  // supuesto 2
        {" LDAA #$1234", 0},
        {" LDAA $10", 2},     {" LDAA ADEL", 3},     // directo; adelante se supone extendido
        {" CLR $10", 3},      {" CLR $1234", 3},     {" JMP ADEL", 3},    // GRUPO_SOLO_EXTENDIDO
        {" LDAA $1234", 3},   {" STAA $1234", 3},
        {" ABX", 2},          {" INS", 2},           // GRUPO_IDX_IMPLICITO sin operando
        {" LDAA 8,X", 2},     {" LDAA 9,X", 3},      {" LDAA 8,Y", 2},    {" LDAA 255,Y", 3},
        {" LDAA ADEL,X", 3},  {" STAA ADEL,Y", 3},
        {" EMAXD 8,X", 3},    {" EMAXD 9,X", 4},     {" TBL 0,Y", 3},     // codigo de dos bytes
        // Formas que el lenguaje no codifica: ninguna columna las acepta.
        {" LDAA $100,X", 0},  {" LDAA 2,SP", 0},     {" STAA 1,-X", 0},   {" TFR A,B", 0},
        {" BSET $50,#$01", 0}, {" CALL $8000,$30", 0}, {" LDAA $", 0},    {" DC.B \"HI\"", 0},
        {" ABX 5,X", 0},      {" DES 9,Y", 0},       {" INS ADEL,X", 0},  {" ABY $10", 0},
        {" DBNE $1234", 0},   {" DBEQ ADEL", 0},     {" TBNE A,ADEL", 0},
        {" TAP", 2},          {" XGDX", 2},          {" ABA", 2},         {" NOP", 1},
        {" BGND", 1},         {" TFR", 1},           {" TRAP", 1},
        {" BRA $10", 2},      {" BRA ADEL", 2},
        {" LBRA $10", 4},     {" LBEQ ADEL", 4},
        {" BSET $10", 2},     {" BCLR $1234", 3},    {" BRSET 3,X", 2},
        {" LDAA", 0},         {" LDAA -1", 0},       {" LDAA LDAA", 0},   {" FOO", 0},
        {" LDAA #", 0},
        {" ORG $10", -1},     // ORG fija el contador: SIGUE queda en $10
        {" DS.B 10", 10},     {" DS.W 10", 20},      {" DS.B #5", 5},     {" DS.B 5,X", 5},
        {" DC.B $12", 1},     {" DC.B $123", 2},     {" DC.B 0", 1},
        {" DC.W $1234", 2},   {" DC.W 5", 2},        {" DC.W #$1234", 2},
        {" DS.B", 0},         {" DS.B ADEL", 0},     {" DS.B ADEL,X", 0}, {" DC.W #ADEL", 0},
        {" EQU 5", 0},        {" TITLE 5", 0},
    };
    for (const auto& c : casos) {
        if (c.bytes < 0) continue;
        EXPECT_EQ(tamano_paso1(c.linea), c.bytes) << c.linea;
    }
    EXPECT_EQ(tamano_paso1(" ORG $10"), 0x10);
}

// La regla de formas y tamanos da, para toda mnemonica, modo y
// desplazamiento a cada lado del limite de un byte, lo mismo que la tabla de
// filas con la que se escribia antes (referencia_tamanos.h): en el paso 1, lo
// que avanza la linea; en el paso 2, la columna, la forma y los bytes.
TEST(Tamanos, ReglaComoLaTablaDeFilas) {
    using referencia::paso;
    for (int i = 0; i < NUM_INSTRUCCIONES; ++i)
        for (int m = 0; m < NUM_MODOS; ++m) {
            const modo_operando modo = static_cast<modo_operando>(m);
            const forma_basica& f = forma_de(id_instruccion{static_cast<std::uint8_t>(i)}, modo);
            const auto r1 = referencia::calcula_referencia(i, modo, paso::primero);
            const auto r2 = referencia::calcula_referencia(i, modo, paso::segundo);
            for (const std::int32_t v : {0, 8, 9, 255}) {
                const int esperado = r1.columna >= 0
                                         ? r1.bytes + (r1.por_desplazamiento && referencia::bytes_indexado(v) == 2 ? 1 : 0)
                                         : r1.byt;
                ASSERT_EQ(f.columna >= 0 ? tamano_con(f, v) : f.supuesto, esperado)
                    << tabins[i] << " modo " << m << " valor " << v;
            }
            const bool acepta2 = f.columna >= 0 && !f.solo_paso1;
            ASSERT_EQ(acepta2 ? f.columna : -1, r2.columna) << tabins[i] << " modo " << m;
            if (!acepta2) continue;
            EXPECT_EQ(f.forma, r2.forma) << tabins[i] << " modo " << m;
            EXPECT_EQ(f.bytes, r2.bytes) << tabins[i] << " modo " << m;
            EXPECT_EQ(f.por_desplazamiento, r2.por_desplazamiento) << tabins[i] << " modo " << m;
        }
}

TEST(Paso1, DefinicionDeEtiquetas) {
    const auto r = ensambla(
        "A1 NOP\n"
        "A1 NOP\n"            // la segunda definicion no cuenta
        "B2 ORG $4000\n"      // la etiqueta toma el contador de antes del ORG
        "C3 EQU $1234\n"      // la de EQU toma su valor
        " EQU 7\n"            // EQU sin etiqueta no define nada
        "D4 EQU\n"            // EQU sin valor propio no define nada
        "E5 EQU C3\n"
        "F6 FOO 5\n"          // ni mnemonica ni directiva: define y no avanza
        "G7 LDAA #$1234\n"    // linea erronea: define igual
        "loop NOP\n"
        "LOOP NOP\n"
        "1X NOP\n"            // no es un nombre: no se define
        "LDAA NOP\n"
        "H8 NOP\n");
    EXPECT_EQ(valor_de(r, "A1"), 0);
    EXPECT_EQ(valor_de(r, "B2"), 2);
    EXPECT_EQ(valor_de(r, "C3"), 0x1234);
    EXPECT_EQ(valor_de(r, "D4"), -1);
    EXPECT_EQ(valor_de(r, "E5"), -1);
    EXPECT_EQ(valor_de(r, "F6"), 0x4000);
    EXPECT_EQ(valor_de(r, "G7"), 0x4000);
    EXPECT_EQ(valor_de(r, "loop"), 0x4000);
    EXPECT_EQ(valor_de(r, "LOOP"), 0x4001);
    EXPECT_EQ(valor_de(r, "1X"), -1);
    EXPECT_EQ(valor_de(r, "LDAA"), -1);
    EXPECT_EQ(valor_de(r, "H8"), 0x4004);
}

TEST(Paso1, CincuentaEtiquetasComoMucho) {
    std::string fuente;
    for (int i = 0; i < 51; ++i) fuente += "E" + std::to_string(i) + " NOP\n";
    fuente += " LDAA E50\n";
    const auto r = ensambla(fuente);
    EXPECT_EQ(r.e.a_etiquetas.num_etiquetas, 50);
    EXPECT_EQ(valor_de(r, "E49"), 49);
    EXPECT_EQ(valor_de(r, "E50"), -1);
    EXPECT_EQ(estado_de(r.lineas.back().registro), ERR_ETIQUETA_NO_DEFINIDA);
    EXPECT_EQ(estado_de(r.lineas[50].registro), SIN_OPERANDO);  // la definicion no da error
}

// Una linea con su estado, su codigo y su operando esperados tras el paso 2;
// bytes es lo que avanza el contador.
struct caso_codificacion {
    const char* linea;
    prueba::estado estado;
    const char* codigo;  // texto de codigo del listado
    int bytes;
};

TEST(Paso2, TablaDeCodificacion) {
    const caso_codificacion casos[] = {
        {" CLC", SIN_OPERANDO, "\t10FE \t", 2},
        {" LDX #5", INMEDIATO_16, "\tCE 0005\t", 3},
        {" LDD #$1234", INMEDIATO_16, "\tCC 1234\t", 3},
        {" LDAA #$10", INMEDIATO_8, "\t86 10\t", 2},
        {" ORCC #$10", INMEDIATO_8, "\t14 10\t", 2},
        {" LDAA $10", DIRECTO, "\t96 10\t", 2},
        {" CLR $40", EXTENDIDO, "\t79 0040\t", 3},
        {" CLR $1234", EXTENDIDO, "\t79 1234\t", 3},
        {" LDAA $1234", EXTENDIDO, "\tB6 1234\t", 3},
        {" ABX", SIN_OPERANDO, "\t1AE5 \t", 2},
        {" LDAA 4,X", INDEXADO_X, "\tA6 04\t", 2},
        {" LDAA 8,X", INDEXADO_X, "\tA6 08\t", 2},
        {" LDAA 9,X", INDEXADO_X, "\tA6 E009\t", 3},
        {" STAA $20,Y", INDEXADO_Y, "\t6A E820\t", 3},
        {" STAA 8,Y", INDEXADO_Y, "\t6A 48\t", 2},
        {" EMAXD 9,X", INDEXADO_X, "\t181A E009\t", 4},
        {" ABA", SIN_OPERANDO, "\t1806 \t", 2},
        {" TAP", SIN_OPERANDO, "\tB702 \t", 2},
        {" XGDY", SIN_OPERANDO, "\tB7C6 \t", 2},
        {" INX", SIN_OPERANDO, "\t08 \t", 1},
        {" BGND", SIN_OPERANDO, "\t00 \t", 1},
        {" SEX", SIN_OPERANDO, "\tB7 \t", 1},
        {" BRA 2", RELATIVO, "\t20 00\t", 2},        // a la linea siguiente
        {" BRA 0", RELATIVO, "\t20 FE\t", 2},        // a si misma
        {" LBRA 4", RELATIVO, "\t1820 0000\t", 4},
        {" LBRA 0", RELATIVO, "\t1820 FFFC\t", 4},
        {" BSET $10", DIRECTO, "\t4C 10\t", 2},
        {" ORG $4000", DIR_ORG, "\t\t", 0},
        {" EQU $20", DIR_EQU, "\t\t", 0},
        {" DS.B 10", DIR_DS_B, "\t\t", 10},
        {" DS.W 10", DIR_DS_W, "\t\t", 20},
        {" DC.B $41", DIR_DC_B, "\t41\t", 1},
        {" DC.B 255", DIR_DC_B, "\tFF\t", 1},
        {" DC.B 256", DIR_DC_B, "\t0100\t", 2},
        {" DC.W $1234", DIR_DC_W, "\t1234\t", 2},
        {" DC.W 256", DIR_DC_W, "\t0100\t", 2},
        {" DC.W 5", DIR_DC_W, "\t0005\t", 2},
        {" TITLE 5", NINGUNO, "\t\t", 0},
        {" END", NINGUNO, "\t\t", 0},
        {" END 5", NINGUNO, "\t\t", 0},
        {"", NINGUNO, "\t\t", 0},
        {"   ; nada", NINGUNO, "\t\t", 0},
        {" LDAA #$1234", ERR_MODO_NO_PERMITIDO, "", 0},
        {" LDAA", ERR_MODO_NO_PERMITIDO, "", 0},
        {" CLC #5", ERR_MODO_NO_PERMITIDO, "", 0},
        {" LDAA -1", ERR_OPERANDO_NO_VALIDO, "", 0},
        {" LDAA $10000", ERR_OPERANDO_NO_VALIDO, "", 0},
        {" FOO 5", ERR_INSTRUCCION_NO_VALIDA, "", 0},
        {" ldaa #5", ERR_INSTRUCCION_NO_VALIDA, "", 0},
        {" ORG #$4000", ERR_OPERANDO_NO_VALIDO, "", 0},
        {" DS.B 5,X", ERR_OPERANDO_NO_VALIDO, "", 0},
        {" DC.B", ERR_OPERANDO_NO_VALIDO, "", 0},
        {" TITLE", ERR_OPERANDO_NO_VALIDO, "", 0},
        {" TITLE PALABRA", ERR_ETIQUETA_NO_DEFINIDA, "", 0},
        {" LDAA NADA", ERR_ETIQUETA_NO_DEFINIDA, "", 0},
        {" END NADA", ERR_ETIQUETA_NO_DEFINIDA, "", 0},
        {" BRA 130", ERR_SALTO_FUERA_DE_RANGO, "", 2},
        // Formas que el lenguaje no codifica: el operando se juzga primero.
        {" LDAA 2,SP", ERR_OPERANDO_NO_VALIDO, "", 0},
        {" LDAA 5,+X", ERR_OPERANDO_NO_VALIDO, "", 0},
        {" LDAA $100,X", ERR_OPERANDO_NO_VALIDO, "", 0},
        {" BSET $50,#$01", ERR_OPERANDO_NO_VALIDO, "", 0},
        {" TFR A,B", ERR_OPERANDO_NO_VALIDO, "", 0},
        {" DBNE A,NADA", ERR_OPERANDO_NO_VALIDO, "", 0},
        {" LDAA #%", ERR_OPERANDO_NO_VALIDO, "", 0},
        {" LDD #\"AB\"", ERR_OPERANDO_NO_VALIDO, "", 0},
        {" DC.B \"HI\"", ERR_OPERANDO_NO_VALIDO, "", 0},
        {"A,B NOP", ERR_ETIQUETA_NO_VALIDA, "", 1},
        {" DBNE 1", ERR_MODO_NO_PERMITIDO, "", 0},
        {" IBEQ $1234", ERR_MODO_NO_PERMITIDO, "", 0},
        {" TBNE NADA", ERR_ETIQUETA_NO_DEFINIDA, "", 0},
        {" ABY 2,Y", ERR_MODO_NO_PERMITIDO, "", 0},
        {" DES NADA,X", ERR_MODO_NO_PERMITIDO, "", 0},
        // Sin cambio: el codigo solo, para completarlo con DC.B.
        {" TFR", SIN_OPERANDO, "\tB7 \t", 1},
        {" BSET $50", DIRECTO, "\t4C 50\t", 2},
        {" CALL $8000", EXTENDIDO, "\t4A 8000\t", 3},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linea);
        const auto r = ensambla(std::string(c.linea) + "\n NOP\n");
        const cod& l = r.lineas[0].registro;
        EXPECT_EQ(estado_de(l), c.estado);
        EXPECT_EQ(r.lineas[0].codigo, c.codigo);
        if (r.lineas.size() == 2) {  // END termina el paso: no hay linea siguiente
            EXPECT_EQ(r.lineas[1].registro.contador - l.contador, c.bytes);
        }
        EXPECT_EQ(r.e.con_errores, c.estado.es_error() ? 1 : 0);
    }
}

// Los limites de alcance de las ramas, medidos desde la direccion que sigue.
TEST(Paso2, AlcanceDeLasRamas) {
    const struct {
        const char* linea;
        prueba::estado estado;
        std::int32_t desplazamiento;
    } casos[] = {
        {" ORG $1000\n BRA $1081", RELATIVO, 127},
        {" ORG $1000\n BRA $1082", ERR_SALTO_FUERA_DE_RANGO, 0},
        {" ORG $1000\n BRA $0F82", RELATIVO, -128},
        {" ORG $1000\n BRA $0F81", ERR_SALTO_FUERA_DE_RANGO, 0},
        {" ORG $1000\n LBRA $9003", RELATIVO, 32767},
        {" ORG $1000\n LBRA $9004", ERR_SALTO_FUERA_DE_RANGO, 0},
        {" ORG $9000\n LBNE $1004", RELATIVO, -32768},
        {" ORG $9000\n LBNE $1003", ERR_SALTO_FUERA_DE_RANGO, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linea);
        const auto r = ensambla(std::string(c.linea) + "\n NOP\n");
        const cod& l = r.lineas[1].registro;
        EXPECT_EQ(estado_de(l), c.estado);
        EXPECT_EQ(prueba::desplazamiento_de(l), c.desplazamiento);
        EXPECT_NE(prueba::instruccion_de(l), NO_PERMITIDO);  // el codigo se conserva
        // Fuera de alcance la rama avanza igual el contador.
        EXPECT_EQ(r.lineas[2].registro.contador - l.contador,
                  prueba::instruccion_de(l) > 0xFF ? 4 : 2);
    }
}

TEST(Paso2, EtiquetasComoOperando) {
    const auto r = ensambla(
        "BAJA EQU $10\n"
        "ALTA EQU $1234\n"
        " LDAA BAJA\n"        // hacia atras y de 8 bits: directo
        " LDAA ALTA\n"
        " LDAA #BAJA\n"       // etiqueta inmediata: modo no permitido
        " LDAA BAJA,X\n"      // etiqueta indexada: modo no permitido
        " EQU BAJA\n"         // directiva con etiqueta definida: operando no valido
        " DS.B BAJA\n"
        " ORG BAJA\n"
        " DC.W BAJA\n"
        " TITLE BAJA\n"
        " END BAJA\n");
    const estado esperado[] = {DIR_EQU, DIR_EQU, DIRECTO, EXTENDIDO, ERR_MODO_NO_PERMITIDO,
                            ERR_MODO_NO_PERMITIDO, ERR_OPERANDO_NO_VALIDO, ERR_OPERANDO_NO_VALIDO,
                            ERR_OPERANDO_NO_VALIDO, ERR_OPERANDO_NO_VALIDO, ERR_OPERANDO_NO_VALIDO, NINGUNO};
    ASSERT_EQ(r.lineas.size(), std::size(esperado));
    for (std::size_t i = 0; i < r.lineas.size(); ++i)
        EXPECT_EQ(estado_de(r.lineas[i].registro), esperado[i]) << "linea " << i + 1;
    EXPECT_EQ(r.lineas[2].codigo, "\t96 10\t");
    EXPECT_EQ(r.e.con_errores, 7);
}

// Una referencia hacia delante a una etiqueta que resulta valer menos de 256
// conserva la forma extendida que le dio el paso 1, y las etiquetas que
// siguen coinciden con sus direcciones del listado.
TEST(Paso2, ReferenciaHaciaDelanteConservaSuTamano) {
    const auto r = ensambla(
        " LDAA ETIQ\n"
        "DESPUES NOP\n"
        " JSR ETIQ\n"
        " BRA ETIQ\n"
        "ETIQ NOP\n"
        " LDAA ETIQ\n");
    EXPECT_EQ(estado_de(r.lineas[0].registro), EXTENDIDO);
    EXPECT_EQ(r.lineas[0].codigo, "\tB6 0009\t");
    EXPECT_EQ(r.lineas[2].codigo, "\t16 0009\t");
    EXPECT_EQ(r.lineas[3].codigo, "\t20 00\t");
    EXPECT_EQ(r.lineas[5].codigo, "\t96 09\t");  // hacia atras: directo
    EXPECT_EQ(valor_de(r, "DESPUES"), r.lineas[1].registro.contador);
    EXPECT_EQ(valor_de(r, "ETIQ"), r.lineas[4].registro.contador);
    EXPECT_EQ(r.e.con_errores, 0);
}

// Una etiqueta definida otra vez: la linea que la repite tiene etiqueta no
// valida y por lo demas se codifica; la primera definicion conserva su valor.
// Lo mismo una linea cuya etiqueta el paso 1 no definio (un EQU sin numero)
// mientras otra linea si la define. Las que no caben en la tabla no se marcan.
TEST(Paso2, EtiquetaRepetida) {
    std::string fuente =
        "D4 EQU LOOP\n"      // no define D4 (sin valor propio): la define la linea 4
        "LOOP DECA\n"
        "LOOP DECB\n"        // repetida: un error, se codifica y avanza
        "D4 NOP\n"
        " BNE LOOP\n"        // va a la primera
        "LOOP EQU $20\n"     // repetida en un EQU
        "TRES NOP\n";
    for (int i = 0; i < 48; ++i) fuente += "E" + std::to_string(i) + " NOP\n";
    fuente += "FUERA NOP\nFUERA NOP\n";  // la 51: ninguna de las dos se marca
    const auto r = ensambla(fuente);
    EXPECT_EQ(estado_de(r.lineas[0].registro), ERR_OPERANDO_NO_VALIDO);
    EXPECT_EQ(r.lineas[0].errores_tras_linea, 2);
    EXPECT_EQ(estado_de(r.lineas[1].registro), SIN_OPERANDO);
    EXPECT_EQ(estado_de(r.lineas[2].registro), ERR_ETIQUETA_NO_VALIDA);
    EXPECT_EQ(prueba::instruccion_de(r.lineas[2].registro), 0x53);  // codificada, listada sin codigo
    EXPECT_EQ(r.lineas[2].errores_tras_linea, 3);
    EXPECT_EQ(estado_de(r.lineas[3].registro), SIN_OPERANDO);
    EXPECT_EQ(r.lineas[3].registro.contador, 2);
    EXPECT_EQ(r.lineas[4].codigo, "\t26 FB\t");   // de 0005 a 0000
    EXPECT_EQ(estado_de(r.lineas[5].registro), ERR_ETIQUETA_NO_VALIDA);
    EXPECT_EQ(valor_de(r, "LOOP"), 0);
    EXPECT_EQ(valor_de(r, "D4"), 2);
    EXPECT_EQ(r.e.a_etiquetas.num_etiquetas, 50);
    EXPECT_EQ(estado_de(r.lineas[r.lineas.size() - 2].registro), SIN_OPERANDO);
    EXPECT_EQ(estado_de(r.lineas.back().registro), SIN_OPERANDO);
    EXPECT_EQ(r.e.con_errores, 4);
}

TEST(Paso2, EtiquetaNoValidaYOtroError) {
    const auto r = ensambla(
        "1MAL LDAA #5\n"      // etiqueta no valida: un error, avanza
        "2MAL LDAA NADA\n"    // y ademas etiqueta no definida: dos errores, se ve el segundo
        "3MAL FOO 5\n"
        " NOP\n");
    EXPECT_EQ(estado_de(r.lineas[0].registro), ERR_ETIQUETA_NO_VALIDA);
    EXPECT_EQ(prueba::instruccion_de(r.lineas[0].registro), 0x86);
    EXPECT_EQ(r.lineas[0].errores_tras_linea, 1);
    EXPECT_EQ(estado_de(r.lineas[1].registro), ERR_ETIQUETA_NO_DEFINIDA);
    EXPECT_EQ(r.lineas[1].errores_tras_linea, 3);
    EXPECT_EQ(estado_de(r.lineas[2].registro), ERR_INSTRUCCION_NO_VALIDA);
    EXPECT_EQ(r.lineas[2].errores_tras_linea, 5);
    EXPECT_EQ(r.lineas[3].registro.contador, 2);
}

// En un programa sin errores, cada etiqueta del paso 1 es la direccion en la
// que el paso 2 lista su linea.
TEST(Paso2, LosDosPasosCoinciden) {
    const auto r = ensambla(
        "      ORG $0F00\n"
        "A     LDAA #1\n"
        "B     LDX #2\n"
        "C     LDAA D\n"
        "D     CLR E\n"
        "E     LBRA G\n"
        "F     DS.W 3\n"
        "G     DC.W 7\n"
        "H     DC.B $123\n"
        "I     EMAXM 12,Y\n"
        "J     BNE A\n"
        "K     XGDX\n"
        "L     ABX\n"
        "M     JMP A\n"
        "N     DS.B $20\n"
        "O     LDAA 0,X\n"
        "P     STAA N\n"
        "Q     NOP\n"
        "      END\n");
    ASSERT_EQ(r.e.con_errores, 0);
    int comprobadas = 0;
    for (const auto& l : r.lineas) {
        if (l.etiqueta.empty()) continue;
        EXPECT_EQ(valor_de(r, l.etiqueta), l.registro.contador) << l.etiqueta;
        ++comprobadas;
    }
    EXPECT_EQ(comprobadas, 17);
}

TEST(Paso2, ContadorMasAllaDe64K) {
    const auto r = ensambla(
        " ORG $FFFF\n"
        "ULTIMA NOP\n"
        "FUERA NOP\n"
        " LDAA FUERA\n"
        " NOP\n");
    EXPECT_EQ(valor_de(r, "FUERA"), 0x10000);
    EXPECT_EQ(r.lineas[2].registro.contador, 0x10000);
    EXPECT_EQ(estado_de(r.lineas[3].registro), ERR_OPERANDO_NO_VALIDO);
    EXPECT_EQ(r.lineas[4].registro.contador, 0x10001);
}

}  // namespace
}  // namespace hc12
