// Consola en POSIX: secuencias ANSI/VT en la terminal y la tecla en modo crudo.
#include "plataforma/consola.h"

#include <cstdio>
#include <string>
#include <termios.h>
#include <unistd.h>

#include "plataforma/senales.h"

namespace hc12 {
namespace {

bool terminal = false;        // la salida estandar es una terminal
int color_texto = 7;
int color_fondo = 0;
struct termios guardado {};
volatile bool crudo = false;  // la entrada esta en modo crudo ahora

// Colores de la consola (0..15) en el orden de los codigos ANSI 30..37.
constexpr int ansi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// sgr: pone el atributo actual (texto, fondo y parpadeo) en la terminal.
void sgr() {
    const int t = color_texto & 15;
    const int f = color_fondo & 15;
    std::printf("\x1b[0;%d;%d%sm", (t < 8 ? 30 : 90) + ansi[t & 7], (f < 8 ? 40 : 100) + ansi[f & 7],
                (color_texto & 128) ? ";5" : "");
}

// restaura: terminal a su modo y atributo de partida; segura en un manejador.
void restaura() {
    if (crudo) tcsetattr(STDIN_FILENO, TCSANOW, &guardado);
    if (terminal) {
        static const char normal[] = "\x1b[0m";
        ssize_t r = write(STDOUT_FILENO, normal, sizeof normal - 1);
        (void)r;
    }
}

}  // namespace

void flujos_binarios() {}

std::vector<std::string> argumentos(int argc, char** argv) {
    return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>();
}

void inicia_consola() {
    terminal = isatty(STDOUT_FILENO) == 1;
    al_terminar(restaura);
}

void clrscr() {
    if (terminal) std::fputs("\x1b[2J\x1b[H", stdout);
}

void gotoxy(int columna, int fila) {
    if (terminal) std::printf("\x1b[%d;%dH", fila, columna);
}

void textcolor(int color) {
    color_texto = color;
    if (terminal) sgr();
}

void textbackground(int color) {
    color_fondo = color;
    if (terminal) sgr();
}

void escribe_en_cursor(std::string_view texto) {
    for (char c : texto) {
        // En la terminal, IND (ESC D) baja una fila conservando la columna.
        if (c == '\n' && terminal) std::fputs("\x1b" "D", stdout);
        else std::putchar(c);
    }
}

int getch() {
    std::fflush(stdout);
    const bool tty = isatty(STDIN_FILENO) == 1 && tcgetattr(STDIN_FILENO, &guardado) == 0;
    if (tty) {
        struct termios t = guardado;
        t.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
        t.c_cc[VMIN] = 1;
        t.c_cc[VTIME] = 0;
        crudo = true;
        tcsetattr(STDIN_FILENO, TCSANOW, &t);
    }
    const int c = std::getc(stdin);
    if (tty) {
        tcsetattr(STDIN_FILENO, TCSANOW, &guardado);
        crudo = false;
    }
    return c;
}

std::string lee_linea() {
    std::string linea;
    for (int c; (c = std::getc(stdin)) != EOF;) {
        linea.push_back(static_cast<char>(c));
        if (c == '\n') break;
    }
    return linea;
}

void normvideo() {
    color_texto = 7;
    color_fondo = 0;
    if (terminal) std::fputs("\x1b[0m", stdout);
    std::fflush(stdout);
}

}  // namespace hc12
