// Piso de entrada y salida: lo que la maquina tiene que hacer, como minimo,
// para ensamblar en dos pasos una fuente con el mismo tamano de bloque y de
// escritura que el ensamblador, sin tocar un solo caracter. Toma el nombre de
// la entrada estandar como el ensamblador, lee la fuente entera dos veces en
// bloques de 64 KiB, escribe tantos bytes como el listado y el objeto que el
// ensamblador escribio para ella (el objeto en un temporal de la misma
// carpeta que luego se renombra), en escrituras de 64 KiB, y al final lee un
// byte de la entrada como la espera de la tecla.
//
// Uso: piso_es BYTES_LISTADO BYTES_OBJETO   (el nombre de la fuente por la
// entrada estandar). Solo usa llamadas al sistema: ni flujos ni cadenas de la
// biblioteca de C++, para que su arranque sea el de un programa minimo.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr unsigned long TAMANO_BLOQUE = 1ul << 16;  // el del lector y los escritores del ensamblador
constexpr unsigned long LARGO_NOMBRE = 4096;

char bloque[TAMANO_BLOQUE];  // estatico, como los bufers del ensamblador

// lee_entera: lee el archivo hasta su final en bloques; false con error.
bool lee_entera(int fd) {
    for (;;) {
        const ssize_t r = read(fd, bloque, sizeof bloque);
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) return false;
        if (r == 0) return true;
    }
}

// escribe_bytes: n bytes del bloque en escrituras de a lo sumo un bloque.
bool escribe_bytes(int fd, unsigned long n) {
    while (n > 0) {
        const unsigned long k = n < TAMANO_BLOQUE ? n : TAMANO_BLOQUE;
        const ssize_t r = write(fd, bloque, k);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return false;
        n -= static_cast<unsigned long>(r);
    }
    return true;
}

// lee_nombre: la primera linea de la entrada estandar, sin su LF, en nombre
// (terminado en 0); su longitud, o 0 si no hay.
unsigned long lee_nombre(char (&nombre)[LARGO_NOMBRE]) {
    unsigned long n = 0;
    for (char c; n + 1 < LARGO_NOMBRE && read(STDIN_FILENO, &c, 1) == 1 && c != '\n';) nombre[n++] = c;
    nombre[n] = '\0';
    return n;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "uso: %s BYTES_LISTADO BYTES_OBJETO\n", argv[0]);
        return 2;
    }
    const unsigned long bytes_lst = std::strtoul(argv[1], nullptr, 10);
    const unsigned long bytes_obj = std::strtoul(argv[2], nullptr, 10);
    char nombre[LARGO_NOMBRE];
    const unsigned long n = lee_nombre(nombre);
    if (n < 3) return 2;
    const int fuente = open(nombre, O_RDONLY | O_CLOEXEC);
    if (fuente < 0 || !lee_entera(fuente) || lseek(fuente, 0, SEEK_SET) != 0 || !lee_entera(fuente))
        return 2;

    // Los dos nombres derivados: los tres ultimos caracteres cambiados.
    char lst[LARGO_NOMBRE], obj[LARGO_NOMBRE];
    std::memcpy(lst, nombre, n + 1);
    std::memcpy(lst + n - 3, "lst", 3);
    std::memcpy(obj, nombre, n + 1);
    std::memcpy(obj + n - 3, "s19", 3);
    const int fl = open(lst, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fl < 0 || !escribe_bytes(fl, bytes_lst) || close(fl) != 0) return 2;
    char temporal[] = ".piso-XXXXXX";  // la fuente esta en la carpeta de trabajo
    const int fo = mkstemp(temporal);
    if (fo < 0 || !escribe_bytes(fo, bytes_obj) || close(fo) != 0 || std::rename(temporal, obj) != 0)
        return 2;
    close(fuente);
    char tecla;
    const ssize_t r = read(STDIN_FILENO, &tecla, 1);
    (void)r;
    return 0;
}
