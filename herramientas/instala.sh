#!/usr/bin/env bash
# make install y make uninstall: las reglas de instalacion de CMake y ninguna
# lista propia. install es cmake --install; uninstall instala lo mismo en una
# carpeta aparte para saber que archivos son y quita esos, uno por uno, de
# DESTDIR/PREFIX (las carpetas, como /usr/local/bin, quedan).
#
# Uso: herramientas/instala.sh install|uninstall CARPETA_DE_COMPILACION PREFIX
# DESTDIR, del entorno, va delante de cada ruta, como en cualquier
# herramienta (asi se instala en una carpeta aparte para empaquetar).
set -euo pipefail

accion=$1
compilacion=$2
prefijo=$3
if [[ $prefijo != /* ]]; then
  echo "instala: PREFIX ha de ser una ruta absoluta, no '$prefijo'" >&2
  exit 2
fi

case $accion in
  install)
    exec cmake --install "$compilacion" --prefix "$prefijo" ;;
  uninstall) ;;
  *) echo "uso: $0 install|uninstall CARPETA_DE_COMPILACION PREFIX" >&2; exit 2 ;;
esac

muestra=$(mktemp -d "${TMPDIR:-/tmp}/hc12-desinstala-XXXXXX")
trap 'rm -rf "$muestra"' EXIT
DESTDIR="$muestra" cmake --install "$compilacion" --prefix "$prefijo" >/dev/null
mapfile -t archivos < <(cd "$muestra" && find . ! -type d | sort)
for a in "${archivos[@]}"; do
  ruta="${DESTDIR:-}${a#.}"
  if [[ -e $ruta || -L $ruta ]]; then
    rm -f -- "$ruta"
    echo "-- Quitado: $ruta"
  else
    echo "-- No estaba: $ruta"
  fi
done
