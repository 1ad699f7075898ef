#!/usr/bin/env bash
# make prueba-paquete: el .deb de make paquete instalado de verdad con
# dpkg -i, el programa corrido por su ruta, /usr/bin/ensamblador, sobre el
# ejemplo, man ensamblador, y dpkg -r, tras el que no ha de quedar ninguno de
# sus archivos. Toca el sistema: solo como root (la integracion continua, en
# una maquina nueva).
#
# Uso: tests/instalacion/prueba_paquete.sh CARPETA_DEL_DEB
set -euo pipefail

raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
esperado="$raiz/tests/e2e/casos/ok_ejemplo_demo/esperado"

if [[ $(id -u) -ne 0 ]]; then
  echo "prueba_paquete: dpkg -i y dpkg -r necesitan root (sudo make prueba-paquete)" >&2
  exit 1
fi
mapfile -t debs < <(find "$(realpath "$1")" -maxdepth 1 -name '*.deb')
if [[ ${#debs[@]} -ne 1 ]]; then
  echo "prueba_paquete: se esperaba un .deb en $1 y hay ${#debs[@]}" >&2
  exit 1
fi
deb=${debs[0]}
instalado() { [[ $(dpkg-query -W -f='${Status}' ensamblador 2>/dev/null) == "install ok installed" ]]; }
if instalado; then
  echo "prueba_paquete: el paquete ensamblador ya esta instalado; quitelo antes (dpkg -r ensamblador)" >&2
  exit 1
fi

tmp=$(mktemp -d "${TMPDIR:-/tmp}/hc12-paquete-XXXXXX")
# Pase lo que pase, el sistema queda sin el paquete.
trap 'instalado && dpkg -r ensamblador >/dev/null 2>&1; rm -rf "$tmp"' EXIT
bien=0
mal=0
comprueba() {  # comprueba DESCRIPCION CONDICION...
  if "${@:2}"; then
    echo "OK    $1"
    bien=$((bien + 1))
  else
    echo "FALLA $1"
    mal=$((mal + 1))
  fi
}

dpkg -i "$deb"
comprueba "dpkg -i instala el paquete" instalado
mapfile -t archivos < <(dpkg -L ensamblador | while read -r a; do [[ -d $a ]] || echo "$a"; done)
printf '  %s\n' "${archivos[@]}"
existen() { local a; for a in "${archivos[@]}"; do [[ -f $a ]] || return 1; done; }
comprueba "sus ${#archivos[@]} archivos estan en su sitio" existen

cp "$raiz/ejemplos/DEMO.ASM" "$tmp/"
estado=0
salida=$(cd "$tmp" && /usr/bin/ensamblador DEMO.ASM 2>&1) || estado=$?
comprueba "/usr/bin/ensamblador DEMO.ASM termina con 0 y sin salida" \
  test "$estado:$salida" = "0:"
comprueba "y escribe el listado y el objeto del ejemplo" \
  cmp "$tmp/DEMO.lst" "$esperado/DEMO.lst"
comprueba "  (el objeto)" cmp "$tmp/DEMO.s19" "$esperado/DEMO.s19"
comprueba "man ensamblador halla /usr/share/man/man1/ensamblador.1.gz" \
  test "$(env -u MANPATH man -w ensamblador)" = /usr/share/man/man1/ensamblador.1.gz

dpkg -r ensamblador
comprueba "dpkg -r quita el paquete" bash -c '! dpkg-query -W -f="\${Status}" ensamblador 2>/dev/null | grep -q "ok installed"'
quedan() { local a; for a in "${archivos[@]}"; do [[ ! -e $a ]] || { echo "queda $a"; return 1; }; done; }
comprueba "no queda ninguno de sus archivos" quedan

echo "prueba-paquete: $bien passed, $mal failed"
[[ $mal -eq 0 ]]
