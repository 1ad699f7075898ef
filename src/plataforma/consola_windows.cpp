// Consola en Windows con la API clasica: posicion del cursor, atributo de
// texto y relleno para borrar. Los numeros de color del programa son los del
// atributo de la consola (texto en los bits 0-3, fondo en los 4-7); el
// parpadeo (128) no tiene atributo y el texto sale sin parpadear. La consola
// la comparte cmd.exe: su modo, su atributo y su pagina de codigos vuelven a
// como estaban en toda salida del programa.
#include "plataforma/consola.h"

#include <conio.h>
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <string>
#include <vector>

#include "plataforma/senales.h"
#include "plataforma/texto_windows.h"

#include <shellapi.h>  // despues de windows.h, que trae texto_windows.h

namespace hc12 {
namespace {

// Estado de la consola al empezar, para dejarla igual al terminar.
struct estado_consola {
    HANDLE salida = INVALID_HANDLE_VALUE;
    HANDLE entrada = INVALID_HANDLE_VALUE;
    bool consola = false;          // la salida estandar es una consola
    bool teclado = false;          // la entrada estandar es una consola
    DWORD modo_entrada = 0;
    WORD atributo = 7;             // atributo de partida
    UINT pagina_salida = 0;        // pagina de codigos de partida de la salida
};

estado_consola inicial;
int color_texto = 7;
int color_fondo = 0;

// restaura: modo, atributo y pagina de codigos de partida; segura en el
// manejador de control de la consola.
void restaura() {
    if (inicial.teclado) SetConsoleMode(inicial.entrada, inicial.modo_entrada);
    if (inicial.consola) {
        SetConsoleTextAttribute(inicial.salida, inicial.atributo);
        SetConsoleOutputCP(inicial.pagina_salida);
    }
}

// pon_atributo: el atributo de los colores actuales, sin parpadeo.
void pon_atributo() {
    if (!inicial.consola) return;
    std::fflush(stdout);
    SetConsoleTextAttribute(inicial.salida,
                            static_cast<WORD>(((color_fondo & 15) << 4) | (color_texto & 15)));
}

// ventana: la parte visible del bufer de la consola.
bool ventana(CONSOLE_SCREEN_BUFFER_INFO& i) {
    std::fflush(stdout);
    return GetConsoleScreenBufferInfo(inicial.salida, &i) != 0;
}

// baja_una_fila: el cursor a la fila siguiente en su misma columna; en la
// ultima fila del bufer, este sube una fila.
void baja_una_fila() {
    CONSOLE_SCREEN_BUFFER_INFO i;
    if (!ventana(i)) return;
    COORD c = i.dwCursorPosition;
    if (c.Y + 1 >= i.dwSize.Y) {
        std::fputs("\n", stdout);
        if (!ventana(i)) return;
        c.Y = i.dwCursorPosition.Y;
    } else {
        ++c.Y;
    }
    SetConsoleCursorPosition(inicial.salida, c);
}

// lee_consola: una linea tecleada en la consola, con ReadConsoleW: llega en
// UTF-16 sea cual sea la pagina de codigos de la consola.
std::string lee_consola() {
    std::wstring linea;
    wchar_t bloque[256];
    for (DWORD n = 0; linea.find(L'\n') == std::wstring::npos;) {
        if (!ReadConsoleW(inicial.entrada, bloque, 256, &n, nullptr) || n == 0) break;
        linea.append(bloque, n);
    }
    return utf8_de(linea);
}

// lee_bytes: una linea de una tuberia o un archivo. Si sus bytes no son
// UTF-8, son de la pagina de codigos ANSI de Windows y se pasan a UTF-8.
std::string lee_bytes() {
    std::string linea;
    for (int c; (c = std::getc(stdin)) != EOF;) {
        linea.push_back(static_cast<char>(c));
        if (c == '\n') break;
    }
    std::wstring w;
    if (utf16_de(linea, w) || !utf16_de(linea, w, CP_ACP)) return linea;
    return utf8_de(w);
}

}  // namespace

void flujos_binarios() {
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

std::vector<std::string> argumentos(int, char**) {
    std::vector<std::string> r;
    int n = 0;
    wchar_t** w = CommandLineToArgvW(GetCommandLineW(), &n);
    if (!w) return r;
    for (int i = 1; i < n; ++i) r.push_back(utf8_de(w[i]));
    LocalFree(w);
    return r;
}

void inicia_consola() {
    inicial.salida = GetStdHandle(STD_OUTPUT_HANDLE);
    inicial.entrada = GetStdHandle(STD_INPUT_HANDLE);
    DWORD modo = 0;
    CONSOLE_SCREEN_BUFFER_INFO i;
    inicial.consola = GetConsoleMode(inicial.salida, &modo) != 0 &&
                      GetConsoleScreenBufferInfo(inicial.salida, &i) != 0;
    inicial.teclado = GetConsoleMode(inicial.entrada, &inicial.modo_entrada) != 0;
    if (inicial.consola) {
        inicial.atributo = i.wAttributes;
        inicial.pagina_salida = GetConsoleOutputCP();
        // Los nombres se escriben en UTF-8, como se guardan.
        SetConsoleOutputCP(CP_UTF8);
    }
    al_terminar(restaura);
}

void clrscr() {
    CONSOLE_SCREEN_BUFFER_INFO i;
    if (!inicial.consola || !ventana(i)) return;
    const COORD arriba{0, i.srWindow.Top};
    const DWORD celdas = static_cast<DWORD>(i.dwSize.X) *
                         static_cast<DWORD>(i.srWindow.Bottom - i.srWindow.Top + 1);
    const WORD atributo = static_cast<WORD>(((color_fondo & 15) << 4) | (color_texto & 15));
    DWORD hechas = 0;
    FillConsoleOutputCharacterW(inicial.salida, L' ', celdas, arriba, &hechas);
    FillConsoleOutputAttribute(inicial.salida, atributo, celdas, arriba, &hechas);
    SetConsoleCursorPosition(inicial.salida, COORD{i.srWindow.Left, i.srWindow.Top});
}

void gotoxy(int columna, int fila) {
    CONSOLE_SCREEN_BUFFER_INFO i;
    if (!inicial.consola || !ventana(i)) return;
    SetConsoleCursorPosition(inicial.salida,
                             COORD{static_cast<SHORT>(i.srWindow.Left + columna - 1),
                                   static_cast<SHORT>(i.srWindow.Top + fila - 1)});
}

void textcolor(int color) {
    color_texto = color;
    pon_atributo();
}

void textbackground(int color) {
    color_fondo = color;
    pon_atributo();
}

void escribe_en_cursor(std::string_view texto) {
    for (char c : texto) {
        if (c == '\n' && inicial.consola) baja_una_fila();
        else std::putchar(c);
    }
}

int getch() {
    std::fflush(stdout);
    if (inicial.teclado) return _getch();
    const int c = std::getc(stdin);
    return c == EOF ? -1 : c;
}

std::string lee_linea() { return inicial.teclado ? lee_consola() : lee_bytes(); }

void normvideo() {
    color_texto = 7;
    color_fondo = 0;
    if (inicial.consola) {
        std::fflush(stdout);
        SetConsoleTextAttribute(inicial.salida, inicial.atributo);
    }
    std::fflush(stdout);
}

}  // namespace hc12
