#!/usr/bin/env bash
# Compila el objetivo de libFuzzer en build-fuzz y lo corre FUZZ_SEGUNDOS
# segundos (60 si no se dice) sobre un corpus temporal: las semillas, las
# regresiones y las fuentes .ASM de ejemplos/, de los casos de extremo a
# extremo y de los casos de tests/fuentes (los de --cpu12 tambien). Cada
# entrada se ensambla en los dos lenguajes, y con --cpu12 tambien partida en
# un archivo principal y uno incluido (fuzz/invariantes.h). Termina con error si el fuzzer encuentra algo; cada entrada que
# fallo se copia en fuzz/regresiones/ para que la repitan las pruebas.
set -euo pipefail

raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
fuzz="$raiz/fuzz"
build="$raiz/build-fuzz"
segundos="${FUZZ_SEGUNDOS:-60}"

if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: hace falta clang++ (paquete clang) con su runtime de libFuzzer" >&2
  exit 2
fi

# El generador solo se elige al crear la carpeta: CMake no deja cambiarlo
# despues (si ninja se instala mas tarde, la carpeta sigue con make).
generador=()
if [[ ! -f "$build/CMakeCache.txt" ]] && command -v ninja >/dev/null 2>&1; then
  generador=(-G Ninja)
fi
cmake -S "$raiz" -B "$build" "${generador[@]}" -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHC12_FUZZER=ON -DHC12_PRUEBAS=OFF >/dev/null
cmake --build "$build" --target objetivo_fuzz -j "$(nproc 2>/dev/null || echo 2)"

trabajo="$(mktemp -d "${TMPDIR:-/tmp}/hc12-fuzz-XXXXXX")"
trap 'rm -rf "$trabajo"' EXIT
corpus="$trabajo/corpus"
hallazgos="$trabajo/hallazgos"
mkdir -p "$corpus" "$hallazgos"

# Corpus de partida. Los nombres llevan un prefijo por origen y la carpeta
# de cada archivo, para que dos fuentes de igual nombre no se pisen.
copia() {  # copia PREFIJO CARPETA ARGUMENTOS_DE_FIND...
  local prefijo="$1" carpeta="$2" a
  shift 2
  [[ -d "$carpeta" ]] || return 0
  while IFS= read -r -d '' a; do
    cp "$a" "$corpus/$prefijo-$(basename "$(dirname "$a")")-$(basename "$a")"
  done < <(find "$carpeta" -type f "$@" -print0)
}
copia semilla "$fuzz/semillas"
copia regresion "$fuzz/regresiones" ! -name '.gitkeep' ! -name 'LEEME'
copia ejemplo "$raiz/ejemplos" -iname '*.asm'
copia caso "$raiz/tests/e2e/casos" -iname '*.asm'
copia fuente "$raiz/tests/fuentes" -iname '*.asm'

# Semillas en el limite del bloque de lectura (64 KiB), hechas aqui para no
# guardar archivos tan grandes, en un corpus aparte: un comentario de relleno
# lleva lo que sigue justo al limite. Una linea que lo cruza, un CR dentro de una linea en el
# ultimo byte del bloque, un CR LF partido, y Ctrl-Z en el ultimo byte del
# bloque, en el primero del siguiente y dentro de una linea que cruza.
relleno() {  # relleno BYTES: una linea de comentario de BYTES bytes con su CR LF
  printf ';%*s\r\n' "$(($1 - 3))" ''
}
bloque=65536
semilla_limite() {  # semilla_limite NOMBRE BYTES_DE_RELLENO TEXTO_TRAS_EL_RELLENO
  { relleno "$2"; printf '%b' "$3"; } >"$limite/$1.asm"
}
limite="$trabajo/limite"
mkdir -p "$limite"
semilla_limite cruza $((bloque - 6)) '  LDAA #$10 ; cruza el limite\r\n  STAA $20,X\r\n  END\r\n'
semilla_limite cr_dentro $((bloque - 3)) ' L\rDAA #1\r\nX NOP\r\n  END\r\n'
semilla_limite cr_lf_partido $((bloque - 5)) ' NOP\r\n  BNE $0000\r\n  END\r\n'
semilla_limite ctrlz_al_final $((bloque - 1)) '\x1a  LDAA #1\r\n  END\r\n'
semilla_limite ctrlz_al_principio "$bloque" '\x1a  NOP\r\n'
semilla_limite ctrlz_cruza $((bloque - 3)) ' LDAA\x1a #1\r\n  END\r\n'
# Dos corridas: el corpus comun con entradas de hasta 4 KiB, y la sexta
# parte del tiempo (al menos 5 s) las semillas del limite con entradas de
# hasta 65 KiB, que van mas despacio y no frenan a la primera.
segundos_limite=$((segundos / 6 > 5 ? segundos / 6 : 5))
segundos_comun=$((segundos > segundos_limite ? segundos - segundos_limite : 1))
echo "fuzz: $(ls "$corpus" | wc -l) entradas de partida, $segundos_comun s;" \
  "$(ls "$limite" | wc -l) en el limite del bloque, $segundos_limite s"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
estado=0
corre() {  # corre SEGUNDOS LARGO_MAXIMO CORPUS
  "$build/fuzz/objetivo_fuzz" \
    -max_total_time="$1" -max_len="$2" -timeout=10 -rss_limit_mb=2048 \
    -dict="$fuzz/diccionario.txt" -artifact_prefix="$hallazgos/" -print_final_stats=1 \
    "$3" || estado=$?
}
corre "$segundos_comun" 4096 "$corpus"
corre "$segundos_limite" 66560 "$limite"

# Un fallo (crash, leak, timeout, oom, propiedad rota) deja su entrada en
# hallazgos/: se guarda como regresion con su nombre de libFuzzer.
shopt -s nullglob
encontrados=("$hallazgos"/*)
for a in "${encontrados[@]}"; do
  cp "$a" "$fuzz/regresiones/$(basename "$a")"
  echo "fuzz: hallazgo guardado en fuzz/regresiones/$(basename "$a")" >&2
done
if [[ $estado -ne 0 || ${#encontrados[@]} -gt 0 ]]; then
  echo "fuzz: FALLO (estado $estado, ${#encontrados[@]} hallazgos)" >&2
  exit 1
fi
echo "fuzz: sin hallazgos en $segundos s"
