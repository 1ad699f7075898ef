#!/usr/bin/env bash
# make paquete-windows: el .zip que se copia a un PC con Windows, con
# ensamblador.exe (de make windows), el README, la licencia y LEEME-WINDOWS.txt,
# sin carpetas dentro. Los dos textos sin extension o .txt van con CR LF, para
# el Bloc de notas de cualquier Windows.
#
# Uso: herramientas/paquete_windows.sh ENSAMBLADOR.EXE ARCHIVO.zip
set -euo pipefail

raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
exe=$(realpath "$1")
zip=$(realpath -m "$2")

carpeta=$(mktemp -d "${TMPDIR:-/tmp}/hc12-zip-XXXXXX")
trap 'rm -rf "$carpeta"' EXIT
cp "$exe" "$carpeta/ensamblador.exe"
cp "$raiz/README.md" "$carpeta/README.md"
sed 's/$/\r/' "$raiz/LICENSE" >"$carpeta/LICENSE"
sed 's/$/\r/' "$raiz/paquete/windows/LEEME-WINDOWS.txt" >"$carpeta/LEEME-WINDOWS.txt"
rm -f "$zip"
(cd "$carpeta" && zip -q -X -9 "$zip" ensamblador.exe README.md LICENSE LEEME-WINDOWS.txt)
