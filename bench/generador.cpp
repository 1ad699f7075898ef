// Generador de fuentes para las mediciones.
//
// Un recorrido llena el mapa de 64 KiB: ORG $0000 con una zona de datos
// hasta $00FF y luego dieciseis modulos de codigo (ORG $0100, $1000, $2000
// .. $F000), cada uno lleno hasta el byte anterior al siguiente. El codigo
// mezcla todos los modos de direccionamiento, tablas DC.B y DC.W, huecos
// DS.B y DS.W, comentarios y lineas en blanco.
//
// El primer recorrido define las 50 etiquetas: 10 EQU al principio, 5 de
// datos en la pagina directa y 35 de codigo repartidas por los modulos. Las
// ramas a etiquetas se ponen cerca de su definicion (hacia atras y hacia
// delante); JSR, JMP, CALL y las cargas extendidas las nombran desde
// cualquier sitio. Los recorridos siguientes solo nombran etiquetas ya
// definidas y anaden definiciones de nombres nuevos que la tabla llena no
// guarda, que no son errores (una etiqueta repetida si lo seria). Las ramas
// sin etiqueta llevan una direccion numerica calculada con el modelo de
// tamanos de abajo; cada ORG vuelve a poner el contador en su sitio, asi que
// un error del modelo no se arrastra.
#include "generador.h"

#include <array>
#include <cstdio>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "../tests/comun/aleatorio.h"
#include "instrucciones/tablas.h"

namespace hc12::medicion {
namespace {

// Bytes del desplazamiento de una rama larga (LBxx): el ensamblador las
// codifica con desplazamiento de 16 bits.
constexpr int BYTES_DESPLAZAMIENTO_LARGO = 2;

// Numeros seudoaleatorios reproducibles (los de las pruebas): la misma fuente
// en cualquier plataforma y con cualquier biblioteca estandar.
struct azar {
    std::uint64_t estado;
    std::uint64_t siguiente() { return prueba::siguiente_aleatorio(estado); }
    int entre(int a, int b) {
        return a + static_cast<int>(siguiente() % static_cast<std::uint64_t>(b - a + 1));
    }
    bool por_mil(int p) { return entre(0, 999) < p; }
    template <class T, std::size_t N>
    const T& uno(const std::array<T, N>& t) {
        return t[static_cast<std::size_t>(entre(0, static_cast<int>(N) - 1))];
    }
    template <class T>
    const T& uno(const std::vector<T>& t) {
        return t[static_cast<std::size_t>(entre(0, static_cast<int>(t.size()) - 1))];
    }
};

using sv = std::string_view;

// Formas de linea de instruccion, con sus mnemonicas.
enum forma : int {
    INHERENTE_1, INHERENTE_2, INM_IMPLICITO, IDX_IMPLICITO, INMEDIATO_8, INMEDIATO_16,
    DIRECTO, EXTENDIDO, INDEXADO_CORTO, INDEXADO_LARGO, INDEXADO_DOBLE, RAMA, RAMA_LARGA,
    LLAMADA, REF_DATO, NUM_FORMAS,
};

constexpr std::array<sv, 58> inherentes_1 = {
    "NOP", "INX", "INY", "DEX", "DEY", "CLRA", "CLRB", "INCA", "INCB", "DECA", "DECB", "ASLA",
    "ASLB", "ASLD", "ASRA", "ASRB", "LSRA", "LSRB", "LSRD", "LSLA", "LSLB", "LSLD", "ROLA",
    "ROLB", "RORA", "RORB", "COMA", "COMB", "NEGA", "NEGB", "TSTA", "TSTB", "PSHA", "PSHB",
    "PSHC", "PSHD", "PSHX", "PSHY", "PULA", "PULB", "PULC", "PULD", "PULX", "PULY", "RTS",
    "RTI", "RTC", "SWI", "WAI", "MUL", "EMUL", "EDIV", "EXG", "TFR", "SEX", "BGND", "TRAP",
    "NOP"};
constexpr std::array<sv, 19> inherentes_2 = {
    "ABA", "CBA", "DAA", "TAB", "TBA", "TAP", "TPA", "TSX", "TSY", "TXS",
    "TYS", "XGDX", "XGDY", "IDIV", "IDIVS", "FDIV", "EDIVS", "EMULS", "SBA"};
constexpr std::array<sv, 6> inm_implicitos = {"CLC", "CLI", "CLV", "SEC", "SEI", "SEV"};
constexpr std::array<sv, 4> idx_implicitos = {"ABX", "ABY", "INS", "DES"};
constexpr std::array<sv, 22> inmediatos_8 = {
    "LDAA", "LDAB", "ADDA", "ADDB", "ADCA", "ADCB", "SUBA", "SUBB", "SBCA", "SBCB", "ANDA",
    "ANDB", "ORAA", "ORAB", "EORA", "EORB", "CMPA", "CMPB", "BITA", "BITB", "ANDCC", "ORCC"};
constexpr std::array<sv, 10> inmediatos_16 = {"LDD",  "LDX", "LDY", "LDS", "ADDD",
                                              "SUBD", "CPD", "CPX", "CPY", "CPS"};
constexpr std::array<sv, 32> directos = {
    "LDAA", "LDAB", "LDD",  "LDX",  "LDY",  "LDS",   "STAA",  "STAB", "STD", "STX", "STY",
    "STS",  "ADDA", "ADDB", "ADDD", "SUBA", "SUBD",  "CMPA",  "CMPB", "CPX", "CPD", "ANDA",
    "ORAA", "EORA", "BITA", "ADCA", "SBCB", "JSR",   "BSET",  "BCLR", "BRSET", "BRCLR"};
constexpr std::array<sv, 14> solo_extendidos = {"CLR", "INC", "DEC", "TST", "COM", "NEG", "ASL",
                                                "ASR", "LSL", "LSR", "ROL", "ROR", "JMP", "CALL"};
constexpr std::array<sv, 35> indexados = {
    "LDAA", "LDAB", "LDD", "LDX", "LDY", "STAA", "STAB", "STD", "STX", "STY", "ADDA", "SUBA",
    "CMPA", "ANDA", "ORAA", "EORA", "INC",  "DEC",  "CLR", "TST", "COM", "NEG", "ASL",  "LSR",
    "ROL",  "ROR",  "JMP",  "JSR",  "LEAX", "LEAY", "LEAS", "BSET", "BCLR", "CALL", "CPX"};
constexpr std::array<sv, 10> indexados_dobles = {"EMAXD", "EMAXM", "EMIND", "EMINM", "MAXA",
                                                 "MAXM",  "MINA",  "MINM",  "TBL",   "ETBL"};
// Sin las primitivas de bucle (DBNE y demas): el lenguaje no las acepta.
constexpr std::array<sv, 19> ramas = {
    "BRA", "BRN", "BCC", "BCS", "BEQ", "BNE", "BGE", "BGT", "BHI", "BHS",
    "BLE", "BLO", "BLS", "BLT", "BMI", "BPL", "BVC", "BVS", "BSR"};
constexpr std::array<sv, 18> ramas_largas = {"LBRA", "LBRN", "LBCC", "LBCS", "LBEQ", "LBNE",
                                             "LBGE", "LBGT", "LBHI", "LBHS", "LBLE", "LBLO",
                                             "LBLS", "LBLT", "LBMI", "LBPL", "LBVC", "LBVS"};
constexpr std::array<sv, 10> llamadas = {"JSR", "JSR", "JSR", "JMP", "CALL",
                                         "LDX", "LDY", "STD", "STX", "CPX"};
constexpr std::array<sv, 10> refs_dato = {"LDAA", "LDAB", "STAA", "STAB", "LDD",
                                          "STD",  "LDX",  "ADDA", "CMPA", "ORAA"};

// Pesos por mil de cada forma: unos 2 bytes por instruccion de media, asi
// que un recorrido tiene unas 31 000 instrucciones.
constexpr std::array<int, NUM_FORMAS> pesos = {
    /*INHERENTE_1*/ 265, /*INHERENTE_2*/ 40, /*INM_IMPLICITO*/ 15, /*IDX_IMPLICITO*/ 15,
    /*INMEDIATO_8*/ 120, /*INMEDIATO_16*/ 60, /*DIRECTO*/ 100, /*EXTENDIDO*/ 110,
    /*INDEXADO_CORTO*/ 100, /*INDEXADO_LARGO*/ 50, /*INDEXADO_DOBLE*/ 8, /*RAMA*/ 80,
    /*RAMA_LARGA*/ 10, /*LLAMADA*/ 20, /*REF_DATO*/ 7};

constexpr std::array<sv, 24> frases = {
    "carga el contador",        "guarda el resultado",     "siguiente elemento",
    "compara con el limite",    "vuelve al bucle",         "ajusta la pila",
    "lee el puerto A",          "escribe en el puerto B",  "prepara el temporizador",
    "mascara de bits",          "suma con acarreo",        "resta el desplazamiento",
    "divide entre diez",        "convierte a ASCII",       "espera al SCI",
    "salva los registros",      "recupera los registros",  "atiende la interrupcion",
    "tabla de conversion",      "inicia la RAM",           "calcula el promedio",
    "filtro de la entrada",     "cuenta los pulsos",       "sin cambios en las banderas"};

constexpr std::array<sv, 35> nombres_codigo = {
    "INICIO",     "PRINCIPAL",  "LEE_PUERTA",  "ESCRIBE",     "ESPERA",     "COPIA",
    "COMPARA",    "SUMA",       "RESTA",       "MULTIPLICA",  "DIVIDE",     "CONVIERTE",
    "ENVIA",      "RECIBE",     "TECLADO",     "PANTALLA",    "Retardo",    "LIMPIA",
    "INICIA_SCI", "INICIA_PILA", "ORDENA",     "BUSCA",       "CUENTA_BITS", "CRC16",
    "SUMA_CHEQUEO", "ATIENDE_IRQ", "AtiendeRti", "RELOJ",     "ALARMA",     "MOTOR",
    "SENSOR",     "FILTRO",     "PROMEDIO",    "ESCALA",      "FIN"};

struct equ {
    sv nombre;
    std::int32_t valor;
};
constexpr std::array<equ, 10> equs = {{{"PUERTA_A", 0x00}, {"PUERTA_B", 0x01}, {"DDRA", 0x02},
                                       {"DDRB", 0x03}, {"TEMPORIZ", 0x44}, {"SCI_ESTADO", 0xC4},
                                       {"SCI_DATO", 0xC7}, {"RAM", 0x0800}, {"PILA", 0x0A00},
                                       {"ROM", 0x4000}}};

// Comprobacion de las listas contra la tabla del ensamblador: cada mnemonica
// existe y tiene la columna (y el grupo) que su forma supone.
int indice(sv m) {
    const int i = es_token(m);
    if (i < 0) throw std::logic_error("mnemonica desconocida en el generador: " + std::string(m));
    return i;
}

template <std::size_t N>
void comprueba(const std::array<sv, N>& lista, int col, unsigned con, unsigned sin) {
    for (sv m : lista) {
        const int i = indice(m);
        const bool bien = celda_usable(i, col) &&
                          (con == 0 || es_del_grupo(i, static_cast<grupo>(con))) &&
                          (sin == 0 || !es_del_grupo(i, static_cast<grupo>(sin)));
        if (!bien) throw std::logic_error("mnemonica mal clasificada en el generador: " + std::string(m));
    }
}

void comprueba_listas() {
    comprueba(inherentes_1, COL_INH, 0, GRUPO_INH2);
    comprueba(inherentes_2, COL_INH, GRUPO_INH2, 0);
    comprueba(inm_implicitos, COL_INM, GRUPO_INM_IMPLICITO, 0);
    comprueba(idx_implicitos, COL_IDX, GRUPO_IDX_IMPLICITO, 0);
    comprueba(inmediatos_8, COL_INM, 0, GRUPO_INM16 | GRUPO_INM_IMPLICITO);
    comprueba(inmediatos_16, COL_INM, GRUPO_INM16, 0);
    comprueba(directos, COL_DIR, 0, GRUPO_SOLO_EXTENDIDO);
    comprueba(directos, COL_EXT, 0, 0);
    comprueba(solo_extendidos, COL_EXT, GRUPO_SOLO_EXTENDIDO, 0);
    comprueba(indexados, COL_IDX, 0, 0);
    comprueba(indexados_dobles, COL_IDX, 0, 0);
    comprueba(ramas, COL_REL, 0, GRUPO_RAMA_LARGA | GRUPO_BUCLE);
    comprueba(ramas_largas, COL_REL, GRUPO_RAMA_LARGA, 0);
    comprueba(llamadas, COL_EXT, 0, 0);
    comprueba(refs_dato, COL_DIR, 0, 0);
}

// bytes_celda: bytes del codigo de operacion de la mnemonica en la columna.
int bytes_celda(sv m, int col) { return cod_maq[indice(m)][col] > 0xFF ? 2 : 1; }

// Se alcanzo el numero de lineas pedido: solo falta la de END.
struct limite_alcanzado {};

// Una instruccion elegida: sus campos y su tamano segun el modelo.
struct instruccion {
    sv tok;
    std::string ope;
    int bytes = 0;
};

class generador {
public:
    generador(std::uint64_t semilla, std::int64_t limite, dialecto d)
        : a{semilla}, limite_(limite), cpu12_(d == dialecto::CPU12) {}

    std::string texto;
    resumen_fuente r;

    // recorrido: una vuelta entera al mapa de 64 KiB.
    void recorrido(bool primero) {
        ++r.recorridos;
        primero_ = primero;
        comentario_suelto("----------------------------------------------------------");
        comentario_suelto(primero ? "Programa de control: datos, rutinas y tablas"
                                  : "Otra version del programa en el mismo mapa");
        comentario_suelto("----------------------------------------------------------");
        if (primero) {
            linea({}, "TITLE", "1", "");
            ++r.otras_directivas;
            blanco();
            for (const equ& e : equs) {
                linea(e.nombre, "EQU", e.valor > 0xFF ? hex(e.valor, 4) : hex(e.valor, 2),
                      "registro o zona de memoria");
                ++r.otras_directivas;
                datos_.push_back({std::string(e.nombre), e.valor});
                ++r.etiquetas;
            }
            blanco();
        }
        org(0x0000);
        zona_de_datos(0x0100);
        for (int m = 0; m < 16; ++m) {
            const std::int32_t ini = m == 0 ? 0x0100 : m * 0x1000;
            modulo(m, ini, (m + 1) * 0x1000);
        }
    }

    // fin: la linea de END; con exacto, sin la linea en blanco de delante
    // (la cuenta de lineas pedida ya esta completa sin ella).
    void fin(bool exacto) {
        limite_ = 0;
        if (!exacto) blanco();
        linea({}, "END", {}, "");
        ++r.otras_directivas;
    }

private:
    azar a;
    std::int64_t limite_;
    std::int32_t dir = 0;
    bool primero_ = true;
    bool cpu12_;
    // Lo que solo la variante --cpu12 escribe (registros, mascaras, paginas,
    // numeros de TRAP) sale de una cuenta propia, no de la serie de a: asi
    // las dos variantes eligen lo mismo en todo lo demas.
    std::uint32_t extra_ = 0;

    struct etiqueta {
        std::string nombre;
        std::int32_t valor;
    };
    std::vector<etiqueta> datos_;  // EQU y etiquetas de la pagina directa
    int sobrantes_ = 0;

    // --- Escritura de lineas ---------------------------------------------

    void anade(std::string_view l) {
        if (limite_ > 0 && r.lineas >= limite_ - 1) throw limite_alcanzado{};
        texto.append(l);
        texto.append("\r\n");
        ++r.lineas;
    }

    void blanco() {
        anade("");
        ++r.comentarios;
    }

    void comentario_suelto(sv t) {
        std::string l = "; ";
        l.append(t);
        anade(l);
        ++r.comentarios;
    }

    // linea: etiqueta, mnemonica y operando separados por TAB o por blancos,
    // con un comentario detras si cabe en 79 caracteres.
    void linea(sv eti, sv tok, sv ope, sv comentario) {
        std::string completo;
        if (cpu12_) {
            completo = completa_cpu12(tok, ope);
            ope = completo;
        }
        std::string l;
        const bool tabs = a.por_mil(400);
        l.append(eti);
        if (tabs || eti.size() >= 8) l.push_back(tabs ? '\t' : ' ');
        else l.append(8 - eti.size(), ' ');
        l.append(tok);
        if (!ope.empty()) {
            if (tabs || tok.size() >= 8) l.push_back(tabs ? '\t' : ' ');
            else l.append(8 - tok.size(), ' ');
            l.append(ope);
        }
        if (!comentario.empty()) {
            const std::size_t col = tabs ? l.size() + 2 : (l.size() < 31 ? 31 : l.size() + 1);
            if (col + 2 + comentario.size() <= 79) {
                if (tabs) l.append("\t\t");
                else l.append(col - l.size(), ' ');
                l.append("; ");
                l.append(comentario);
            }
        }
        anade(l);
    }

    sv comentario_quizas() { return a.por_mil(350) ? a.uno(frases) : sv{}; }

    void org(std::int32_t d) {
        blanco();
        linea({}, "ORG", hex(d, 4), "");
        ++r.otras_directivas;
        dir = d;
    }

    // completa_cpu12: el operando entero de las instrucciones que el lenguaje
    // por omision escribe sin una parte (registros, numero, mascara, pagina).
    std::string completa_cpu12(sv tok, sv ope) {
        static constexpr std::array<sv, 6> pares_tfr = {"A,B", "X,Y", "D,X", "CCR,A", "SP,Y", "B,CCR"};
        static constexpr std::array<sv, 4> pares_exg = {"A,B", "D,X", "X,Y", "D,SP"};
        static constexpr std::array<sv, 4> pares_sex = {"A,D", "B,X", "A,Y", "CCR,SP"};
        static constexpr std::array<sv, 4> trampas = {"#$30", "#$39", "#$40", "#$FF"};
        static constexpr std::array<sv, 4> mascaras = {"#$01", "#$80", "#%00001111", "#255"};
        const std::size_t k = extra_++ % 4;
        std::string r(ope);
        if (tok == "TFR") return std::string(pares_tfr[extra_ % pares_tfr.size()]);
        if (tok == "EXG") return std::string(pares_exg[k]);
        if (tok == "SEX") return std::string(pares_sex[k]);
        if (tok == "TRAP") return std::string(trampas[k]);
        if (tok == "BSET" || tok == "BCLR") return r + "," + std::string(mascaras[k]);
        // Destino "*": la propia instruccion, que vale sea cual sea su tamano.
        if (tok == "BRSET" || tok == "BRCLR") return r + "," + std::string(mascaras[k]) + ",*";
        if (tok == "CALL") return r + "," + std::to_string(k * 85);
        return r;
    }

    // --- Literales -------------------------------------------------------

    static std::string hex(std::int32_t v, int cifras) {
        char b[16];
        std::snprintf(b, sizeof b, "$%.*X", cifras, static_cast<unsigned>(v));
        return b;
    }

    std::string minusculas_quizas(std::string s) {
        if (a.por_mil(30))
            for (char& c : s)
                if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
        return s;
    }

    // literal_8: un valor de 0..255 en cualquiera de las bases.
    std::string literal_8(std::int32_t v, bool caracter_posible) {
        const int t = a.entre(0, 99);
        char b[24];
        if (caracter_posible && t < 8) {
            const char c = static_cast<char>(a.por_mil(500) ? a.entre('A', 'Z') : a.entre('0', '9'));
            std::snprintf(b, sizeof b, "\"%c\"", c);
            return b;
        }
        if (t < 60) return minusculas_quizas(hex(v, 2));
        if (t < 80) std::snprintf(b, sizeof b, "%d", v);
        else if (t < 92) {
            std::string s = "%";
            for (int i = 7; i >= 0; --i) s.push_back((v >> i) & 1 ? '1' : '0');
            return s;
        } else std::snprintf(b, sizeof b, "@%o", static_cast<unsigned>(v));
        return b;
    }

    // literal_16: un valor de 256..65535.
    std::string literal_16(std::int32_t v) {
        const int t = a.entre(0, 99);
        char b[24];
        if (t < 70) return minusculas_quizas(hex(v, 4));
        if (t < 90) std::snprintf(b, sizeof b, "%d", v);
        else std::snprintf(b, sizeof b, "$%X", static_cast<unsigned>(v));
        return b;
    }

    // inmediato: el literal detras de "#".
    static std::string inmediato(const std::string& literal) {
        std::string s = "#";
        s += literal;
        return s;
    }

    std::string indexado(int desplazamiento) {
        const char reg = a.por_mil(500) ? 'X' : 'Y';
        std::string s = a.por_mil(500) ? std::to_string(desplazamiento) : hex(desplazamiento, desplazamiento > 15 ? 2 : 1);
        s.push_back(',');
        s.push_back(a.por_mil(30) ? static_cast<char>(reg - 'A' + 'a') : reg);
        return s;
    }

    // --- Instrucciones ---------------------------------------------------

    forma elige_forma() {
        int t = a.entre(0, 999);
        for (int f = 0; f < NUM_FORMAS; ++f) {
            if (t < pesos[static_cast<std::size_t>(f)]) return static_cast<forma>(f);
            t -= pesos[static_cast<std::size_t>(f)];
        }
        return INHERENTE_1;
    }

    // destino_numerico: direccion de una rama cercana (a lo sumo 80 bytes) dentro
    // de [ini, fin); el margen hasta 127 cubre un error del modelo de tamanos.
    std::string destino_numerico(int bytes, std::int32_t ini, std::int32_t fin) {
        std::int32_t destino = dir + bytes + a.entre(-80, 80);
        if (destino < ini) destino = ini;
        if (destino > fin - 1) destino = fin - 1;
        const bool en_hex = a.por_mil(900);
        if (cpu12_) {  // el mismo desplazamiento, desde la direccion de la linea
            const std::int32_t d = destino - dir;
            const std::int32_t m = d < 0 ? -d : d;
            return std::string(d < 0 ? "*-" : "*+") + (en_hex ? hex(m, 2) : std::to_string(m));
        }
        return en_hex ? hex(destino, 4) : std::to_string(destino);
    }

    instruccion elige(forma f, std::int32_t ini, std::int32_t fin, int hueco) {
        instruccion in;
        switch (f) {
            case INHERENTE_1: in.tok = a.uno(inherentes_1); in.bytes = bytes_celda(in.tok, COL_INH); break;
            case INHERENTE_2: in.tok = a.uno(inherentes_2); in.bytes = bytes_celda(in.tok, COL_INH); break;
            case INM_IMPLICITO: in.tok = a.uno(inm_implicitos); in.bytes = 2; break;
            case IDX_IMPLICITO: in.tok = a.uno(idx_implicitos); in.bytes = 2; break;
            case INMEDIATO_8:
                in.tok = a.uno(inmediatos_8);
                in.ope = inmediato(literal_8(a.entre(0, 255), true));
                in.bytes = bytes_celda(in.tok, COL_INM) + 1;
                break;
            case INMEDIATO_16: {
                in.tok = a.uno(inmediatos_16);
                const int t = a.entre(0, 99);
                if (t < 20) in.ope = inmediato(literal_8(a.entre(0, 255), false));
                else if (t < 25) in.ope = "#\"A\"";  // constante de un caracter
                else in.ope = inmediato(literal_16(a.entre(0x100, 0xFFFF)));
                in.bytes = bytes_celda(in.tok, COL_INM) + 2;
                break;
            }
            case DIRECTO:
                in.tok = a.uno(directos);
                in.ope = literal_8(a.entre(0, 255), false);
                in.bytes = bytes_celda(in.tok, COL_DIR) + 1;
                break;
            case EXTENDIDO:
                if (a.por_mil(350)) {
                    in.tok = a.uno(solo_extendidos);
                    in.ope = a.por_mil(200) ? literal_8(a.entre(0, 255), false)
                                            : literal_16(a.entre(0x100, 0xFFFF));
                } else {
                    in.tok = a.uno(directos);
                    in.ope = literal_16(a.entre(0x100, 0xFFFF));
                }
                in.bytes = bytes_celda(in.tok, COL_EXT) + 2;
                break;
            case INDEXADO_CORTO:
            case INDEXADO_LARGO:
            case INDEXADO_DOBLE: {
                in.tok = f == INDEXADO_DOBLE ? a.uno(indexados_dobles) : a.uno(indexados);
                const int d = f == INDEXADO_LARGO ? a.entre(9, 255) : a.entre(0, 8);
                in.ope = indexado(d);
                in.bytes = bytes_celda(in.tok, COL_IDX) + (d <= 8 ? 1 : 2);
                break;
            }
            case RAMA:
                in.tok = a.uno(ramas);
                in.bytes = 2;
                in.ope = destino_numerico(in.bytes, ini, fin);
                break;
            case RAMA_LARGA:
                in.tok = a.uno(ramas_largas);
                in.bytes = 2 + BYTES_DESPLAZAMIENTO_LARGO;
                in.ope = destino_numerico(in.bytes, ini, fin);
                break;
            case LLAMADA:
                in.tok = a.uno(llamadas);
                in.ope = a.uno(nombres_codigo);
                in.bytes = bytes_celda(in.tok, COL_EXT) + 2;
                ++r.referencias;
                break;
            case REF_DATO: {
                in.tok = a.uno(refs_dato);
                const etiqueta& e = a.uno(datos_);
                in.ope = e.nombre;
                in.bytes = e.valor <= 0xFF ? bytes_celda(in.tok, COL_DIR) + 1
                                           : bytes_celda(in.tok, COL_EXT) + 2;
                ++r.referencias;
                break;
            }
            default: break;
        }
        if (in.bytes > hueco) {  // al final de un modulo solo cabe lo pequeno
            in.tok = "NOP";
            in.ope.clear();
            in.bytes = 1;
        }
        return in;
    }

    void emite(const instruccion& in, sv eti = {}) {
        linea(eti, in.tok, in.ope, comentario_quizas());
        ++r.instrucciones;
        r.bytes += in.bytes;
        dir += in.bytes;
    }

    // --- Datos -----------------------------------------------------------

    // constante: una linea DC.B o DC.W que cabe en hueco bytes.
    void constante(sv eti, int hueco) {
        const int t = a.entre(0, 99);
        std::string ope;
        int bytes = 1;
        sv tok = "DC.B";
        if (t < 55 || hueco < 2) ope = literal_8(a.entre(0, 255), true);
        else if (t < 65) {  // un DC.B de dos bytes, que --cpu12 escribe DC.W
            ope = literal_16(a.entre(0x100, 0xFFFF));
            bytes = 2;
            if (cpu12_) tok = "DC.W";
        } else {
            tok = "DC.W";
            ope = t < 70 ? "\"K\"" : literal_16(a.entre(0x100, 0xFFFF));
            bytes = 2;
        }
        linea(eti, tok, ope, a.por_mil(200) ? sv("dato de la tabla") : sv{});
        ++r.constantes;
        r.bytes += bytes;
        dir += bytes;
    }

    // reserva: un DS.B o DS.W de a lo sumo hueco bytes (al menos 1).
    void reserva(sv eti, int hueco) {
        if (hueco >= 4 && a.por_mil(400)) {
            const int n = a.entre(1, hueco / 2 < 24 ? hueco / 2 : 24);
            linea(eti, "DS.W", std::to_string(n), "palabras reservadas");
            dir += 2 * n;
        } else {
            const int n = a.entre(1, hueco < 48 ? hueco : 48);
            linea(eti, "DS.B", a.por_mil(500) ? std::to_string(n) : hex(n, 2), "");
            dir += n;
        }
        ++r.reservas;
    }

    void tabla(std::int32_t fin) {
        if (a.por_mil(500)) comentario_suelto("tabla de constantes");
        const int n = a.entre(4, 12);
        for (int i = 0; i < n && fin - dir >= 2; ++i) constante({}, fin - dir);
    }

    // zona_de_datos: la pagina directa, de dir hasta fin, con las cinco
    // etiquetas de datos en el primer recorrido.
    void zona_de_datos(std::int32_t fin) {
        comentario_suelto("variables y tablas de la pagina directa");
        const auto define = [&](sv nombre) {
            if (primero_) {
                datos_.push_back({std::string(nombre), dir});
                ++r.etiquetas;
                return nombre;
            }
            return sv{};
        };
        linea(define("TABLA_HEX"), "DC.B", "$30", "cifras hexadecimales");
        ++r.constantes;
        ++r.bytes;
        ++dir;
        for (char c : sv("123456789ABCDEF")) {
            linea({}, "DC.B", std::string("\"") + c + "\"", "");
            ++r.constantes;
            ++r.bytes;
            ++dir;
        }
        sv mensaje = "HOLA_68HC12";
        for (std::size_t i = 0; i < mensaje.size(); ++i) {
            linea(i == 0 ? define("MENSAJE") : sv{}, "DC.B",
                  std::string("\"") + mensaje[i] + "\"", "");
            ++r.constantes;
            ++r.bytes;
            ++dir;
        }
        linea(define("CUENTA"), "DS.B", "2", "cuenta de pulsos");
        ++r.reservas;
        dir += 2;
        linea(define("BANDERAS"), "DS.B", "1", "");
        ++r.reservas;
        dir += 1;
        linea(define("VECTORES"), "DC.W", "$4000", "vector de arranque");
        ++r.constantes;
        r.bytes += 2;
        dir += 2;
        while (fin - dir > 0) {
            if (a.por_mil(150)) reserva({}, fin - dir);
            else constante({}, fin - dir);
        }
    }

    // --- Modulos de codigo -----------------------------------------------

    void modulo(int m, std::int32_t ini, std::int32_t fin) {
        org(ini);
        {
            char b[64];
            std::snprintf(b, sizeof b, "modulo %d: rutinas de $%04X a $%04X", m, ini, fin - 1);
            comentario_suelto(b);
        }
        // Etiquetas de codigo de este modulo (solo en el primer recorrido):
        // 35 en 16 modulos, tres en los tres primeros y dos en el resto, a
        // distancias iguales; INICIO en la primera instruccion.
        struct plan {
            sv nombre;
            std::int32_t donde;
        };
        std::vector<plan> planes;
        if (primero_) {
            const int n = m < 3 ? 3 : 2;
            const int primera = m < 3 ? 3 * m : 9 + 2 * (m - 3);
            for (int k = 0; k < n; ++k) {
                const std::int32_t donde =
                    (m == 0 && k == 0) ? ini : ini + (k + 1) * (fin - ini) / (n + 1) + a.entre(-64, 64);
                planes.push_back({nombres_codigo[static_cast<std::size_t>(primera + k)], donde});
            }
        }
        std::size_t siguiente = 0;       // proxima etiqueta por definir
        bool adelantada = false;         // ya hay una rama hacia ella
        sv ultima;                       // ultima etiqueta definida
        std::int32_t valor_ultima = 0;
        int tras_etiqueta = 0;           // lineas que quedan de la ventana posterior

        while (fin - dir > 0) {
            const int hueco = fin - dir;
            const bool pendiente = siguiente < planes.size();
            const std::int32_t falta = pendiente ? planes[siguiente].donde - dir : 1 << 20;
            // Etiqueta en su sitio: la lleva la instruccion de esta linea.
            if (pendiente && falta <= 0) {
                if (a.por_mil(500)) comentario_suelto(std::string("rutina ") + std::string(planes[siguiente].nombre));
                ultima = planes[siguiente].nombre;
                valor_ultima = dir;
                ++r.etiquetas;
                emite(elige(elige_forma(), ini, fin, hueco), ultima);
                ++siguiente;
                adelantada = false;
                tras_etiqueta = 14;
                continue;
            }
            const bool ventana = falta <= 48 || tras_etiqueta > 0;
            if (tras_etiqueta > 0) --tras_etiqueta;
            if (hueco < 12) {  // el final exacto del modulo
                emite(elige(hueco >= 2 && a.por_mil(300) ? INHERENTE_2 : INHERENTE_1, ini, fin, hueco));
                continue;
            }
            if (!ventana) {
                if (a.por_mil(40)) {
                    comentario_suelto(a.uno(frases));
                    continue;
                }
                if (a.por_mil(20)) {
                    blanco();
                    continue;
                }
                if (hueco > 96 && a.por_mil(4)) {
                    tabla(fin - 64);
                    continue;
                }
                if (hueco > 160 && a.por_mil(3)) {
                    reserva({}, 64);
                    continue;
                }
            }
            // Rama hacia delante a la etiqueta que viene (a lo sumo 40 bytes).
            if (pendiente && !adelantada && falta <= 40 && a.por_mil(400)) {
                emite(rama_a_etiqueta(planes[siguiente].nombre));
                adelantada = true;
                continue;
            }
            // Rama hacia atras a la ultima etiqueta, si sigue a su alcance.
            if (tras_etiqueta > 0 && !ultima.empty() && a.por_mil(200)) {
                const instruccion in = rama_a_etiqueta(ultima);
                if (valor_ultima - (dir + in.bytes) >= -100) {
                    emite(in);
                    continue;
                }
            }
            instruccion in = elige(elige_forma(), ini, fin, hueco - 4);
            // En los recorridos siguientes, etiquetas que no se guardan:
            // nombres nuevos con la tabla llena.
            if (!primero_ && a.por_mil(3)) {
                const std::string nombre = "SOBRA_" + std::to_string(++sobrantes_);
                ++r.etiquetas_sobrantes;
                emite(in, nombre);
                continue;
            }
            emite(in);
        }
    }

    instruccion rama_a_etiqueta(sv nombre) {
        instruccion in;
        const int t = a.entre(0, 99);
        if (t < 75) {
            in.tok = a.uno(ramas);
            in.bytes = 2;
        } else {
            in.tok = a.uno(ramas_largas);
            in.bytes = 2 + BYTES_DESPLAZAMIENTO_LARGO;
        }
        in.ope = std::string(nombre);
        ++r.referencias;
        return in;
    }
};

constexpr std::uint64_t SEMILLA = 0x68C12;

std::string genera(std::int64_t lineas, bool una_vuelta, resumen_fuente* r, dialecto d) {
    comprueba_listas();
    generador g(SEMILLA, una_vuelta ? 0 : lineas, d);
    try {
        g.recorrido(true);
        while (!una_vuelta) g.recorrido(false);
    } catch (const limite_alcanzado&) {
    }
    g.fin(!una_vuelta);
    if (r) *r = g.r;
    return std::move(g.texto);
}

}  // namespace

std::string genera_programa(resumen_fuente* r, dialecto d) { return genera(0, true, r, d); }

std::string genera_fuente(std::int64_t lineas, resumen_fuente* r, dialecto d) {
    if (lineas < 2) throw std::invalid_argument("genera_fuente: hacen falta al menos 2 lineas");
    return genera(lineas, false, r, d);
}

std::string genera_cadena(int eslabones) {
    if (eslabones < 1) throw std::invalid_argument("genera_cadena: hace falta al menos un eslabon");
    std::string t = "        ORG     $1000\r\n";
    for (int i = 0; i < eslabones; ++i) {
        const std::string n = std::to_string(i);
        t += "C" + n + "      LDAA    ";
        if (i + 1 < eslabones)
            t += "C" + std::to_string(i + 2) + "-C" + std::to_string(i + 1) + "+13,X";
        else
            t += "16,X";
        t += "\r\n";
    }
    t += "C" + std::to_string(eslabones) + "      NOP\r\n        END\r\n";
    return t;
}

}  // namespace hc12::medicion
