#!/usr/bin/env bash
# Prepara la maquina para una o mas tareas: comprueba lo que cada una
# necesita y, si falta algo, lo instala con apt-get (como root, o con sudo
# si no pide contrasena). Si no puede instalar, se detiene enseguida y dice
# la orden exacta que hay que correr. La usan el Makefile (make run, make
# test, make bench, make fuzz) y la integracion continua (.ci/run).
#
# Uso: herramientas/prepara.sh TAREA...
# Cada TAREA tiene su lista en herramientas/requisitos/TAREA, una necesidad
# por linea (lo que sigue a # es comentario):
#   orden   NOMBRE  PAQUETE   una orden que debe estar en el PATH
#   paquete PAQUETE           un paquete de Debian instalado (bibliotecas)
#   archivo PATRON  PAQUETE   algun archivo que cumpla el patron de rutas
# Una tarea nueva (otra plataforma, otra herramienta) solo anade su lista.
set -euo pipefail

requisitos="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/requisitos"

if [[ $# -eq 0 ]]; then
  echo "uso: $0 TAREA... (tareas: $(ls "$requisitos" | tr '\n' ' '))" >&2
  exit 2
fi

hay_dpkg=0
command -v dpkg-query >/dev/null 2>&1 && hay_dpkg=1

instalado() {  # instalado PAQUETE: el paquete de Debian esta instalado
  [[ $(dpkg-query -W -f='${Status}' "$1" 2>/dev/null) == "install ok installed" ]]
}

hay_archivo() {  # hay_archivo PATRON: alguna ruta cumple el patron
  local a
  for a in $1; do
    [[ -e $a ]] && return 0
  done
  return 1
}

# faltan: paquetes que dan lo que falta, sin repetir, en el orden de las listas.
faltan=()
sin_comprobar=()
anade() {
  local p
  for p in "${faltan[@]+"${faltan[@]}"}"; do
    [[ $p == "$1" ]] && return 0
  done
  faltan+=("$1")
}

comprueba() {  # comprueba TAREA
  local lista="$requisitos/$1" tipo a b linea
  if [[ ! -f $lista ]]; then
    echo "prepara: no hay tarea '$1' (tareas: $(ls "$requisitos" | tr '\n' ' '))" >&2
    exit 2
  fi
  while IFS= read -r linea || [[ -n $linea ]]; do
    linea=${linea%%#*}
    read -r tipo a b <<<"$linea" || true
    case "${tipo:-}" in
      "") ;;
      orden) command -v "$a" >/dev/null 2>&1 || anade "$b" ;;
      paquete)
        if [[ $hay_dpkg -eq 1 ]]; then
          instalado "$a" || anade "$a"
        else
          sin_comprobar+=("$a")
        fi ;;
      archivo) hay_archivo "$a" || anade "$b" ;;
      *) echo "prepara: linea no valida en $lista: $linea" >&2; exit 2 ;;
    esac
  done <"$lista"
}

for tarea in "$@"; do comprueba "$tarea"; done

if [[ ${#sin_comprobar[@]} -gt 0 ]]; then
  echo "prepara: sin dpkg no se comprueban las bibliotecas (${sin_comprobar[*]});" \
       "si faltan, la configuracion de CMake lo dira" >&2
fi
if [[ ${#faltan[@]} -eq 0 ]]; then
  exit 0
fi

echo "prepara ($*): faltan los paquetes ${faltan[*]}"
orden_manual="apt-get update && apt-get install -y ${faltan[*]}"
como=()
if [[ $(id -u) -ne 0 ]]; then
  orden_manual="sudo apt-get update && sudo apt-get install -y ${faltan[*]}"
  if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    como=(sudo -n)
  else
    echo "prepara: no se pueden instalar sin ser root ni con sudo sin contrasena." >&2
    echo "Instalelos con esta orden y repita:" >&2
    echo "  $orden_manual" >&2
    exit 1
  fi
fi
if ! command -v apt-get >/dev/null 2>&1; then
  echo "prepara: no hay apt-get; instale estos paquetes (nombres de Debian) o sus" \
       "equivalentes y repita: ${faltan[*]}" >&2
  exit 1
fi

echo "prepara: instalando ${faltan[*]}"
if ! "${como[@]+"${como[@]}"}" env DEBIAN_FRONTEND=noninteractive apt-get update ||
   ! "${como[@]+"${como[@]}"}" env DEBIAN_FRONTEND=noninteractive \
       apt-get install -y --no-install-recommends "${faltan[@]}"; then
  echo "prepara: la instalacion fallo; la orden era:" >&2
  echo "  $orden_manual" >&2
  exit 1
fi

# Lo instalado ha de dar ya todo lo que se pidio.
faltan=()
for tarea in "$@"; do comprueba "$tarea"; done
if [[ ${#faltan[@]} -gt 0 ]]; then
  echo "prepara: tras instalar siguen faltando: ${faltan[*]}" >&2
  exit 1
fi
echo "prepara: listo"
