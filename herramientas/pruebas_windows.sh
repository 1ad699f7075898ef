#!/usr/bin/env bash
# Corre las pruebas de ensamblador.exe con Wine (make test-windows): las de
# unidad compiladas para Windows y las de extremo a extremo, robustez y
# terminal compiladas para Linux, que lanzan el .exe con Wine. Las pruebas
# marcadas como solo de POSIX se saltan diciendo por que; cualquier otra que
# no corra es un fallo.
#
# Uso: herramientas/pruebas_windows.sh CARPETA_UNIDAD CARPETA_CONDUCTOR ARCHIVO.zip
# El .zip es el de make paquete-windows: abierto en una carpeta nueva, su
# ensamblador.exe ha de ensamblar el ejemplo alli mismo.
#
# Lo que Wine necesita para correr sin esperas ni ventanas:
# - un prefijo propio dentro de la carpeta de compilacion, fijado antes de
#   que nada arranque Wine, y otro para las pruebas sin privilegios, que es
#   de ese usuario (Wine no usa un prefijo ajeno);
# - WINEDEBUG=-all (sin mensajes de depuracion en la salida de error),
#   LC_ALL=C.UTF-8 (sin el, los nombres con acentos no dan con los archivos
#   de Linux) y WINEDLLOVERRIDES sin mscoree, mshtml ni winemenubuilder;
# - wineserver -p y wineboot -i antes de ctest, con sus flujos en /dev/null:
#   si no, cada prueba espera a los procesos de fondo de Wine (unos segundos
#   cada una, o para siempre si heredan la salida de ctest);
# - wineserver -k al terminar.
set -euo pipefail

unidad=$(realpath "$1")
conductor=$(realpath "$2")
zip=$(realpath "$3")
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
trabajos=$(nproc 2>/dev/null || echo 2)

export WINEPREFIX="$unidad/wine"
# Cada servidor de Wine deja su carpeta (wine-XXXXXX) en TMPDIR: todas van a
# una carpeta temporal propia, que se borra al terminar. Es de todos, como
# /tmp, porque alli crean tambien las suyas las pruebas y el servidor de las
# que bajan a nobody.
temporal=$(mktemp -d "${TMPDIR:-/tmp}/hc12-pruebas-windows-XXXXXX")
chmod 1777 "$temporal"
export TMPDIR="$temporal"
export WINEDEBUG=-all
export LC_ALL=C.UTF-8
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

# Las pruebas que bajan a nobody (si se corre como root) usan su prefijo, en
# una carpeta temporal propia: dentro de la copia del repositorio nobody no
# llegaria a el si esta cuelga de una carpeta en la que solo entra root.
sin_privilegios=()
casa_nobody=""
if [[ $(id -u) -eq 0 ]]; then
    casa_nobody=$(mktemp -d "${TMPDIR:-/tmp}/hc12-wine-nobody-XXXXXX")
    export HC12_WINEPREFIX_SIN_PRIVILEGIOS="$casa_nobody/prefijo"
    mkdir -p "$HC12_WINEPREFIX_SIN_PRIVILEGIOS"
    chown -R 65534:65534 "$casa_nobody"
    sin_privilegios=(setpriv --reuid=65534 --regid=65534 --clear-groups
                     env HOME="$casa_nobody" WINEPREFIX="$HC12_WINEPREFIX_SIN_PRIVILEGIOS")
fi

termina_wine() {
    wineserver -k >/dev/null 2>&1 || true
    if [[ ${#sin_privilegios[@]} -gt 0 ]]; then
        "${sin_privilegios[@]}" wineserver -k >/dev/null 2>&1 || true
    fi
    rm -rf "$temporal"
}
trap termina_wine EXIT

# arranca_wine [ORDEN...]: servidor persistente y prefijo listo. El servidor
# empieza en la carpeta del prefijo, que ha de existir (vacia la llena
# wineboot); si ya habia uno en ese prefijo, sirve ese.
# Un primer programa corre antes de las pruebas: recien hecho el prefijo,
# algun programa de los primeros que arrancan a la vez llegaba a fallar sin
# decir nada.
arranca_wine() {
    "$@" wineserver -p </dev/null >/dev/null 2>&1 || true
    "$@" wineboot -i </dev/null >/dev/null 2>&1
    "$@" wine cmd.exe /c exit 0 </dev/null >/dev/null 2>&1
}
echo "pruebas_windows: preparando Wine en $WINEPREFIX"
mkdir -p "$WINEPREFIX"
arranca_wine
if [[ ${#sin_privilegios[@]} -gt 0 ]]; then
    arranca_wine "${sin_privilegios[@]}"
fi

estado=0
for carpeta in "$unidad" "$conductor"; do
    registro="$carpeta/pruebas.log"
    (cd "$carpeta" && ctest --output-on-failure --no-tests=error -j "$trabajos") 2>&1 |
        tee "$registro" || estado=1
    # Solo se puede saltar lo marcado como solo de POSIX, con su motivo.
    if grep -q '(Not Run)\|(Disabled)' "$registro"; then
        echo "pruebas_windows: hay pruebas que no corrieron en $carpeta" >&2
        estado=1
    fi
done

# El .zip como lo abre un usuario: ensamblador.exe de la carpeta abierta
# sobre una copia del ejemplo, en modo linea de ordenes, da el listado y el
# objeto del ejemplo (derivados a mano en el caso ok_ejemplo_demo).
abierto="$temporal/zip"
salida=""
mkdir -p "$abierto"
if unzip -q "$zip" -d "$abierto" && cp "$raiz/ejemplos/DEMO.ASM" "$abierto/" &&
   salida=$(cd "$abierto" && wine ./ensamblador.exe DEMO.ASM </dev/null 2>&1) &&
   [[ -z $salida ]] &&
   cmp "$abierto/DEMO.lst" "$raiz/tests/e2e/casos/ok_ejemplo_demo/esperado/DEMO.lst" &&
   cmp "$abierto/DEMO.s19" "$raiz/tests/e2e/casos/ok_ejemplo_demo/esperado/DEMO.s19"; then
    echo "pruebas_windows: el ensamblador.exe del .zip ensambla el ejemplo: 1 passed, 0 failed"
else
    echo "pruebas_windows: el ensamblador.exe de $zip no ensambla el ejemplo${salida:+: $salida}" >&2
    echo "pruebas_windows: 0 passed, 1 failed"
    estado=1
fi

echo "---- saltadas con el programa de Windows, con su motivo ----"
grep -ho 'Skipped: solo POSIX: .*\|solo POSIX: [^"]*' "$conductor/Testing/Temporary/LastTest.log" |
    sort -u || true
exit "$estado"
