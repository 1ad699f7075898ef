#!/usr/bin/env bash
# Mediciones de rendimiento del ensamblador (make bench). No es una prueba
# con tiempo limite: informa de las cifras y de cada objetivo con OK o NO.
#
# 1. Compila en build-bench (Release, con las mediciones y sin las pruebas).
# 2. Genera las fuentes en build-bench/fuentes: VACIO.ASM (el arranque),
#    PROGRAMA.ASM (llena los 64 KiB), GRANDE.ASM (1 000 000 de lineas) y
#    MEDIO.ASM (100 000).
# 3. El corredor ensambla cada una como un usuario, varias veces, alternando
#    con el piso de entrada y salida y con el piso lexico, e imprime las
#    medianas de tiempo de pared y de procesador, el pico de memoria, las
#    razones y cada cifra junto a su objetivo.
# 4. Las micro-mediciones de Google Benchmark.
#
# Falla si no compila o si el ensamblador falla con alguna fuente; un
# objetivo no alcanzado no hace fallar. Variables: MEDICION_REPETICIONES
# ("programa grande medio vacio", por defecto "21 7 15 41") y MICRO_SEGUNDOS
# (tiempo minimo de cada micro-medicion, por defecto 0.2).
set -euo pipefail

raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$raiz/build-bench"
fuentes="$build/fuentes"
jobs="$(nproc 2>/dev/null || echo 2)"
read -r rep_programa rep_grande rep_medio rep_vacio <<<"${MEDICION_REPETICIONES:-21 7 15 41}"
micro_segundos="${MICRO_SEGUNDOS:-0.2}"

# El generador solo se elige al crear la carpeta: CMake no deja cambiarlo
# despues. Las opciones van todas en cada configuracion, como en el Makefile.
generador=()
if [[ ! -f "$build/CMakeCache.txt" ]] && command -v ninja >/dev/null 2>&1; then
  generador=(-G Ninja)
fi
cmake -S "$raiz" -B "$build" "${generador[@]}" -DCMAKE_BUILD_TYPE=Release \
  -DHC12_MEDICIONES=ON -DHC12_PRUEBAS=OFF -DHC12_SANEAR=OFF -DHC12_FUZZER=OFF \
  -DHC12_ESTRICTO=OFF >/dev/null
cmake --build "$build" -j "$jobs"

echo
mkdir -p "$fuentes"
"$build/bench/genera_fuentes" "$fuentes"

echo
"$build/bench/corredor" "$build/ensamblador" "$build/bench/piso_es" "$build/bench/piso_lexico" \
  "$fuentes" "$rep_programa" "$rep_grande" "$rep_medio" "${rep_vacio:-41}"

if [[ -x "$build/bench/micro_hc12" ]]; then
  echo
  echo "Micro-mediciones (Google Benchmark; un aviso de \"Library was built as DEBUG\" se"
  echo "refiere a la propia biblioteca del paquete, no al codigo medido, que va en Release)"
  "$build/bench/micro_hc12" --benchmark_min_time="$micro_segundos"
else
  echo
  echo "Micro-mediciones: no compiladas (falta Google Benchmark, paquete libbenchmark-dev)"
fi
