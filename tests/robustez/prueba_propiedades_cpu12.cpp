// Propiedades de --cpu12 sobre fuentes aleatorias validas: fuentes hechas de
// formas de todo tipo (inmediatos, direccion directa o extendida con
// etiquetas hacia delante y hacia atras, indexados de 5, 9 y 16 bits, PCR,
// auto incremento, ramas cortas y largas, primitivas de bucle, BRSET, MOVB,
// DC.B y DC.W, DS, ORG, EQU...), ensambladas en memoria. De cada una se
// comprueba, leyendo solo el listado y el objeto:
// - los bytes del objeto (S1) son los del listado en sus direcciones;
// - cada linea se lista en la direccion que sigue a los bytes de la
//   anterior (o en la de su ORG), asi que cada etiqueta, que vale la
//   direccion de su linea, queda donde el listado la pone;
// - los bytes de cada operando llevan su valor calculado aqui con esas
//   direcciones (etiquetas, constantes EQU, "*" y desplazamientos);
// - cada operando de tamano variable tiene el tamano mas corto que contiene
//   su valor final (la referencia de abajo, una regla por forma).
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "aleatorio.h"
#include "principal/ensamblador.h"

namespace {

using prueba::aleatorio_menor_que;

// Un valor escrito en la fuente: k + simbolo mas - simbolo menos (-1: ninguno).
struct expresion {
    std::int64_t k = 0;
    int mas = -1;
    int menos = -1;
};

// Como se mide el operando variable de una linea.
enum class medida {
    FIJA,               // tamano fijo: el de fija
    DIRECTO_EXTENDIDO,  // 1 byte de direccion si el valor es 0..255, si no 2
    INDEXADO,           // post-byte de 5 bits (-16..15), 9 bits (-256..255) o 16 bits
    PCR,                // indexado sobre PC con el destino menos la siguiente instruccion
};

// Un valor que los bytes de la linea deben llevar: ancho bytes (1 o 2) desde
// el final de la linea menos atras; relativo: el valor menos la direccion
// que sigue a la linea. ancho 0: el operando indexado de la linea.
struct valor_codificado {
    expresion e;
    int ancho = 1;
    int atras = 0;
    bool relativo = false;
};

struct linea_generada {
    std::string texto;
    int etiqueta = -1;            // simbolo que define como etiqueta
    int constante = -1;           // simbolo que define con EQU
    bool org = false;             // ORG: la direccion pasa a valor_org
    expresion valor_org;
    std::int64_t reserva = 0;     // DS: bytes que reserva (sin listarlos)
    medida m = medida::FIJA;
    int fija = 0;                 // bytes de una linea de tamano fijo
    int codigo = 1;               // bytes delante del operando variable
    int detras = 0;               // bytes detras del operando variable
    expresion variable;           // valor del operando variable (el destino si PCR)
    std::vector<valor_codificado> valores;
};

struct simbolo {
    std::string nombre;
    bool es_constante = false;
    expresion valor;   // de una constante EQU (solo numeros y simbolos anteriores)
    int linea = -1;    // linea que lo define
    int tramo = -1;    // tramo (entre dos ORG) de una etiqueta
};

// Una fuente con lo que cada linea debe cumplir.
struct fuente_generada {
    std::string texto;
    std::vector<linea_generada> lineas;
    std::vector<simbolo> simbolos;
};

class generador {
public:
    explicit generador(std::uint64_t semilla) : estado_(semilla) {}

    fuente_generada genera() {
        const int tramos = 1 + azar(4);
        // Primero las lineas y sus etiquetas, para poder nombrar las de
        // delante; luego el texto de cada una.
        for (int t = 0; t < tramos; ++t) {
            const int n = 5 + azar(50);
            tramo_inicio_.push_back(static_cast<int>(plan_.size()));
            for (int i = 0; i < n; ++i) {
                plan p;
                p.tramo = t;
                p.etiqueta = azar(100) < 35;
                if (p.etiqueta) {
                    p.simbolo = static_cast<int>(f_.simbolos.size());
                    simbolo s;
                    s.nombre = nombre_etiqueta();
                    s.linea = static_cast<int>(plan_.size()) + 1 + t;  // + los ORG
                    s.tramo = t;
                    f_.simbolos.push_back(s);
                } else if (azar(100) < 6) {
                    p.constante = static_cast<int>(f_.simbolos.size());
                    simbolo s;
                    s.nombre = "K" + std::to_string(cuenta_nombres_++);
                    s.es_constante = true;
                    f_.simbolos.push_back(s);
                }
                plan_.push_back(p);
            }
        }
        tramo_inicio_.push_back(static_cast<int>(plan_.size()));
        int k = 0;
        for (int t = 0; t < tramos; ++t) {
            escribe_org(t);
            for (; k < tramo_inicio_[static_cast<std::size_t>(t) + 1]; ++k) escribe_linea(k);
        }
        linea_generada fin;
        fin.texto = azar(2) ? " END" : "\tend";
        anade(fin);
        return f_;
    }

private:
    struct plan {
        int tramo = 0;
        bool etiqueta = false;
        int simbolo = -1;
        int constante = -1;  // la constante EQU de la linea
    };

    std::uint64_t estado_;
    fuente_generada f_;
    std::vector<plan> plan_;
    std::vector<int> tramo_inicio_;
    int cuenta_nombres_ = 0;

    int azar(int n) { return static_cast<int>(aleatorio_menor_que(estado_, static_cast<std::uint64_t>(n))); }
    template <class T, std::size_t N>
    const T& uno(const T (&t)[N]) {
        return t[azar(static_cast<int>(N))];
    }

    std::string nombre_etiqueta() {
        static constexpr const char* raices[] = {"L", "bucle", "Tabla_", "_x", "A", "mem", "END_"};
        return uno(raices) + std::to_string(cuenta_nombres_++);
    }

    static std::string hex(std::int64_t v) {
        char b[24];
        std::snprintf(b, sizeof b, "$%llX", static_cast<unsigned long long>(v));
        return b;
    }

    // literal: v en una base cualquiera (los negativos, en decimal).
    std::string literal(std::int64_t v) {
        if (v < 0) return std::to_string(v);
        switch (azar(6)) {
            case 0: return std::to_string(v);
            case 1: {
                std::string s = "%";
                bool algo = false;
                for (int i = 16; i >= 0; --i)
                    if ((v >> i) & 1 || algo || i == 0) {
                        s.push_back((v >> i) & 1 ? '1' : '0');
                        algo = true;
                    }
                return s;
            }
            case 2: {
                char b[24];
                std::snprintf(b, sizeof b, "@%llo", static_cast<unsigned long long>(v));
                return b;
            }
            default: return hex(v);
        }
    }

    // texto: la expresion escrita como se calcula aqui.
    std::string texto(const expresion& e) {
        std::string s;
        if (e.mas >= 0) s = f_.simbolos[static_cast<std::size_t>(e.mas)].nombre;
        if (e.menos >= 0) s += "-" + f_.simbolos[static_cast<std::size_t>(e.menos)].nombre;
        if (s.empty()) return literal(e.k);
        if (e.k > 0) s += "+" + literal(e.k);
        if (e.k < 0) s += "-" + literal(-e.k);
        return s;
    }

    // Las etiquetas de un tramo, o las de las lineas de a a b (incluidas).
    std::vector<int> etiquetas_entre(int a, int b) {
        std::vector<int> r;
        for (int i = a < 0 ? 0 : a; i <= b && i < static_cast<int>(plan_.size()); ++i)
            if (plan_[static_cast<std::size_t>(i)].etiqueta) r.push_back(plan_[static_cast<std::size_t>(i)].simbolo);
        return r;
    }
    std::vector<int> etiquetas_del_tramo(int t) {
        return etiquetas_entre(tramo_inicio_[static_cast<std::size_t>(t)],
                               tramo_inicio_[static_cast<std::size_t>(t) + 1] - 1);
    }
    // destino_cercano: una etiqueta a lo sumo a distancia lineas de k en su
    // tramo (cada linea mide a lo sumo 6 bytes), o -1.
    int destino_cercano(int k, int distancia) {
        const int t = plan_[static_cast<std::size_t>(k)].tramo;
        const int a = std::max(k - distancia, tramo_inicio_[static_cast<std::size_t>(t)]);
        const int b = std::min(k + distancia, tramo_inicio_[static_cast<std::size_t>(t) + 1] - 1);
        const std::vector<int> r = etiquetas_entre(a, b);
        return r.empty() ? -1 : r[static_cast<std::size_t>(azar(static_cast<int>(r.size())))];
    }
    // etiqueta_del_tramo: una etiqueta del tramo de la linea k (a menos de
    // 32 KiB, al alcance de un desplazamiento de 16 bits), o -1.
    int etiqueta_del_tramo(int k) {
        const std::vector<int> r = etiquetas_del_tramo(plan_[static_cast<std::size_t>(k)].tramo);
        return r.empty() ? -1 : r[static_cast<std::size_t>(azar(static_cast<int>(r.size())))];
    }
    int cualquier_etiqueta() {
        std::vector<int> r;
        for (std::size_t i = 0; i < f_.simbolos.size(); ++i)
            if (!f_.simbolos[i].es_constante) r.push_back(static_cast<int>(i));
        return r.empty() ? -1 : r[static_cast<std::size_t>(azar(static_cast<int>(r.size())))];
    }
    int cualquier_constante() {
        std::vector<int> r;
        for (std::size_t i = 0; i < f_.simbolos.size(); ++i)
            if (f_.simbolos[i].es_constante) r.push_back(static_cast<int>(i));
        return r.empty() ? -1 : r[static_cast<std::size_t>(azar(static_cast<int>(r.size())))];
    }

    void anade(linea_generada l) {
        f_.texto += l.texto + (azar(4) ? "\r\n" : "\n");
        f_.lineas.push_back(std::move(l));
    }

    // ORG de cada tramo: numeros lejos unos de otros, o una etiqueta del
    // tramo anterior mas un trecho mayor que cualquier tramo (asi los tramos
    // no se pisan en el objeto).
    void escribe_org(int t) {
        linea_generada l;
        l.org = true;
        static constexpr std::int64_t origenes[] = {0x0080, 0x1000, 0x4000, 0xC000};
        const std::vector<int> previas = t > 0 ? etiquetas_del_tramo(t - 1) : std::vector<int>{};
        if (t > 0 && !previas.empty() && azar(3) == 0) {
            l.valor_org = {0x0400 + azar(0x100), previas[static_cast<std::size_t>(azar(static_cast<int>(previas.size())))], -1};
        } else {
            l.valor_org = {origenes[t] + azar(0x40), -1, -1};
        }
        l.texto = "\tORG\t" + texto(l.valor_org);
        anade(l);
    }

    // Una linea de la fuente, con la etiqueta que le toque.
    void escribe_linea(int k) {
        const plan& p = plan_[static_cast<std::size_t>(k)];
        linea_generada l;
        std::string eti;
        if (p.etiqueta) {
            l.etiqueta = p.simbolo;
            eti = f_.simbolos[static_cast<std::size_t>(p.simbolo)].nombre + (azar(3) == 0 ? ":" : "");
        }
        std::string tok, ope;
        forma(k, l, tok, ope, p.constante);
        if (tok.empty()) {  // sin instruccion: la etiqueta sola lleva ":"
            if (p.etiqueta && !eti.ends_with(':')) eti += ':';
            l.texto = p.etiqueta ? eti + (ope.starts_with(';') ? " " + ope : "") : ope;
            anade(l);
            return;
        }
        if (!p.etiqueta && l.constante >= 0) eti = f_.simbolos[static_cast<std::size_t>(l.constante)].nombre;
        if (azar(8) == 0)
            for (char& c : tok) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        l.texto = eti + (azar(2) ? "\t" : "  ") + tok;
        if (!ope.empty()) l.texto += (azar(2) ? "\t" : " ") + ope;
        if (azar(5) == 0) l.texto += "\t; comentario, con \"comillas\"";
        anade(l);
    }

    // valor_pequeno, valor_indexado: numeros en los bordes de cada forma.
    std::int64_t valor_indexado() {
        static constexpr std::int64_t bordes[] = {0,    1,    -1,    15,    16,     -16,   -17,
                                                  255,  256,  -256,  -257,  1000,   -1000, 32767,
                                                  -32768, 65535, 7, -8};
        return uno(bordes);
    }
    std::int64_t direccion() {
        static constexpr std::int64_t bordes[] = {0, 0x40, 0xFF, 0x100, 0x101, 0x7FFF, 0xFFFF};
        return azar(2) ? uno(bordes) : azar(0x10000);
    }

    // operando_direccion: un valor de direccion (directa o extendida).
    expresion operando_direccion() {
        const int t = azar(10);
        if (t < 4) {
            const int e = cualquier_etiqueta();
            if (e >= 0) return {azar(3), e, -1};
        }
        if (t < 6) {
            const int c = cualquier_constante();
            if (c >= 0) return {0, c, -1};
        }
        return {direccion(), -1, -1};
    }

    // operando_indexado: un desplazamiento: un numero, una constante o la
    // distancia entre dos etiquetas del tramo (la de detras menos la de
    // delante crece con los tamanos, y su contraria decrece).
    expresion operando_indexado(int k) {
        const int t = azar(10);
        if (t < 3) {
            const std::vector<int> r = etiquetas_del_tramo(plan_[static_cast<std::size_t>(k)].tramo);
            if (r.size() >= 2) {
                int a = r[static_cast<std::size_t>(azar(static_cast<int>(r.size())))];
                int b = r[static_cast<std::size_t>(azar(static_cast<int>(r.size())))];
                if (f_.simbolos[static_cast<std::size_t>(a)].linea < f_.simbolos[static_cast<std::size_t>(b)].linea)
                    std::swap(a, b);
                if (azar(4) == 0) std::swap(a, b);
                return {azar(20) - 4, a, b};
            }
        }
        if (t < 4) {
            const int c = cualquier_constante();
            if (c >= 0) return {0, c, -1};
        }
        return {valor_indexado(), -1, -1};
    }

    std::string registro_indice() {
        static constexpr const char* r[] = {"X", "Y", "SP", "x", "PC", "sp"};
        return uno(r);
    }

    // forma: la instruccion o directiva de la linea k, con lo que debe cumplir.
    void forma(int k, linea_generada& l, std::string& tok, std::string& ope, int constante) {
        const auto fija = [&](const char* t, std::string o, int bytes) {
            tok = t;
            ope = std::move(o);
            l.fija = bytes;
        };
        // EQU: la constante que el plan puso en esta linea (la linea no
        // tiene etiqueta: la pone la constante). Un numero o una etiqueta
        // anterior mas un numero; las instrucciones la nombran tambien
        // desde antes.
        if (constante >= 0) {
            simbolo& s = f_.simbolos[static_cast<std::size_t>(constante)];
            const std::vector<int> previas = etiquetas_entre(0, k - 1);
            if (!previas.empty() && azar(2))
                s.valor = {azar(300), previas[static_cast<std::size_t>(azar(static_cast<int>(previas.size())))], -1};
            else
                s.valor = {azar(3) ? azar(0x200) : azar(0x10000), -1, -1};
            tok = "EQU";
            ope = texto(s.valor);
            l.constante = constante;
            return;
        }
        switch (azar(23)) {
            case 0: {
                static constexpr const char* inh[] = {"NOP", "INX", "DEY", "RTS", "CLRA", "MUL", "PSHD"};
                return fija(uno(inh), "", 1);
            }
            case 1: {
                static constexpr const char* dos[] = {"ABA", "CLC", "SEI", "TAB", "INS", "REV", "WAV"};
                return fija(uno(dos), "", 2);
            }
            case 2: {
                static constexpr const char* pares[] = {"TFR A,B", "TFR X,SP", "EXG D,Y", "SEX B,D", "TFR CCR,A",
                                                        "EXG A,X", "SEX a,y"};
                const std::string p = uno(pares);
                tok = p.substr(0, 3);
                ope = p.substr(4);
                l.fija = 2;
                return;
            }
            case 3: {  // inmediato de 8 bits
                static constexpr std::int64_t v[] = {-128, -1, 0, 127, 128, 255, 65};
                const std::int64_t x = uno(v);
                static constexpr const char* m[] = {"LDAA", "ADDB", "CMPA", "ANDCC", "ORAB"};
                const bool caracter = x == 65 && azar(2);
                fija(uno(m), caracter ? "#'A'" : "#" + literal(x), 2);
                l.valores.push_back({{x, -1, -1}, 1, 0, false});
                return;
            }
            case 4: {  // inmediato de 16 bits
                static constexpr const char* m[] = {"LDX", "LDY", "LDD", "CPX", "LDS"};
                expresion e = operando_direccion();
                if (azar(4) == 0) e = {-32768 + azar(65536 + 32768), -1, -1};
                fija(uno(m), "#" + texto(e), 3);
                l.valores.push_back({e, 2, 0, false});
                return;
            }
            case 5:
            case 6: {  // directo o extendido
                static constexpr const char* m[] = {"LDAA", "STAB", "LDD", "STX", "ADDA", "JSR", "CPX", "SUBD"};
                tok = uno(m);
                l.variable = operando_direccion();
                ope = texto(l.variable);
                l.m = medida::DIRECTO_EXTENDIDO;
                l.valores.push_back({l.variable, 0, 0, false});
                return;
            }
            case 7: {  // solo extendido
                static constexpr const char* m[] = {"CLR", "JMP", "INC", "TST", "EMACS"};
                tok = uno(m);
                const expresion e = operando_direccion();
                ope = texto(e);
                l.fija = tok == "EMACS" ? 4 : 3;
                l.valores.push_back({e, 2, 0, false});
                return;
            }
            case 8:
            case 9: {  // indexado con desplazamiento constante
                static constexpr const char* m[] = {"LDAA", "STD", "LEAX", "INC", "JMP", "ORAA"};
                tok = uno(m);
                l.variable = operando_indexado(k);
                ope = texto(l.variable) + "," + registro_indice();
                l.m = medida::INDEXADO;
                l.valores.push_back({l.variable, 0, 0, false});
                return;
            }
            case 10: {  // PCR
                const int d = etiqueta_del_tramo(k);
                if (d < 0) return fija("NOP", "", 1);
                static constexpr const char* m[] = {"LDAA", "LEAY", "JSR", "STAB"};
                tok = uno(m);
                l.variable = {azar(5) - 2, d, -1};
                ope = texto(l.variable) + (azar(2) ? ",PCR" : ",pcr");
                l.m = medida::PCR;
                l.valores.push_back({l.variable, 0, 0, true});
                return;
            }
            case 11: {  // auto incremento y decremento, acumulador, indirecto
                static constexpr const char* formas[] = {"1,X+", "8,-SP", "3,+Y", "2,X-", "A,X", "D,SP"};
                static constexpr const char* m[] = {"LDAA", "STX", "LEAS", "CLR"};
                static constexpr const char* sin_lea[] = {"LDAA", "STX", "CLR", "JSR"};  // con indirecto
                const int t = azar(6);
                if (t < 4) return fija(uno(m), uno(formas), 2);
                if (t == 4) return fija(uno(sin_lea), "[D,Y]", 2);
                tok = uno(sin_lea);
                const expresion e = {valor_indexado(), -1, -1};
                ope = "[" + texto(e) + ",X]";
                l.fija = 4;
                l.valores.push_back({e, 2, 0, false});
                return;
            }
            case 12: {  // rama corta
                const int d = destino_cercano(k, 9);
                static constexpr const char* m[] = {"BRA", "BNE", "BEQ", "BSR", "BHI", "BLT"};
                if (d < 0) return fija(uno(m), "*", 2);
                fija(uno(m), f_.simbolos[static_cast<std::size_t>(d)].nombre, 2);
                l.valores.push_back({{0, d, -1}, 1, 0, true});
                return;
            }
            case 13: {  // rama larga
                const int d = etiqueta_del_tramo(k);
                static constexpr const char* m[] = {"LBRA", "LBNE", "LBEQ", "LBCS"};
                if (d < 0) return fija(uno(m), "*+4", 4);
                fija(uno(m), f_.simbolos[static_cast<std::size_t>(d)].nombre, 4);
                l.valores.push_back({{0, d, -1}, 2, 0, true});
                return;
            }
            case 14: {  // primitiva de bucle
                const int d = destino_cercano(k, 20);
                static constexpr const char* m[] = {"DBNE", "IBEQ", "TBNE", "DBEQ"};
                static constexpr const char* r[] = {"A", "B", "D", "X", "Y", "SP"};
                if (d < 0) return fija(uno(m), std::string(uno(r)) + ",*", 3);
                fija(uno(m), std::string(uno(r)) + "," + f_.simbolos[static_cast<std::size_t>(d)].nombre, 3);
                l.valores.push_back({{0, d, -1}, 1, 0, true});
                return;
            }
            case 15: {  // BRSET y BRCLR
                const int d = destino_cercano(k, 9);
                tok = azar(2) ? "BRSET" : "BRCLR";
                const std::string destino = d < 0 ? "*" : f_.simbolos[static_cast<std::size_t>(d)].nombre;
                if (azar(2)) {
                    l.variable = operando_direccion();
                    l.m = medida::DIRECTO_EXTENDIDO;
                } else {
                    l.variable = {azar(32) - 16 + (azar(2) ? 0 : 40 * (azar(2) ? 1 : -1)), -1, -1};
                    l.m = medida::INDEXADO;
                }
                ope = texto(l.variable) + (l.m == medida::INDEXADO ? "," + registro_indice() : "") +
                      ",#$" + std::to_string(10 + azar(80)) + "," + destino;
                l.detras = 2;
                l.valores.push_back({l.variable, 0, 2, false});
                if (d >= 0) l.valores.push_back({{0, d, -1}, 1, 0, true});
                return;
            }
            case 16: {  // BSET y BCLR
                tok = azar(2) ? "BSET" : "BCLR";
                if (azar(2)) {
                    l.variable = operando_direccion();
                    l.m = medida::DIRECTO_EXTENDIDO;
                    ope = texto(l.variable);
                } else {
                    l.variable = operando_indexado(k);
                    l.m = medida::INDEXADO;
                    ope = texto(l.variable) + "," + registro_indice();
                }
                ope += azar(2) ? ",#1" : ",$F0";
                l.detras = 1;
                l.valores.push_back({l.variable, 0, 1, false});
                return;
            }
            case 17: {  // MOVB y MOVW
                const expresion a = operando_direccion(), b = operando_direccion();
                switch (azar(4)) {
                    case 0:
                        fija("MOVB", "#" + literal(azar(256)) + "," + texto(a), 5);
                        l.valores.push_back({a, 2, 0, false});
                        return;
                    case 1:
                        fija("MOVW", texto(a) + "," + texto(b), 6);
                        l.valores.push_back({a, 2, 2, false});
                        l.valores.push_back({b, 2, 0, false});
                        return;
                    case 2: return fija("MOVB", "1,X+,-16,Y", 4);
                    default:
                        fija("MOVW", "#" + texto(a) + ",15,SP", 5);
                        l.valores.push_back({a, 2, 0, false});
                        return;
                }
            }
            case 18: {  // CALL
                const expresion a = operando_direccion();
                const int pagina = azar(256);
                if (azar(2)) {
                    fija("CALL", texto(a) + "," + literal(pagina), 4);
                    l.valores.push_back({a, 2, 1, false});
                } else {
                    tok = "CALL";
                    l.variable = operando_indexado(k);
                    l.m = medida::INDEXADO;
                    l.detras = 1;
                    ope = texto(l.variable) + "," + registro_indice() + "," + literal(pagina);
                    l.valores.push_back({l.variable, 0, 1, false});
                }
                l.valores.push_back({{pagina, -1, -1}, 1, 0, false});
                return;
            }
            case 19: {  // DC.B: numeros, caracteres y textos
                static constexpr const char* dc[] = {"DC.B", "FCB", "DB", "dc.b"};
                tok = uno(dc);
                const int n = 1 + azar(3);
                int bytes = 0;
                for (int i = 0; i < n; ++i) {
                    if (i) ope += ",";
                    if (azar(5) == 0) {
                        ope += "\"a;b\"";  // un ";" dentro de un texto no empieza un comentario
                        bytes += 3;
                        continue;
                    }
                    const std::int64_t v = azar(384) - 128;
                    ope += azar(6) == 0 && v >= 'A' && v <= 'z' ? std::string("'") + static_cast<char>(v) + "'"
                                                               : literal(v);
                    ++bytes;
                }
                l.fija = bytes;
                return;
            }
            case 20: {  // DC.W: etiquetas, constantes y numeros
                static constexpr const char* dc[] = {"DC.W", "FDB", "DW"};
                tok = uno(dc);
                const int n = 1 + azar(3);
                std::vector<expresion> v;
                for (int i = 0; i < n; ++i) {
                    expresion e = operando_direccion();
                    if (azar(4) == 0) e = {azar(65536) - 32768, -1, -1};
                    v.push_back(e);
                    ope += (i ? "," : "") + texto(e);
                }
                for (int i = 0; i < n; ++i) l.valores.push_back({v[static_cast<std::size_t>(i)], 2, 2 * (n - 1 - i), false});
                l.fija = 2 * n;
                return;
            }
            case 21: {  // DS.B y DS.W con un numero o una constante anterior
                const bool palabras = azar(2);
                tok = palabras ? "DS.W" : (azar(2) ? "DS.B" : "RMB");
                const int n = azar(4);
                ope = literal(n);
                l.reserva = (palabras ? 2 : 1) * n;
                return;
            }
            case 22: {  // una linea sin instruccion: la etiqueta sola, un comentario o nada
                static constexpr const char* t[] = {"* comentario de linea", "; otro", "", "   "};
                tok.clear();
                ope = uno(t);
                l.fija = 0;
                return;
            }
        }
    }

};

// --- Lectura del listado y del objeto -----------------------------------

struct linea_listada {
    std::int64_t direccion = -1;
    std::vector<unsigned> bytes;
};

unsigned cifra(char c) { return static_cast<unsigned>(c <= '9' ? c - '0' : c - 'A' + 10); }

// lee_listado: las lineas del listado que no son marcas ni mensajes
// ("****"), sin el pie.
std::vector<linea_listada> lee_listado(std::string_view t) {
    std::vector<linea_listada> r;
    std::size_t i = 0;
    while (i < t.size()) {
        std::size_t fin = t.find('\n', i);
        if (fin == std::string_view::npos) break;  // el pie
        std::string_view l = t.substr(i, fin - i);
        i = fin + 1;
        if (l.starts_with("****")) continue;
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        linea_listada x;
        x.direccion = std::stoll(std::string(l.substr(0, 4)), nullptr, 16);
        const std::size_t a = l.find('\t'), b = l.find('\t', a + 1);
        std::string codigo;
        for (char c : l.substr(a + 1, b - a - 1))
            if (c != ' ') codigo.push_back(c);
        for (std::size_t k = 0; k + 1 < codigo.size(); k += 2)
            x.bytes.push_back(cifra(codigo[k]) * 16 + cifra(codigo[k + 1]));
        r.push_back(x);
    }
    return r;
}

// lee_objeto: los bytes de los S1, por direccion; false si una direccion se
// repite o un registro no es S0, S1 ni S9.
bool lee_objeto(std::string_view t, std::map<std::int64_t, unsigned>& bytes) {
    std::size_t i = 0;
    while (i < t.size()) {
        const std::size_t fin = t.find('\n', i);
        std::string_view l = t.substr(i, fin - i);
        i = fin == std::string_view::npos ? t.size() : fin + 1;
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        if (l.starts_with("S0") || l.starts_with("S9")) continue;
        if (!l.starts_with("S1")) return false;
        const std::int64_t n = std::stoll(std::string(l.substr(2, 2)), nullptr, 16) - 3;
        const std::int64_t dir = std::stoll(std::string(l.substr(4, 4)), nullptr, 16);
        for (std::int64_t k = 0; k < n; ++k) {
            const std::size_t p = 8 + 2 * static_cast<std::size_t>(k);
            if (!bytes.emplace((dir + k) & 0xFFFF, cifra(l[p]) * 16 + cifra(l[p + 1])).second) return false;
        }
    }
    return true;
}

// --- La referencia -------------------------------------------------------

bool cabe(std::int64_t v, std::int64_t min, std::int64_t max) { return v >= min && v <= max; }

// bytes_indexado: los bytes del post-byte y su desplazamiento, los menos
// que contienen el desplazamiento d.
int bytes_indexado(std::int64_t d) { return cabe(d, -16, 15) ? 1 : cabe(d, -256, 255) ? 2 : 3; }

class comprobador {
public:
    comprobador(const fuente_generada& f, const std::vector<linea_listada>& l) : f_(f), l_(l) {}

    std::int64_t valor(const expresion& e) const {
        return e.k + (e.mas >= 0 ? simbolo(e.mas) : 0) - (e.menos >= 0 ? simbolo(e.menos) : 0);
    }
    std::int64_t simbolo(int s) const {
        const auto& x = f_.simbolos[static_cast<std::size_t>(s)];
        if (x.es_constante) return valor(x.valor);
        return l_[static_cast<std::size_t>(x.linea)].direccion;
    }

    // tamano_esperado: el tamano de la linea k segun su forma, con los
    // valores de ahora (direcciones del listado).
    int tamano_esperado(std::size_t k) const {
        const linea_generada& g = f_.lineas[k];
        const std::int64_t v = valor(g.variable);
        switch (g.m) {
            case medida::FIJA: return g.fija;
            case medida::DIRECTO_EXTENDIDO: return g.codigo + (cabe(v, 0, 255) ? 1 : 2) + g.detras;
            case medida::INDEXADO: return g.codigo + bytes_indexado(v) + g.detras;
            case medida::PCR:
                // El primero de los tres tamanos cuyo desplazamiento (desde
                // la siguiente instruccion, que depende del tamano) cabe.
                for (int s = 1; s <= 3; ++s) {
                    const std::int64_t d = v - (l_[k].direccion + g.codigo + s);
                    if (bytes_indexado(d) <= s) return g.codigo + s;
                }
                return g.codigo + 3;
        }
        return -1;
    }

    // comprueba_valor: los bytes del valor c en la linea k; vacio si estan.
    std::string comprueba_valor(std::size_t k, const valor_codificado& c) const {
        const linea_listada& l = l_[k];
        const linea_generada& g = f_.lineas[k];
        const std::int64_t siguiente = l.direccion + static_cast<std::int64_t>(l.bytes.size());
        std::int64_t v = valor(c.e) - (c.relativo ? siguiente : 0);
        int ancho = c.ancho;
        unsigned mascara = ancho == 1 ? 0xFF : 0xFFFF;
        if (ancho == 0) {  // el operando variable de la linea
            const int n = static_cast<int>(l.bytes.size()) - g.codigo - g.detras;
            if (g.m == medida::DIRECTO_EXTENDIDO) {
                ancho = n;
                mascara = n == 1 ? 0xFF : 0xFFFF;
            } else {
                ancho = n == 1 ? 1 : n == 2 ? 1 : 2;
                mascara = n == 1 ? 0x1F : n == 2 ? 0xFF : 0xFFFF;
            }
        }
        const std::size_t hasta = l.bytes.size() - static_cast<std::size_t>(c.atras);
        if (hasta < static_cast<std::size_t>(ancho) || hasta > l.bytes.size()) return "sin sitio para el valor";
        unsigned leido = 0;
        for (std::size_t i = hasta - static_cast<std::size_t>(ancho); i < hasta; ++i) leido = leido << 8 | l.bytes[i];
        if ((leido & mascara) != (static_cast<unsigned>(v) & mascara))
            return "valor " + std::to_string(v) + " y bytes " + std::to_string(leido & mascara);
        return {};
    }

private:
    const fuente_generada& f_;
    const std::vector<linea_listada>& l_;
};

std::string muestra(const fuente_generada& f, const std::string& listado, std::size_t k) {
    return "linea " + std::to_string(k + 1) + ": " + f.lineas[k].texto + "\n--- fuente ---\n" + f.texto +
           "\n--- listado ---\n" + listado;
}

TEST(PropiedadesCpu12, FuentesAleatoriasValidas) {
    for (std::uint64_t semilla = 1; semilla <= 2000; ++semilla) {
        SCOPED_TRACE("semilla " + std::to_string(semilla));
        const fuente_generada f = generador(semilla * 0x9E37).genera();
        const hc12::resultado_memoria r =
            hc12::ensambla_en_memoria(f.texto, "X.s19", hc12::TAMANO_BLOQUE, hc12::lenguaje::CPU12);
        ASSERT_EQ(r.errores, 0) << r.mensajes << "\n--- fuente ---\n" << f.texto << "\n--- listado ---\n" << r.listado;
        ASSERT_EQ(r.mensajes, "");
        ASSERT_TRUE(r.listado.ends_with("0 ERRORES ")) << r.listado;
        const std::vector<linea_listada> l = lee_listado(r.listado);
        ASSERT_EQ(l.size(), f.lineas.size()) << f.texto << "\n" << r.listado;

        // El objeto son los bytes del listado en sus direcciones.
        std::map<std::int64_t, unsigned> objeto, listados;
        ASSERT_TRUE(lee_objeto(r.objeto, objeto)) << r.objeto;
        for (const linea_listada& x : l)
            for (std::size_t i = 0; i < x.bytes.size(); ++i)
                ASSERT_TRUE(listados.emplace((x.direccion + static_cast<std::int64_t>(i)) & 0xFFFF, x.bytes[i]).second);
        EXPECT_EQ(objeto, listados) << f.texto << "\n" << r.listado << "\n" << r.objeto;

        const comprobador c(f, l);
        std::int64_t direccion = 0;
        for (std::size_t k = 0; k < l.size(); ++k) {
            const linea_generada& g = f.lineas[k];
            // Cada linea en la direccion que sigue a la anterior, o en la de
            // su ORG (asi su etiqueta vale lo que el listado dice).
            if (g.org) direccion = c.valor(g.valor_org);
            ASSERT_EQ(l[k].direccion, direccion) << muestra(f, r.listado, k);
            direccion += static_cast<std::int64_t>(l[k].bytes.size()) + g.reserva;
            if (g.org || g.constante >= 0 || (g.m == medida::FIJA && g.fija == 0 && g.valores.empty())) {
                if (!g.org && g.constante < 0) {
                    EXPECT_EQ(l[k].bytes.size(), 0u) << muestra(f, r.listado, k);
                }
                continue;
            }
            // El tamano, el mas corto que contiene el valor final.
            ASSERT_EQ(static_cast<int>(l[k].bytes.size()), c.tamano_esperado(k)) << muestra(f, r.listado, k);
            for (const valor_codificado& v : g.valores) {
                const std::string e = c.comprueba_valor(k, v);
                ASSERT_EQ(e, "") << muestra(f, r.listado, k);
            }
        }
    }
}

}  // namespace
