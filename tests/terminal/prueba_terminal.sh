#!/usr/bin/env bash
# Prueba de extremo a extremo en una terminal real: el ensamblador corre en un
# panel de tmux de 80x25 y se revisa lo que se ve (textos, posiciones, colores),
# la espera de la tecla final, el estado de salida, los archivos escritos y que
# la terminal queda usable al terminar, tambien tras un Ctrl-C.
#
# Uso: prueba_terminal.sh ENSAMBLADOR [FUENTE_DE_EJEMPLO]
# Sale con 0 si todo va bien y 1 ante el primer fallo (tambien si no hay tmux:
# herramientas/prepara.sh lo instala antes de make test).
#
# Con la variable LANZADOR (la orden wine), ENSAMBLADOR es ensamblador.exe y
# corre en la consola de Wine, con el entorno de Wine de quien llama
# (WINEPREFIX y las demas, ver herramientas/pruebas_windows.sh). La pantalla
# ha de ser la misma, con tres diferencias propias de la consola de Windows:
# la consola clasica no tiene parpadeo; la tecla final la lee _getch, para el
# que Ctrl-C es una tecla mas, asi que el Ctrl-C se prueba en el pedido del
# nombre; y el estado tras un Ctrl-C es el de Windows (STATUS_CONTROL_C_EXIT,
# 0xC000013A, que el shell ve como 0x3A). Ademas se teclea un nombre con
# acento, que llega por ReadConsoleW.
#
# Nada depende de esperas fijas: cada paso sondea el panel hasta ver lo
# esperado, con un plazo; al vencer, falla mostrando la pantalla.
set -u

PLAZO=5                   # segundos para cada espera
PLAZO_ECO=5               # para el eco del nombre tecleado
readonly PANEL=prueba

if ! command -v tmux >/dev/null 2>&1; then
    echo "FALLO: tmux no esta instalado (paquete tmux)"
    exit 1
fi
[[ -x ${1:-} ]] || { echo "uso: $0 ENSAMBLADOR [FUENTE]" >&2; exit 1; }
prog=$(realpath "$1")
ejemplo=${2:-}
lanzador=${LANZADOR:-}

if [[ -n $lanzador ]]; then
    readonly PARPADEO=0 ESTADO_CTRL_C=$((0xC000013A & 0xFF)) LOCALE=C.UTF-8
    PLAZO_ECO=60
else
    readonly PARPADEO=1 ESTADO_CTRL_C=130 LOCALE=C
fi
export LC_ALL=$LOCALE
dir=$(mktemp -d "${TMPDIR:-/tmp}/prueba_terminal.XXXXXX") || exit 1
# El servidor de tmux es solo nuestro: su socket queda en la carpeta temporal.
export TMUX_TMPDIR=$dir
unset TMUX
socket=hc12-terminal-$$
tm() { tmux -L "$socket" "$@"; }
limpia() {
    tm kill-server >/dev/null 2>&1
    rm -rf "$dir"
}
trap limpia EXIT
trap 'exit 1' INT TERM HUP

# ---------------------------------------------------------------- pantalla

pantalla() { tm capture-pane -p -t "$PANEL"; }
pantalla_color() { tm capture-pane -p -e -t "$PANEL"; }
fila() { pantalla | sed -n "${1}p"; }

falla() {
    echo "FALLO: $*"
    echo "---- pantalla (80x25, filas numeradas) ----"
    pantalla | awk '{ printf "%2d|%s\n", NR, $0 }'
    echo "---- con atributos ----"
    pantalla_color | cat -v
    echo "-------------------------------------------"
    exit 1
}

# espera DESCRIPCION ORDEN...: repite la orden hasta que tenga exito o venza
# el plazo.
espera() {
    local que=$1 i
    shift
    for ((i = 0; i < PLAZO * 20; i++)); do
        "$@" && return 0
        sleep 0.05
    done
    falla "no se vio a tiempo: $que"
}

# texto_en FILA COLUMNA TEXTO: TEXTO empieza en esa posicion (contada desde 1)
# y a su izquierda solo hay blancos.
texto_en() {
    local l
    l=$(fila "$1")
    [[ ${l:0:$2-1} =~ ^\ *$ && ${#l} -ge $(($2 - 1)) && ${l:$2-1:${#3}} == "$3" ]]
}

# busca TEXTO: "FILA COLUMNA" de la primera aparicion de TEXTO en pantalla.
busca() {
    pantalla | awk -v t="$1" 'i = index($0, t) { print NR, i; exit }'
}

# atributos FILA COLUMNA: "texto fondo parpadeo" de esa celda, con los codigos
# SGR que da tmux (def si es el color por defecto; parpadeo 0 o 1).
atributos() {
    pantalla_color | awk -v fila="$1" -v col="$2" '
        function sgr(p,   n, a, i, k) {
            n = split(p == "" ? "0" : p, a, /[;:]/)
            for (i = 1; i <= n; i++) {
                k = a[i] + 0
                if (k == 0) { tx = "def"; fo = "def"; pa = 0 }
                else if (k == 5 || k == 6) pa = 1
                else if (k == 25) pa = 0
                else if ((k >= 30 && k <= 37) || (k >= 90 && k <= 97)) tx = k
                else if (k == 39) tx = "def"
                else if ((k >= 40 && k <= 47) || (k >= 100 && k <= 107)) fo = k
                else if (k == 49) fo = "def"
                else if (k == 38 || k == 48) {
                    v = (a[i + 1] == 5) ? "5;" a[i + 2] : "rgb"
                    i += (a[i + 1] == 5) ? 2 : 4
                    if (k == 38) tx = v; else fo = v
                }
            }
        }
        BEGIN { tx = "def"; fo = "def"; pa = 0 }
        {
            l = $0; c = 0
            while (l != "") {
                if (match(l, /^\033\[[0-9;:]*m/)) { sgr(substr(l, 3, RLENGTH - 3)); l = substr(l, RLENGTH + 1); continue }
                if (match(l, /^\033[^a-zA-Z]*[a-zA-Z]/)) { l = substr(l, RLENGTH + 1); continue }
                if (NR == fila && ++c == col) { print tx, fo, pa; hallado = 1; exit }
                l = substr(l, 2)
            }
        }
        END { if (!hallado) print "ninguno" }'
}

# color_en FILA COLUMNA PATRON QUE: los atributos de la celda cumplen PATRON.
color_en() {
    local a
    a=$(atributos "$1" "$2")
    [[ $a =~ $3 ]] || falla "$4: atributos en ($2,$1) = '$a', se esperaba /$3/"
}

# para_sh TEXTO: TEXTO entre comillas simples, como lo lee sh sean cuales sean
# sus bytes (blancos, acentos); cada comilla simple se escribe '\''. El %q de
# bash no sirve: da $'...', que sh no entiende.
para_sh() { printf "'%s'" "${1//\'/\'\\\'\'}"; }

# ------------------------------------------------------ estado del programa

# en_primer_plano: el programa es lo que corre en primer plano en la terminal
# del panel. Se reconoce por su ejecutable (/proc/PID/exe), no por el nombre
# de la orden, que tmux da cortado si la ruta lleva un blanco.
en_primer_plano() {
    local st tpgid
    st=$(<"/proc/$pid_shell/stat") 2>/dev/null || return 1
    # Tras "PID (NOMBRE) ": estado, padre, grupo, sesion, terminal y el grupo
    # del primer plano de la terminal.
    read -r _ _ _ _ _ tpgid _ <<<"${st##*) }"
    if [[ -n $lanzador ]]; then
        # Con Wine el ejecutable es el cargador de Wine; el primer argumento
        # del proceso es la ruta del .exe.
        [[ $(tr '\0' '\n' <"/proc/$tpgid/cmdline" 2>/dev/null | head -n 1) == "$prog" ]]
    else
        [[ $(readlink "/proc/$tpgid/exe" 2>/dev/null) == "$prog" ]]
    fi
}

# esperando_tecla: el programa sigue vivo con la entrada cruda y sin eco.
esperando_tecla() {
    local modo
    en_primer_plano || return 1
    modo=$(stty -F "$tty" -a 2>/dev/null) || return 1
    [[ $modo =~ (^|[[:space:]])-icanon([[:space:]]|$) && $modo =~ (^|[[:space:]])-echo([[:space:]]|$) ]]
}

hay_en_pantalla() { pantalla | grep -qE -- "$1"; }
sin_programa() { ! en_primer_plano; }

# lanza: corre el programa desde la linea de ordenes y espera el pedido del
# nombre en (20,8), con el resto de la pantalla borrado.
lanza() {
    local orden
    if [[ -z $lanzador ]]; then
        orden='"$PROGRAMA"; echo "FIN:$?"'
    else
        # La consola de Wine (conhost.exe) dibuja la pantalla del programa en
        # la terminal y vive un poco mas que el: lo ultimo que escribe es la
        # vuelta a los atributos normales. El shell espera a que termine
        # (o quede difunta) antes de escribir nada, como cmd.exe, que comparte
        # la consola con el programa.
        orden='"$LANZADOR" "$PROGRAMA"; e=$?; while ps -o stat= -o comm= -t "$(tty | cut -c6-)" | grep -q "^[^Z]* *conhost"; do sleep 0.05; done; echo "FIN:$e"'
    fi
    tm clear-history -t "$PANEL"
    tm send-keys -t "$PANEL" -l "$orden"
    tm send-keys -t "$PANEL" Enter
    espera "el pedido del nombre en (20,8)" texto_en 8 20 "NOMBRE DEL ARCHIVO (*.ASM):"
    pantalla | awk 'NR != 8 && /[^ ]/ { exit 1 }' || falla "la pantalla no quedo borrada"
    color_en 8 20 '^93 ' "el pedido del nombre va en amarillo"
}

# escribe_nombre NOMBRE: teclea el nombre y Enter; el eco queda tras el pedido.
#
# Con Wine el eco puede tardar: cuando el proceso de escritorio de Wine
# (explorer.exe /desktop) no esta en marcha, la consola del primer programa lo
# arranca y no atiende el teclado hasta que esta listo, varios segundos en un
# prefijo recien creado (y el escritorio se cierra unos segundos despues del
# ultimo programa). Lo tecleado no se pierde: llega despues. Por eso se le da
# un plazo mayor al eco, sin reintentar, que escribiria el nombre dos veces.
escribe_nombre() {
    tm send-keys -t "$PANEL" -l "$1"
    tm send-keys -t "$PANEL" Enter
    local inicio=$SECONDS
    PLAZO=$PLAZO_ECO espera "el eco del nombre tras el pedido" \
        texto_en 8 20 "NOMBRE DEL ARCHIVO (*.ASM): $1"
    ((SECONDS - inicio < PLAZO)) ||
        echo "AVISO: el eco del nombre tardo $((SECONDS - inicio)) s (arranque del escritorio de Wine)"
}

# espera_fin ESTADO: el programa termino con ese estado de salida y lo que se
# escribe despues va sin color ni parpadeo.
espera_fin() {
    local pos
    espera "el fin del programa (FIN:)" hay_en_pantalla 'FIN:[0-9]+'
    hay_en_pantalla "FIN:$1\$" || falla "el estado de salida no es $1"
    pos=$(busca "FIN:")
    color_en ${pos% *} ${pos#* } '^def def 0$' "el texto tras el programa no tiene los atributos normales"
}

# terminal_usable ESTADO: una orden tecleada se ve con su eco, la terminal
# esta en modo canonico con eco y la orden anterior termino con ESTADO (tras
# "echo FIN" es 0; tras un Ctrl-C, 130).
terminal_usable() {
    local orden='e=$?; stty -a; echo "LISTO:$e"' todo modo pos
    tm clear-history -t "$PANEL"
    tm send-keys -t "$PANEL" -l "$orden"
    tm send-keys -t "$PANEL" Enter
    espera "la salida de la orden tecleada" hay_en_pantalla '^LISTO:[0-9]+$'
    todo=$(tm capture-pane -p -S - -t "$PANEL")
    grep -qxF "\$ $orden" <<<"$todo" || falla "no se ve el eco de la orden tecleada"
    grep -qx "LISTO:$1" <<<"$todo" || falla "la orden anterior no termino con estado $1"
    # Solo lo que escribio stty, entre el eco de la orden y LISTO.
    modo=$(awk -v o="\$ $orden" '$0 == o { d = 1; next } /^LISTO:/ { d = 0 } d' <<<"$todo")
    [[ $modo =~ (^|[[:space:]])icanon([[:space:]]|$) ]] || falla "la terminal no quedo en modo canonico (icanon)"
    [[ $modo =~ (^|[[:space:]])echo([[:space:]]|$) ]] || falla "la terminal no quedo con eco (echo)"
    pos=$(busca "LISTO:")
    color_en ${pos% *} ${pos#* } '^def def 0$' "la salida de la orden no tiene los atributos normales"
}

# ------------------------------------------------------------------ preparo

if [[ -n $ejemplo && -f $ejemplo ]]; then
    cp "$ejemplo" "$dir/DEMO.ASM"
else
    printf '        ORG $4000\n        LDAA #5\n        END\n' >"$dir/DEMO.ASM"
fi

# Un shell sin edicion de linea (dash si lo hay): ni toca el modo de la
# terminal ni hace el eco por su cuenta, asi que lo que se ve depende solo de
# como la deja el programa.
shell=$(command -v dash || command -v sh)
# La ruta del programa va en el entorno del shell y no se teclea: puede tener
# bytes que no son ASCII.
entorno=(env -i PATH="$PATH" HOME="$dir" TERM=screen LC_ALL=$LOCALE PS1='$ ' PROGRAMA="$prog")
# Con Wine, tambien TMPDIR: en el esta la carpeta del servidor de Wine que ya
# corre; sin el, Wine arrancaria otro servidor en /tmp, que nadie detiene.
for v in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS LANZADOR WINEPREFIX WINEDEBUG WINEDLLOVERRIDES TMPDIR; do
    [[ -n ${!v:-} ]] && entorno+=("$v=${!v}")
done
printf 'set -g status off\n' >"$dir/tmux.conf"
orden=""
for a in "${entorno[@]}" "$shell" -i; do orden+="$(para_sh "$a") "; done
tm -f "$dir/tmux.conf" new-session -d -s "$PANEL" -x 80 -y 25 -c "$dir" "$orden" ||
    falla "tmux no arranco"
tamano=$(tm display -p -t "$PANEL" '#{pane_width}x#{pane_height}')
[[ $tamano == 80x25 ]] || falla "el panel mide $tamano y no 80x25"
tty=$(tm display -p -t "$PANEL" '#{pane_tty}')
pid_shell=$(tm display -p -t "$PANEL" '#{pane_pid}')
espera "la linea de ordenes del shell" hay_en_pantalla '^\$'

# ------------------------------------------------- ensamblado con exito

lanza
escribe_nombre DEMO.ASM
espera "ARCHIVO ENSAMBLADO en (31,14)" texto_en 14 31 "ARCHIVO ENSAMBLADO"
texto_en 10 35 "0 errores" || falla "\"0 errores\" no empieza en (35,10)"
color_en 10 35 '^32 ' "\"0 errores\" va en verde"
color_en 10 35 ' 0$' "\"0 errores\" no parpadea"
color_en 14 31 "^97 .* $PARPADEO\$" "\"ARCHIVO ENSAMBLADO\" va en blanco y parpadea (si hay parpadeo)"
espera "la espera de una tecla" esperando_tecla
hay_en_pantalla 'FIN:' && falla "el programa termino sin esperar la tecla"
tm send-keys -t "$PANEL" x
espera_fin 0
[[ -s $dir/DEMO.lst ]] || falla "no se escribio DEMO.lst"
[[ -s $dir/DEMO.s19 ]] || falla "no se escribio DEMO.s19"
terminal_usable 0

# ------------------------------------------------ fuente que no existe

lanza
escribe_nombre NOEXISTE.ASM
espera "ERROR: ARCHIVO NO ENCONTRADO en (23,13)" texto_en 13 23 "ERROR: ARCHIVO NO ENCONTRADO"
[[ -z $(fila 12) ]] || falla "la fila 12 deberia quedar vacia"
color_en 13 23 "^32 .* $PARPADEO\$" "el mensaje de error va en verde y parpadea (si hay parpadeo)"
espera "la espera de una tecla" esperando_tecla
tm send-keys -t "$PANEL" x
espera_fin 2
terminal_usable 0

if [[ -z $lanzador ]]; then
    # ---------------------------------- Ctrl-C durante la espera de la tecla

    lanza
    escribe_nombre DEMO.ASM
    espera "ARCHIVO ENSAMBLADO en (31,14)" texto_en 14 31 "ARCHIVO ENSAMBLADO"
    espera "la espera de una tecla" esperando_tecla
    tm send-keys -t "$PANEL" C-c
    espera "el fin del programa tras Ctrl-C" sin_programa
    terminal_usable $ESTADO_CTRL_C
else
    # ------------------------------ nombre con acento tecleado en la consola

    cp "$dir/DEMO.ASM" "$dir/PRÁCTICA1.ASM"
    lanza
    escribe_nombre PRÁCTICA1.ASM
    espera "ARCHIVO ENSAMBLADO en (31,14)" texto_en 14 31 "ARCHIVO ENSAMBLADO"
    espera "la espera de una tecla" esperando_tecla
    tm send-keys -t "$PANEL" x
    espera_fin 0
    [[ -s $dir/PRÁCTICA1.lst ]] || falla "no se escribio PRÁCTICA1.lst"
    [[ -s $dir/PRÁCTICA1.s19 ]] || falla "no se escribio PRÁCTICA1.s19"
    terminal_usable 0

    # ------------------------------------ Ctrl-C en el pedido del nombre

    lanza
    tm send-keys -t "$PANEL" -l DEMO
    espera "el eco de lo tecleado" texto_en 8 20 "NOMBRE DEL ARCHIVO (*.ASM): DEMO"
    # La consola de Wine lee Ctrl-C como una tecla y lo pasa al programa: el
    # shell no recibe SIGINT y la orden sigue con el echo.
    tm send-keys -t "$PANEL" C-c
    espera "el fin del programa tras Ctrl-C" sin_programa
    espera_fin $ESTADO_CTRL_C
    terminal_usable 0
fi

echo "BIEN: dialogo, colores, tecla final, estados y terminal restaurada"
exit 0
