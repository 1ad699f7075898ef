// Piso lexico: una segunda referencia, junto al piso de entrada y salida
// (piso_es.cpp). No es lo minimo que la maquina tiene que hacer, sino lo que
// cuesta tocar cada caracter: toma el nombre de la entrada estandar como el
// ensamblador, lee la fuente dos veces linea a linea (bloques de 64 KiB con
// read, cortes en LF, cada caracter copiado salvo los CR) y en la segunda
// escribe por cada linea una linea de listado con formato: una direccion de
// cuatro cifras hexadecimales, tres TAB y el texto de la linea, con CR LF. El
// listado se llama como la fuente con sus tres ultimos caracteres cambiados
// por "lst". No escribe objeto.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

constexpr std::size_t TAMANO_BLOQUE = 1 << 16;

struct lector {
    int fd = -1;
    char bloque[TAMANO_BLOQUE];
    std::size_t ini = 0, fin = 0;
    bool agotado = false;

    bool rellena() {
        for (;;) {
            const ssize_t r = read(fd, bloque, sizeof bloque);
            if (r < 0 && errno == EINTR) continue;
            if (r <= 0) {
                agotado = true;
                return false;
            }
            ini = 0;
            fin = static_cast<std::size_t>(r);
            return true;
        }
    }

    // siguiente: la linea siguiente sin su LF ni sus CR; false al final.
    bool siguiente(std::string& linea) {
        linea.clear();
        bool algo = false;
        for (;;) {
            if (ini == fin && (agotado || !rellena())) return algo && !linea.empty();
            algo = true;
            const char* p = bloque + ini;
            const void* lf = std::memchr(p, '\n', fin - ini);
            const std::size_t n = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - p) : fin - ini;
            for (std::size_t i = 0; i < n; ++i)
                if (p[i] != '\r') linea.push_back(p[i]);
            ini += n;
            if (lf) {
                ++ini;
                return true;
            }
        }
    }

    bool rebobina() {
        ini = fin = 0;
        agotado = false;
        return lseek(fd, 0, SEEK_SET) == 0;
    }
};

struct escritor {
    int fd = -1;
    std::string bufer;
    bool bien = true;

    void vacia() {
        std::size_t hecho = 0;
        while (bien && hecho < bufer.size()) {
            const ssize_t r = write(fd, bufer.data() + hecho, bufer.size() - hecho);
            if (r < 0 && errno == EINTR) continue;
            if (r <= 0) bien = false;
            else hecho += static_cast<std::size_t>(r);
        }
        bufer.clear();
    }
};

lector fuente;  // estatico: el bloque de 64 KiB no va en la pila

}  // namespace

int main() {
    std::string nombre;
    for (int c; (c = std::getchar()) != EOF && c != '\n';) nombre.push_back(static_cast<char>(c));
    if (nombre.size() < 3) return 2;
    fuente.fd = open(nombre.c_str(), O_RDONLY | O_CLOEXEC);
    if (fuente.fd < 0) return 2;

    // Primera pasada: solo leer. Se suman las longitudes de las lineas, y la
    // segunda pasada comprueba que leyo lo mismo.
    std::string linea;
    std::size_t suma = 0;
    while (fuente.siguiente(linea)) suma += linea.size();
    if (!fuente.rebobina()) return 2;

    const std::string nombre_lst = nombre.substr(0, nombre.size() - 3) + "lst";
    escritor lst;
    lst.fd = open(nombre_lst.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (lst.fd < 0) return 2;
    lst.bufer.reserve(TAMANO_BLOQUE + 128);

    // Segunda pasada: una linea de listado por linea de la fuente.
    static const char cifras[] = "0123456789ABCDEF";
    unsigned contador = 0;
    std::size_t suma2 = 0;
    while (fuente.siguiente(linea)) {
        suma2 += linea.size();
        const unsigned d = contador & 0xFFFF;
        const char dir[4] = {cifras[d >> 12], cifras[(d >> 8) & 15], cifras[(d >> 4) & 15], cifras[d & 15]};
        lst.bufer.append(dir, 4);
        lst.bufer.append("\t\t\t", 3);
        lst.bufer.append(linea);
        lst.bufer.append("\r\n", 2);
        if (lst.bufer.size() >= TAMANO_BLOQUE) lst.vacia();
        contador += 1 + static_cast<unsigned>(linea.size() & 3);
    }
    lst.bufer.append("0 ERRORES ");
    lst.vacia();
    const bool cerrado = close(lst.fd) == 0;
    close(fuente.fd);
    return lst.bien && cerrado && suma == suma2 ? 0 : 1;
}
