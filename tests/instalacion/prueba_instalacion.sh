#!/usr/bin/env bash
# La instalacion como la hace un usuario (make test la corre): make install
# en un DESTDIR temporal, el programa instalado sobre el ejemplo, man, las
# recetas de make y de Vim del LEEME tal como estan escritas, make uninstall
# (que ha de quitar justo lo instalado), y lo que llevan el .deb de make
# paquete y el .zip de make paquete-windows. Instalar el .deb con dpkg toca
# el sistema: eso lo hace prueba_paquete.sh, solo como root.
#
# Uso: tests/instalacion/prueba_instalacion.sh CARPETA_DEL_DEB ARCHIVO.zip
# Cada comprobacion dice OK o FALLA; al final, "N passed, N failed".
set -uo pipefail

raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
carpeta_deb=$(realpath "$1")
zip=$(realpath "$2")
# El listado y el objeto de ejemplos/DEMO.ASM, derivados a mano (el caso
# ok_ejemplo_demo los explica).
esperado="$raiz/tests/e2e/casos/ok_ejemplo_demo/esperado"
version=$(sed -n 's/^project(.* VERSION \([0-9.]*\).*/\1/p' "$raiz/CMakeLists.txt")

tmp=$(mktemp -d "${TMPDIR:-/tmp}/hc12-instalacion-XXXXXX")
trap 'rm -rf "$tmp"' EXIT
destdir="$tmp/raiz"
bin="$destdir/usr/local/bin"

bien=0
mal=0
# prueba NOMBRE FUNCION: corre la funcion, que explica lo que falla y
# devuelve distinto de 0.
prueba() {
  local salida
  if salida=$("$2" 2>&1); then
    echo "OK    $1"
    bien=$((bien + 1))
  else
    echo "FALLA $1"
    printf '%s\n' "$salida" | sed 's/^/      /'
    mal=$((mal + 1))
  fi
}

# igual QUE OBTENIDO ESPERADO: compara dos textos y muestra la diferencia.
igual() {
  if [[ $2 == "$3" ]]; then return 0; fi
  echo "$1 no es lo esperado:"
  diff <(printf '%s\n' "$3") <(printf '%s\n' "$2") | sed 's/^/  /'
  return 1
}

# archivos CARPETA: los archivos (no las carpetas) que hay debajo, con su
# ruta desde ella, en orden.
archivos() { (cd "$1" && find . ! -type d | sed 's|^\.||' | LC_ALL=C sort); }

# ensambla_demo CARPETA ORDEN...: la orden sobre una copia de ejemplos/DEMO.ASM
# en la carpeta, en modo linea de ordenes: sin salida, estado 0, y el listado
# y el objeto del ejemplo.
ensambla_demo() {
  local d=$1 salida estado=0
  shift
  mkdir -p "$d" && cp "$raiz/ejemplos/DEMO.ASM" "$d/"
  salida=$(cd "$d" && "$@" DEMO.ASM 2>&1) || estado=$?
  igual "el estado de $*" "$estado" 0 || return 1
  igual "la salida de $*" "$salida" "" || return 1
  cmp "$d/DEMO.lst" "$esperado/DEMO.lst" && cmp "$d/DEMO.s19" "$esperado/DEMO.s19"
}

# Una fuente con un error en la linea 2, para las recetas.
mal_asm=$' ORG $4000\r\n FOO\r\n END\r\n'
error_de_mal='MAL.ASM:2: ERROR: INSTRUCCION NO VALIDA'

# ---- make install ----------------------------------------------------------
instalados=(/usr/local/bin/ensamblador /usr/local/share/man/man1/ensamblador.1.gz)

instala() {
  make -C "$raiz" --no-print-directory install DESTDIR="$destdir" PREFIX=/usr/local \
    >"$tmp/install.log" 2>&1 || { cat "$tmp/install.log"; return 1; }
  igual "lo instalado" "$(archivos "$destdir")" "$(printf '%s\n' "${instalados[@]}")" || return 1
  igual "el modo del programa" "$(stat -c %a "$bin/ensamblador")" 755 || return 1
  igual "el modo de la pagina" \
    "$(stat -c %a "$destdir/usr/local/share/man/man1/ensamblador.1.gz")" 644
}
prueba "make install DESTDIR=... instala el programa y su pagina de manual" instala

programa_instalado() {
  igual "ensamblador en el PATH" "$(PATH="$bin:$PATH" command -v ensamblador)" \
    "$bin/ensamblador" || return 1
  PATH="$bin:$PATH" ensambla_demo "$tmp/demo" ensamblador
}
prueba "el programa instalado ensambla ejemplos/DEMO.ASM desde el PATH" programa_instalado

# man busca las paginas junto a cada carpeta del PATH (../share/man), asi que
# basta el PATH, como tras make install en /usr/local.
man_instalado() {
  local ruta
  ruta=$(env -u MANPATH PATH="$bin:$PATH" man -w ensamblador) || return 1
  igual "la pagina que halla man" "$ruta" "$destdir/usr/local/share/man/man1/ensamblador.1.gz" ||
    return 1
  zcat "$ruta" | cmp - "$raiz/man/ensamblador.1"
}
prueba "man ensamblador halla la pagina instalada" man_instalado

# pagina_sin_avisos PAGINA: man -l la muestra sin avisos de groff ni de man;
# cada opcion de --ayuda esta en ella, y tambien --cpu12 e -I.
pagina_sin_avisos() {
  local texto avisos opcion falta=0
  texto=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$1" 2>"$tmp/avisos" | col -b) ||
    return 1
  avisos=$(cat "$tmp/avisos")
  igual "los avisos de man -l $1" "$avisos" "" || return 1
  [[ $texto == *"ENSAMBLADOR(1)"* ]] || { echo "sin la cabecera ENSAMBLADOR(1)"; return 1; }
  for opcion in $("$bin/ensamblador" --ayuda | sed -n '/^Opciones:/,/^$/p' |
                  grep -o -- '--\?[a-zA-Z0-9]\+') --cpu12 -I; do
    if ! grep -q -- "^ *$opcion\b" <<<"$texto" && ! grep -q -- ", $opcion\b" <<<"$texto"; then
      echo "la opcion $opcion no se explica en la pagina"
      falta=1
    fi
  done
  return "$falta"
}
pagina_del_arbol() { pagina_sin_avisos "$raiz/man/ensamblador.1"; }
prueba "man -l man/ensamblador.1 desde el arbol, sin avisos y con cada opcion" pagina_del_arbol

# seccion_del_leeme: la seccion de la linea de ordenes del LEEME.
seccion_del_leeme() {
  awk '/^## Desde la línea de órdenes, make y un editor$/ {d = 1; next} /^## / {d = 0} d' \
    "$raiz/README.md"
}

# La regla de make del LEEME tal cual, sin decirle donde esta el programa:
# lo halla en el PATH. El ejemplo da su objeto; una fuente con errores
# detiene make con sus errores a la vista.
receta_make() {
  local d="$tmp/make" salida estado=0
  mkdir -p "$d"
  seccion_del_leeme | awk '/^```make$/ {d = 1; next} /^```/ {d = 0} d' >"$d/Makefile"
  grep -q '^ENSAMBLADOR = ensamblador$' "$d/Makefile" ||
    { echo "no se hallo la regla de make del LEEME"; return 1; }
  cp "$raiz/ejemplos/DEMO.ASM" "$d/"
  (cd "$d" && PATH="$bin:$PATH" make -s) || return 1
  cmp "$d/DEMO.s19" "$esperado/DEMO.s19" || return 1
  printf '%s' "$mal_asm" >"$d/MAL.ASM"
  salida=$(cd "$d" && PATH="$bin:$PATH" make -s MAL.s19 2>&1) && estado=0 || estado=$?
  [[ $estado -ne 0 ]] || { echo "make no se detuvo con MAL.ASM"; return 1; }
  [[ $salida == *"$error_de_mal"* ]] || { echo "sin el error de MAL.ASM: $salida"; return 1; }
  [[ ! -e $d/MAL.s19 ]]
}
prueba "la regla de make del LEEME con el programa instalado" receta_make

# La receta de Vim del LEEME tal cual (":set makeprg=..."), :make y la lista
# de errores que Vim saca de la salida con su errorformat de siempre.
receta_vim() {
  local d="$tmp/vim" set_makeprg lista
  mkdir -p "$d"
  set_makeprg=$(seccion_del_leeme | grep -o ':set makeprg=[^`]*' | head -n 1)
  [[ -n $set_makeprg ]] || { echo "no se hallo la receta de Vim del LEEME"; return 1; }
  printf '%s' "$mal_asm" >"$d/MAL.ASM"
  (cd "$d" && env -u VIMINIT -u EXINIT PATH="$bin:$PATH" SHELL=/bin/sh \
     vim -N -u NONE -i NONE -n -es \
       -c "${set_makeprg#:}" -c 'silent make' \
       -c 'call writefile(map(filter(getqflist(), "v:val.valid"),
                              "bufname(v:val.bufnr) . \":\" . v:val.lnum . \":\" . v:val.text"),
                          "errores")' \
       -c 'qa!' MAL.ASM </dev/null >/dev/null 2>&1)
  lista=$(cat "$d/errores" 2>/dev/null)
  igual "la lista de errores de Vim" "$lista" "MAL.ASM:2: ERROR: INSTRUCCION NO VALIDA" || return 1
  [[ -e $d/MAL.lst ]] || { echo ":make no ensamblo MAL.ASM"; return 1; }
}
prueba "la receta de Vim del LEEME (:make) con el programa instalado" receta_vim

# ---- make uninstall --------------------------------------------------------
desinstala() {
  local instalado quitado
  instalado=$(sed -n 's/^-- \(Installing\|Up-to-date\): //p' "$tmp/install.log" | LC_ALL=C sort)
  igual "lo que dijo make install" "$instalado" \
    "$(printf "$destdir%s\n" "${instalados[@]}")" || return 1
  make -C "$raiz" --no-print-directory uninstall DESTDIR="$destdir" PREFIX=/usr/local \
    >"$tmp/uninstall.log" 2>&1 || { cat "$tmp/uninstall.log"; return 1; }
  quitado=$(sed -n 's/^-- Quitado: //p' "$tmp/uninstall.log" | LC_ALL=C sort)
  igual "lo quitado" "$quitado" "$instalado" || return 1
  igual "lo que queda" "$(archivos "$destdir")" "" || return 1
  ! grep -q 'No estaba' "$tmp/uninstall.log"
}
prueba "make uninstall quita exactamente lo que make install instalo" desinstala

# ---- el .deb de make paquete -------------------------------------------------
mapfile -t debs < <(find "$carpeta_deb" -maxdepth 1 -name '*.deb')
deb=${debs[0]:-}

paquete_contenido() {
  igual "los .deb de $carpeta_deb" "${#debs[@]}" 1 || return 1
  igual "el nombre del paquete" "$(basename "$deb")" \
    "ensamblador_${version}_$(dpkg --print-architecture).deb" || return 1
  # dpkg-deb -c: permisos, dueno, tamano, fecha, hora y ruta.
  igual "los archivos del paquete" \
    "$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $1, $2, $6}' | LC_ALL=C sort -k 3)" \
    "-rwxr-xr-x root/root ./usr/bin/ensamblador
-rw-r--r-- root/root ./usr/share/doc/ensamblador/README.md
-rw-r--r-- root/root ./usr/share/doc/ensamblador/changelog.gz
-rw-r--r-- root/root ./usr/share/doc/ensamblador/copyright
-rw-r--r-- root/root ./usr/share/lintian/overrides/ensamblador
-rw-r--r-- root/root ./usr/share/man/man1/ensamblador.1.gz" || return 1
  igual "las carpetas del paquete" \
    "$(dpkg-deb -c "$deb" | awk '$1 ~ /^d/ {print $1, $2}' | sort -u)" "drwxr-xr-x root/root"
}
prueba "dpkg-deb -c: el programa, la pagina comprimida, README, copyright" paquete_contenido

paquete_control() {
  local info
  info=$(dpkg-deb -I "$deb") || return 1
  grep -q '^ Package: ensamblador$' <<<"$info" || { echo "$info"; return 1; }
  grep -q "^ Version: $version\$" <<<"$info" || { echo "$info"; return 1; }
  grep -q "^ Architecture: $(dpkg --print-architecture)\$" <<<"$info" || { echo "$info"; return 1; }
  grep -q '^ Maintainer: Los desarrolladores del ensamblador HC12 <' <<<"$info" ||
    { echo "$info"; return 1; }
  if grep -E '^ (Pre-)?Depends:|^ Recommends:' <<<"$info"; then
    echo "el paquete no debe depender de nada: el programa es estatico"
    return 1
  fi
}
prueba "dpkg-deb -I: nombre, version, arquitectura y ninguna dependencia" paquete_control

paquete_archivos() {
  local d="$tmp/deb"
  dpkg-deb -x "$deb" "$d" || return 1
  if readelf -S "$d/usr/bin/ensamblador" | grep -q '\.symtab'; then
    echo "el programa del paquete lleva simbolos"
    return 1
  fi
  if readelf -l "$d/usr/bin/ensamblador" | grep -q INTERP; then
    echo "el programa del paquete no es estatico"
    return 1
  fi
  ensambla_demo "$tmp/demo-deb" "$d/usr/bin/ensamblador" || return 1
  zcat "$d/usr/share/man/man1/ensamblador.1.gz" | cmp - "$raiz/man/ensamblador.1" || return 1
  cmp "$d/usr/share/doc/ensamblador/README.md" "$raiz/README.md" || return 1
  # El copyright de Debian lleva el texto de LICENSE, sangrado.
  tail -n +5 "$raiz/LICENSE" | sed 's/^$/./; s/^/ /' >"$tmp/licencia"
  grep -qxF 'Copyright: 2026 Los desarrolladores del ensamblador HC12' \
    "$d/usr/share/doc/ensamblador/copyright" || { echo "copyright sin sus autores"; return 1; }
  tail -n "$(wc -l <"$tmp/licencia")" "$d/usr/share/doc/ensamblador/copyright" |
    cmp - "$tmp/licencia" || { echo "copyright sin el texto de LICENSE"; return 1; }
  igual "la primera linea del registro de cambios" \
    "$(zcat "$d/usr/share/doc/ensamblador/changelog.gz" | head -n 1)" \
    "ensamblador ($version) unstable; urgency=medium"
}
prueba "el programa del .deb, sin simbolos ni bibliotecas, ensambla el ejemplo" paquete_archivos

paquete_lintian() {
  local salida
  salida=$(lintian --fail-on error --no-tag-display-limit "$deb" 2>&1) || { echo "$salida"; return 1; }
  echo "$salida" >&2
  if grep -q '^E:' <<<"$salida"; then echo "$salida"; return 1; fi
}
prueba "lintian no da ningun error en el .deb" paquete_lintian

# ---- el .zip de make paquete-windows -----------------------------------------
zip_contenido() {
  local d="$tmp/zip"
  igual "los archivos del zip" \
    "$(unzip -Z1 "$zip" | LC_ALL=C sort)" \
    "LEEME-WINDOWS.txt
LICENSE
README.md
ensamblador.exe" || return 1
  unzip -l "$zip" >/dev/null || return 1
  unzip -q "$zip" -d "$d" || return 1
  cmp "$d/ensamblador.exe" "$(dirname "$zip")/ensamblador.exe" || return 1
  cmp "$d/README.md" "$raiz/README.md" || return 1
  # Los textos, con CR LF para el Bloc de notas.
  sed 's/$/\r/' "$raiz/LICENSE" | cmp - "$d/LICENSE" || return 1
  sed 's/$/\r/' "$raiz/paquete/windows/LEEME-WINDOWS.txt" | cmp - "$d/LEEME-WINDOWS.txt" ||
    return 1
  if LC_ALL=C grep -q $'[^ -~\r]' "$d/LEEME-WINDOWS.txt"; then
    echo "LEEME-WINDOWS.txt ha de ser ASCII, para cualquier pagina de codigos"
    return 1
  fi
  local falta=0 t
  for t in 'doble clic' 'cmd' 'PowerShell' 'PATH' '--cpu12' '-I ' '--ayuda'; do
    grep -qF -- "$t" "$d/LEEME-WINDOWS.txt" || { echo "LEEME-WINDOWS.txt no habla de $t"; falta=1; }
  done
  return "$falta"
}
prueba "unzip -l: ensamblador.exe, README, LICENSE y LEEME-WINDOWS.txt" zip_contenido

echo "instalacion: $bien passed, $mal failed"
[[ $mal -eq 0 ]]
