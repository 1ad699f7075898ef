// Corredor de las mediciones: ensambla cada fuente como lo haria un usuario
// (el nombre por la entrada estandar, en una carpeta temporal), varias
// veces, y corre el piso de entrada y salida sobre la misma fuente en la
// misma tanda, alternando los dos. El tiempo es el de pared del proceso
// entero (las dos pasadas, los archivos y la salida) y la memoria es el
// maximo de memoria residente que da wait4 (ru_maxrss).
//
// Uso: corredor ENSAMBLADOR PISO CARPETA [REP_PROGRAMA [REP_GRANDE [REP_MEDIO]]]
// CARPETA tiene PROGRAMA.ASM, GRANDE.ASM y MEDIO.ASM (los de genera_fuentes).
//
// Termina con 1 si el ensamblador falla en alguna fuente (estado distinto
// de 0 o sin archivo .s19) o si falla el piso; un objetivo no alcanzado solo
// se informa.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Objetivos.
constexpr double RAZON_MAXIMA = 2.0;          // ensamblador / piso
constexpr double MEMORIA_MAXIMA_MIB = 16.0;   // memoria residente maxima (estrictamente menor)
constexpr double LINEALIDAD_MAXIMA = 11.0;    // t(1 000 000 lineas) / t(100 000 lineas)

const char* const NOMBRE = "F.ASM";  // lo que teclea el "usuario"

struct corrida {
    double segundos = 0;
    long rss_kib = 0;
    int estado = -1;  // estado de salida, o -1 si murio por una senal
    int senal = 0;
};

// lanza: corre binario en carpeta con la salida estandar en el archivo
// salida y la entrada estandar de un tubo, en el que escribe ya NOMBRE y su
// LF; deja en escritura el extremo del tubo que sigue abierto. -1 si no pudo.
pid_t lanza(const std::string& binario, const std::string& carpeta, const std::string& salida,
            int& escritura) {
    int tubo[2];
    if (pipe(tubo) != 0) return -1;
    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        close(tubo[1]);
        dup2(tubo[0], STDIN_FILENO);
        close(tubo[0]);
        const int fd = open(salida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            dup2(fd, STDOUT_FILENO);
            close(fd);
        }
        if (chdir(carpeta.c_str()) != 0) _exit(127);
        execl(binario.c_str(), binario.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(tubo[0]);
    const std::string linea = std::string(NOMBRE) + "\n";
    ssize_t w = write(tubo[1], linea.data(), linea.size());
    (void)w;
    escritura = tubo[1];
    return pid;
}

// ejecuta: corre binario en carpeta con NOMBRE en la entrada estandar y la
// salida estandar en carpeta/salida.txt.
corrida ejecuta(const std::string& binario, const std::string& carpeta) {
    corrida c;
    const auto antes = std::chrono::steady_clock::now();
    int escritura = -1;
    const pid_t pid = lanza(binario, carpeta, carpeta + "/salida.txt", escritura);
    if (pid < 0) {
        std::perror("lanza");
        std::exit(1);
    }
    close(escritura);
    int st = 0;
    struct rusage ru {};
    while (wait4(pid, &st, 0, &ru) < 0 && errno == EINTR) {
    }
    const auto despues = std::chrono::steady_clock::now();
    c.segundos = std::chrono::duration<double>(despues - antes).count();
    c.rss_kib = ru.ru_maxrss;
    if (WIFEXITED(st)) c.estado = WEXITSTATUS(st);
    else if (WIFSIGNALED(st)) c.senal = WTERMSIG(st);
    return c;
}

bool existe_no_vacio(const std::string& ruta) {
    struct stat s {};
    return stat(ruta.c_str(), &s) == 0 && s.st_size > 0;
}

// lee_archivo: el texto entero de un archivo pequeno de /proc.
std::string lee_archivo(const std::string& ruta) {
    std::string t;
    const int fd = open(ruta.c_str(), O_RDONLY);
    if (fd < 0) return t;
    char b[4096];
    for (ssize_t r; (r = read(fd, b, sizeof b)) > 0;) t.append(b, static_cast<std::size_t>(r));
    close(fd);
    return t;
}

// espera_tecla: si el proceso esta parado en la lectura de su entrada
// estandar (la espera de la tecla del final): read (0) sobre el descriptor 0.
// Si /proc/PID/syscall no se deja leer, basta con que el proceso duerma.
bool espera_tecla(pid_t pid) {
    const std::string proc = "/proc/" + std::to_string(pid);
    const std::string s = lee_archivo(proc + "/syscall");
    if (!s.empty()) return s.rfind("0 0x0 ", 0) == 0;
    const std::string st = lee_archivo(proc + "/stat");
    const std::size_t p = st.rfind(')');
    return p != std::string::npos && p + 2 < st.size() && st[p + 2] == 'S';
}

// memoria_propia: VmHWM del proceso en KiB (el maximo de su propia memoria
// residente, sin lo que heredo antes de exec), o -1.
long memoria_propia(pid_t pid) {
    const std::string s = lee_archivo("/proc/" + std::to_string(pid) + "/status");
    const std::size_t p = s.find("VmHWM:");
    return p == std::string::npos ? -1 : std::atol(s.c_str() + p + 6);
}

// memoria_exacta: una corrida aparte, sin medir el tiempo, que deja abierta
// la entrada del ensamblador: termina su trabajo y se queda esperando la
// tecla, y entonces se lee su VmHWM; luego se le da la tecla. -1 si no se
// pudo saber.
long memoria_exacta(const std::string& binario, const std::string& carpeta) {
    int escritura = -1;
    const pid_t pid = lanza(binario, carpeta, "/dev/null", escritura);
    if (pid < 0) return -1;
    long kib = -1;
    // Hasta 60 s en pasos de 1 ms; la lectura del nombre tambien es un read
    // de 0, asi que hace falta ademas el archivo objeto ya escrito.
    for (int i = 0; i < 60000; ++i) {
        if (espera_tecla(pid) && existe_no_vacio(carpeta + "/F.s19")) {
            kib = memoria_propia(pid);
            break;
        }
        int st = 0;
        if (waitpid(pid, &st, WNOHANG) == pid) {
            close(escritura);
            return -1;
        }
        usleep(1000);
    }
    ssize_t w = write(escritura, "\n", 1);
    (void)w;
    close(escritura);
    int st = 0;
    while (waitpid(pid, &st, 0) < 0 && errno == EINTR) {
    }
    return kib;
}

// cuenta_lineas: lineas del archivo (cada LF, y un final sin LF).
long long cuenta_lineas(const std::string& ruta) {
    static char bloque[1 << 16];
    const int fd = open(ruta.c_str(), O_RDONLY);
    if (fd < 0) return -1;
    long long n = 0;
    char ultimo = '\n';
    for (ssize_t r; (r = read(fd, bloque, sizeof bloque)) > 0;) {
        for (ssize_t i = 0; i < r; ++i)
            if (bloque[i] == '\n') ++n;
        ultimo = bloque[r - 1];
    }
    close(fd);
    return n + (ultimo != '\n' ? 1 : 0);
}

void muestra_principio(const std::string& ruta, int lineas) {
    std::FILE* f = std::fopen(ruta.c_str(), "r");
    if (!f) return;
    char b[256];
    for (int i = 0; i < lineas && std::fgets(b, sizeof b, f); ++i) std::fprintf(stderr, "    %s", b);
    std::fclose(f);
}

double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct medida {
    std::string fuente;
    long long lineas = 0;
    double bytes = 0;
    std::vector<double> t_ens, t_piso;
    long rss_ens = 0, rss_piso = 0;
    long hwm_ens = -1;  // VmHWM del ensamblador (corrida aparte)
    double mejor_ens() const { return *std::min_element(t_ens.begin(), t_ens.end()); }
    double mejor_piso() const { return *std::min_element(t_piso.begin(), t_piso.end()); }
};

bool falla_ensamblador = false;
bool falla_piso = false;

// mide: repeticiones corridas del ensamblador y del piso sobre una fuente,
// tras una corrida de calentamiento de cada uno que no cuenta.
medida mide(const std::string& ensamblador, const std::string& piso, const std::string& carpeta_fuentes,
            const std::string& fuente, int repeticiones) {
    medida m;
    m.fuente = fuente;
    char plantilla[] = "/tmp/hc12-medicion-XXXXXX";
    const char* tmp = std::getenv("TMPDIR");
    std::string base = (tmp && *tmp) ? std::string(tmp) + "/hc12-medicion-XXXXXX" : std::string(plantilla);
    std::vector<char> b(base.begin(), base.end());
    b.push_back('\0');
    if (!mkdtemp(b.data())) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    const std::string carpeta = b.data();
    char absoluta[4096];
    if (!realpath((carpeta_fuentes + "/" + fuente).c_str(), absoluta)) {
        std::fprintf(stderr, "no existe la fuente %s/%s\n", carpeta_fuentes.c_str(), fuente.c_str());
        std::exit(1);
    }
    const std::string asm_ = carpeta + "/" + NOMBRE;
    if (symlink(absoluta, asm_.c_str()) != 0) {
        std::perror("symlink");
        std::exit(1);
    }
    m.lineas = cuenta_lineas(absoluta);
    struct stat s {};
    stat(absoluta, &s);
    m.bytes = static_cast<double>(s.st_size);
    const std::string lst = carpeta + "/F.lst", s19 = carpeta + "/F.s19";

    for (int i = -1; i < repeticiones; ++i) {
        unlink(s19.c_str());
        unlink(lst.c_str());
        const corrida e = ejecuta(ensamblador, carpeta);
        if (e.estado != 0 || !existe_no_vacio(s19)) {
            std::fprintf(stderr, "\nERROR: el ensamblador fallo con %s (estado %d, senal %d, %s)\n",
                         fuente.c_str(), e.estado, e.senal,
                         existe_no_vacio(s19) ? "con .s19" : "sin .s19");
            std::fprintf(stderr, "  principio de su salida:\n");
            muestra_principio(carpeta + "/salida.txt", 8);
            falla_ensamblador = true;
            break;
        }
        const corrida p = ejecuta(piso, carpeta);
        if (p.estado != 0) {
            std::fprintf(stderr, "\nERROR: el piso fallo con %s (estado %d, senal %d)\n", fuente.c_str(),
                         p.estado, p.senal);
            falla_piso = true;
            break;
        }
        if (i < 0) continue;  // calentamiento
        m.t_ens.push_back(e.segundos);
        m.t_piso.push_back(p.segundos);
        m.rss_ens = std::max(m.rss_ens, e.rss_kib);
        m.rss_piso = std::max(m.rss_piso, p.rss_kib);
    }
    if (!falla_ensamblador && !falla_piso) {
        unlink(s19.c_str());
        m.hwm_ens = memoria_exacta(ensamblador, carpeta);
    }
    unlink(s19.c_str());
    unlink(lst.c_str());
    unlink((carpeta + "/salida.txt").c_str());
    unlink(asm_.c_str());
    rmdir(carpeta.c_str());
    return m;
}

void fila(const medida& m) {
    const double te = m.mejor_ens(), tp = m.mejor_piso();
    std::printf("  %-13s %9lld %6.1f  %8.4f %8.4f %9.0f %6.2f %6.2f   %8.4f %8.4f %6.2f   %5.2f %5.2f\n",
                m.fuente.c_str(), m.lineas, m.bytes / (1024.0 * 1024.0), te, mediana(m.t_ens),
                static_cast<double>(m.lineas) / te, static_cast<double>(m.rss_ens) / 1024.0,
                static_cast<double>(m.hwm_ens) / 1024.0, tp,
                mediana(m.t_piso), static_cast<double>(m.rss_piso) / 1024.0, te / tp,
                mediana(m.t_ens) / mediana(m.t_piso));
}

void objetivo(const char* que, double valor, const char* unidad, const char* relacion, double limite,
              bool cumple) {
    std::printf("  %-44s %9.2f%-4s %-2s %5.1f%-4s %s\n", que, valor, unidad, relacion, limite, unidad,
                cumple ? "OK" : "NO");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "uso: %s ENSAMBLADOR PISO CARPETA [REP_PROGRAMA [REP_GRANDE [REP_MEDIO]]]\n",
                     argv[0]);
        return 2;
    }
    // Rutas absolutas: los programas corren dentro de su carpeta temporal.
    char r1[4096], r2[4096];
    if (!realpath(argv[1], r1) || !realpath(argv[2], r2)) {
        std::fprintf(stderr, "no existe %s o %s\n", argv[1], argv[2]);
        return 2;
    }
    const std::string ensamblador = r1, piso = r2, carpeta = argv[3];
    const int rep_programa = argc > 4 ? std::atoi(argv[4]) : 15;
    const int rep_grande = argc > 5 ? std::atoi(argv[5]) : 5;
    const int rep_medio = argc > 6 ? std::atoi(argv[6]) : 11;

    std::printf("Mediciones: %d, %d y %d corridas (mas una de calentamiento); tiempo de pared del\n"
                "proceso entero, memoria = ru_maxrss de wait4\n\n",
                rep_programa, rep_grande, rep_medio);
    std::fflush(stdout);
    std::vector<medida> ms;
    ms.push_back(mide(ensamblador, piso, carpeta, "PROGRAMA.ASM", rep_programa));
    if (!falla_ensamblador && !falla_piso) ms.push_back(mide(ensamblador, piso, carpeta, "GRANDE.ASM", rep_grande));
    if (!falla_ensamblador && !falla_piso) ms.push_back(mide(ensamblador, piso, carpeta, "MEDIO.ASM", rep_medio));
    if (falla_ensamblador || falla_piso) return 1;

    struct rusage propio {};
    getrusage(RUSAGE_SELF, &propio);
    std::printf("%34s%-46s%-28s%s\n", "", "ensamblador", "piso", "razon");
    std::printf("  %-13s %9s %6s  %8s %8s %9s %6s %6s   %8s %8s %6s   %5s %5s\n", "fuente", "lineas",
                "MiB", "mejor s", "mediana", "lineas/s", "RSS", "HWM", "mejor s", "mediana", "RSS",
                "mejor", "med.");
    for (const medida& m : ms) fila(m);
    std::printf("  RSS: ru_maxrss de wait4 en MiB, el maximo de las corridas. Cuenta tambien lo que el\n"
                "  hijo tenia del corredor antes de exec, asi que no baja de la memoria del corredor\n"
                "  (%.2f MiB). HWM: VmHWM del ensamblador solo, leido en una corrida aparte mientras\n"
                "  espera la tecla del final (-0.00: no se pudo leer).\n\n",
                static_cast<double>(propio.ru_maxrss) / 1024.0);

    const medida& a = ms[0];
    const medida& b = ms[1];
    const medida& c = ms[2];
    const double razon_a = a.mejor_ens() / a.mejor_piso();
    const double razon_b = b.mejor_ens() / b.mejor_piso();
    const double mib_a = static_cast<double>(a.rss_ens) / 1024.0;
    const double mib_b = static_cast<double>(b.rss_ens) / 1024.0;
    const double linealidad = b.mejor_ens() / c.mejor_ens();
    const double linealidad_piso = b.mejor_piso() / c.mejor_piso();
    std::printf("Objetivos (con los mejores tiempos)\n");
    objetivo("razon ensamblador/piso, PROGRAMA.ASM", razon_a, "", "<=", RAZON_MAXIMA, razon_a <= RAZON_MAXIMA);
    objetivo("razon ensamblador/piso, GRANDE.ASM", razon_b, "", "<=", RAZON_MAXIMA, razon_b <= RAZON_MAXIMA);
    objetivo("memoria maxima (ru_maxrss), PROGRAMA.ASM", mib_a, " MiB", "<", MEMORIA_MAXIMA_MIB,
             mib_a < MEMORIA_MAXIMA_MIB);
    objetivo("memoria maxima (ru_maxrss), GRANDE.ASM", mib_b, " MiB", "<", MEMORIA_MAXIMA_MIB,
             mib_b < MEMORIA_MAXIMA_MIB);
    objetivo("linealidad t(GRANDE)/t(MEDIO)", linealidad, "", "<=", LINEALIDAD_MAXIMA,
             linealidad <= LINEALIDAD_MAXIMA);
    std::printf("  (la misma razon en el piso: %.2f; lineas de GRANDE/MEDIO: %.2f)\n", linealidad_piso,
                static_cast<double>(b.lineas) / static_cast<double>(c.lineas));
    return 0;
}
