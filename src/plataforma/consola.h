// Consola de texto en color, la entrada estandar y la salida estandar. Cada
// sistema la da en su archivo: en POSIX (consola_posix.cpp) con secuencias
// ANSI/VT y una tecla en modo crudo; en Windows (consola_windows.cpp) con la
// API clasica de la consola; el formato de cprintf es comun (consola.cpp).
// Si la salida estandar no es una terminal o una consola no se escribe
// ninguna secuencia: las operaciones de pantalla no escriben nada y el texto
// de consola va a la salida estandar en el orden del programa.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hc12 {

// flujos_binarios: la entrada, la salida y la salida de errores estandar sin
// traduccion de fines de linea (en Windows, sin ella cada LF saldria como CR
// LF y se perderian los CR al leer); en POSIX no hay nada que hacer.
void flujos_binarios();

// argumentos: los argumentos de la orden, sin el nombre del programa, en
// UTF-8. En Windows se toman de la linea de ordenes en UTF-16 (argv llega en
// la pagina de codigos ANSI y perderia las letras que esta no tiene).
std::vector<std::string> argumentos(int argc, char** argv);

// inicia_consola: averigua si hay terminal y prepara la restauracion.
void inicia_consola();

void clrscr();
void gotoxy(int columna, int fila);     // contadas desde 1 arriba a la izquierda
void textcolor(int color);              // 0..15, mas 128 para parpadeo
void textbackground(int color);         // 0..15
// cprintf: salida con formato en el cursor; un salto de linea baja una fila
// sin volver a la columna 1.
// Comun a los sistemas (consola.cpp): da formato y llama a escribe_en_cursor.
void cprintf(const char* formato, ...) __attribute__((format(printf, 1, 2)));
// escribe_en_cursor: el texto ya formateado en el cursor, con los colores del
// momento; lo da cada sistema.
void escribe_en_cursor(std::string_view texto);
int getch();                            // una tecla sin eco; -1 al final de la entrada
// lee_linea: una linea de la entrada estandar en UTF-8, con su fin de linea
// si lo tenia; vacia al final de la entrada.
std::string lee_linea();
void normvideo();                       // atributo que la consola tenia al empezar

}  // namespace hc12
