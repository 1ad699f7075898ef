#!/usr/bin/env bash
# Corre con ctest todas las pruebas de una carpeta de compilacion (make test).
# Falla si alguna falla y tambien si alguna se salta o no corre: tras
# herramientas/prepara.sh no falta nada, asi que una prueba saltada es un
# fallo, no un exito a medias.
#
# Uso: herramientas/corre_pruebas.sh CARPETA_DE_COMPILACION
set -euo pipefail

carpeta=$1
registro="$carpeta/pruebas.log"
estado=0
# Sin --test-dir (CMake 3.20): ctest corre en la carpeta.
(cd "$carpeta" && ctest --output-on-failure --no-tests=error -j "$(nproc 2>/dev/null || echo 2)") \
  2>&1 | tee "$registro" || estado=$?
if grep -q 'The following tests did not run' "$registro"; then
  echo "corre_pruebas: hay pruebas que no corrieron (arriba, 'did not run'); ninguna puede saltarse" >&2
  exit 1
fi
exit "$estado"
