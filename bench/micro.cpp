// Micro-mediciones con Google Benchmark de las piezas que corren en cada
// linea: la busqueda de mnemonicas, el clasificador de operandos, la
// division de la linea en campos, el formato de la linea de listado, y la
// ensambladura entera en memoria de un programa mediano (el que llena los
// 64 KiB, unas 34 000 lineas), tambien escrito para --cpu12 (con sus
// pasadas: las medidas y la final).
#include <benchmark/benchmark.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "fuente/lector.h"
#include "fuente/linea.h"
#include "generador.h"
#include "instrucciones/tablas.h"
#include "operandos/clasificador.h"
#include "pasos/pasadas_cpu12.h"
#include "pasos/paso2.h"
#include "principal/ensamblador.h"
#include "salida/listado.h"

namespace {

// Palabras como las que llegan a es_token: mnemonicas del principio, del
// medio y del final de la tabla, y etiquetas, directivas y operandos que no
// lo son (el divisor de lineas pregunta tambien por esas).
constexpr std::array<std::string_view, 16> palabras = {
    "LDAA", "STAA", "BNE", "JSR", "ABA", "XGDY", "LBEQ", "NOP",
    "INX",  "DC.B", "ORG", "BUCLE", "#$10", "$20,X", "INICIO", "ldaa"};

void BM_es_token(benchmark::State& st) {
    for (auto _ : st)
        for (std::string_view p : palabras) benchmark::DoNotOptimize(hc12::es_token(p));
    st.SetItemsProcessed(static_cast<std::int64_t>(st.iterations() * palabras.size()));
}
BENCHMARK(BM_es_token);

// Operandos de todos los modos, una etiqueta, uno ausente y dos invalidos.
const std::array<std::optional<std::string_view>, 16> operandos = {
    "#$10", "#255", "#\"A\"", "#$1234", "$40", "$1234", "4,X", "$20,Y",
    "%10101010", "@17", "BUCLE", std::nullopt, "LDAA", "12AB", "$ff,x", "4660"};

void BM_es_operando(benchmark::State& st) {
    for (auto _ : st)
        for (const auto& o : operandos) benchmark::DoNotOptimize(hc12::es_operando(o));
    st.SetItemsProcessed(static_cast<std::int64_t>(st.iterations() * operandos.size()));
}
BENCHMARK(BM_es_operando);

// Lineas de fuente tipicas para el divisor de campos.
constexpr std::array<std::string_view, 8> lineas = {
    "INICIO  LDAA    #$10           ; carga el contador",
    "\tSTAA\t$20,Y\t\t; guarda el resultado",
    "        BNE     $1F2A",
    "        INX",
    "COPIA   NOP",
    "; comentario de una linea entera",
    "",
    "TABLA   DC.B    $41            ; dato de la tabla"};

// Las mismas lineas como las leen los pasos: de un bloque, en una pasada.
void BM_lectura_por_campos(benchmark::State& st) {
    std::string texto;
    for (std::string_view l : lineas) (texto += l) += "\r\n";
    hc12::lector_memoria fuente(texto);
    for (auto _ : st) {
        fuente.rebobina();
        for (hc12::campos c; fuente.siguiente_campos(c);) benchmark::DoNotOptimize(&c);
    }
    st.SetItemsProcessed(static_cast<std::int64_t>(st.iterations() * lineas.size()));
}
BENCHMARK(BM_lectura_por_campos);

// Registros del listado representativos: inmediato, extendido, indexado
// corto y largo, inherente de dos bytes, rama, DC.B, ORG y una linea con error.
hc12::cod instruccion(std::int32_t contador, std::uint16_t codigo, std::int32_t operando,
                      hc12::modo_operando forma) {
    hc12::cod c;
    c.contador = contador;
    hc12::pon_instruccion(c, *hc12::codigo_de_celda(codigo), forma, operando);
    return c;
}

// sin_instruccion: una linea sin instruccion (o con error), con la constante de un DC.
hc12::cod sin_instruccion(std::int32_t contador, hc12::directiva d, std::int32_t valor,
                          hc12::error_linea error) {
    hc12::cod c;
    c.contador = contador;
    c.dir = d;
    c.error = error;
    if (d == hc12::DIR_DC_B || d == hc12::DIR_DC_W) hc12::pon_constante(c, d, valor);
    return c;
}

const std::array<hc12::cod, 9> registros = {
    instruccion(0x1000, 0x86, 0x10, hc12::INMEDIATO_8),
    instruccion(0x1002, 0xFE, 0x1234, hc12::EXTENDIDO),
    instruccion(0x1005, 0xA6, 4, hc12::INDEXADO_X),
    instruccion(0x1007, 0x6A, 0x20, hc12::INDEXADO_Y),
    instruccion(0x100A, 0xB7C5, 0, hc12::SIN_OPERANDO),
    instruccion(0x100C, 0x26, -2, hc12::RELATIVO),
    sin_instruccion(0x100E, hc12::DIR_DC_B, 0x41, hc12::SIN_ERROR),
    sin_instruccion(0x4000, hc12::DIR_ORG, 0, hc12::SIN_ERROR),
    sin_instruccion(0x100F, hc12::NO_ES_DIRECTIVA, 0, hc12::ERR_MODO_NO_PERMITIDO)};

// Las lineas de esos registros, de las que el listado copia los campos.
constexpr std::string_view lineas_registros =
    "INICIO LDAA #$10\n LDX $1234\n LDAA 4,X\n STAA $20,Y\n XGDX\nBUCLE BNE BUCLE\n"
    "TABLA DC.B $41\n ORG $4000\n LDAA #$1234\n";

void BM_listado(benchmark::State& st) {
    // Los campos de las nueve lineas valen a la vez: caen en un solo bloque.
    hc12::lector_memoria fuente(lineas_registros);
    std::array<hc12::campos, registros.size()> campos;
    for (hc12::campos& c : campos) fuente.siguiente_campos(c);
    hc12::sumidero_cadena destino;
    std::string respaldo;
    for (auto _ : st) {
        destino.texto.clear();
        for (std::size_t i = 0; i < registros.size(); ++i)
            hc12::escribe_linea_listado(registros[i], campos[i], destino, respaldo);
        benchmark::DoNotOptimize(destino.texto.data());
    }
    st.SetItemsProcessed(static_cast<std::int64_t>(st.iterations() * registros.size()));
}
BENCHMARK(BM_listado);

void BM_ensambla_en_memoria(benchmark::State& st) {
    struct programa {
        hc12::medicion::resumen_fuente r;
        std::string texto;
    };
    static const programa p = [] {
        programa q;
        q.texto = hc12::medicion::genera_programa(&q.r);
        return q;
    }();
    const std::string& fuente = p.texto;
    const hc12::medicion::resumen_fuente& r = p.r;
    if (hc12::ensambla_en_memoria(fuente, "F.s19").errores != 0) {
        st.SkipWithError("la fuente generada tiene errores");
        return;
    }
    for (auto _ : st) {
        hc12::resultado_memoria res = hc12::ensambla_en_memoria(fuente, "F.s19");
        benchmark::DoNotOptimize(res.listado.data());
    }
    st.SetItemsProcessed(st.iterations() * r.lineas);  // lineas de fuente por segundo
    st.SetBytesProcessed(st.iterations() * static_cast<std::int64_t>(fuente.size()));
    st.counters["lineas"] = static_cast<double>(r.lineas);
}
BENCHMARK(BM_ensambla_en_memoria)->Unit(benchmark::kMillisecond);

void BM_ensambla_cpu12(benchmark::State& st) {
    static const std::string fuente =
        hc12::medicion::genera_programa(nullptr, hc12::medicion::dialecto::CPU12);
    int pasadas = 0;
    for (auto _ : st) {
        hc12::lector_memoria f(fuente);
        hc12::sumidero_cadena listado, mensajes, objeto;
        hc12::ensambladura_cpu12 a;
        const hc12::resultado_final r = hc12::ensambla(
            a, f, hc12::destinos<hc12::sumidero_cadena, hc12::sumidero_cadena>{listado, mensajes, objeto, "F"});
        if (r.errores != 0) {
            st.SkipWithError("la fuente generada tiene errores con --cpu12");
            return;
        }
        pasadas = r.pasadas;
        benchmark::DoNotOptimize(listado.texto.data());
    }
    st.SetBytesProcessed(st.iterations() * static_cast<std::int64_t>(fuente.size()));
    st.counters["pasadas"] = pasadas;
}
BENCHMARK(BM_ensambla_cpu12)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
