// Corredor de las mediciones: ensambla cada fuente como lo haria un usuario
// (el nombre por la entrada estandar, en una carpeta temporal) y, en la misma
// tanda y alternando con el, corre los dos pisos sobre la misma fuente: el
// piso de entrada y salida (piso_es, lo minimo que la maquina tiene que
// hacer: leer la fuente dos veces y escribir los mismos bytes) y el piso
// lexico (piso_lexico, que ademas toca cada caracter). Las cifras son
// medianas de las corridas alternadas: el tiempo de pared del proceso entero
// (de lanzarlo a recogerlo), el de procesador (usuario + sistema, de wait4) y
// el pico de memoria propia (VmHWM, leido en una corrida aparte mientras el
// proceso espera la tecla del final).
//
// Ademas, con --cpu12: el mismo programa de 64 KiB escrito para ese
// lenguaje (PROGRAMA12.ASM) frente al del lenguaje por omision, la cadena de
// crecimientos (CADENA.ASM), y 20 archivos incluidos (INCLUYE.ASM) frente a
// las mismas lineas en uno solo (UNO.ASM); cada comparacion, en una misma
// tanda de corridas alternadas.
//
// Uso: corredor ENSAMBLADOR PISO_ES PISO_LEXICO CARPETA
//               [REP_PROGRAMA [REP_GRANDE [REP_MEDIO [REP_VACIO]]]]
// CARPETA tiene VACIO.ASM, PROGRAMA.ASM, GRANDE.ASM, MEDIO.ASM,
// PROGRAMA12.ASM, CADENA.ASM, INCLUYE.ASM con INC01.ASM .. INC20.ASM y
// UNO.ASM (los de genera_fuentes).
//
// Termina con 1 si el ensamblador falla en alguna fuente (estado distinto
// de 0 o sin archivo .s19) o si falla un piso; un objetivo no alcanzado solo
// se informa.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// Objetivos.
constexpr double RAZON_PROGRAMA = 2.5;   // ensamblador / piso de E/S, programa de 64 KiB
constexpr double RAZON_GRANDE = 5.0;     // ensamblador / piso de E/S, 1 000 000 de lineas
constexpr double RAZON_ARRANQUE = 1.5;   // ensamblador / piso de E/S, fuente vacia
constexpr double MEMORIA_MIB = 2.0;      // pico de memoria propia (estrictamente menor)
constexpr double MEMORIA_PLANA_KIB = 64; // pico(GRANDE) - pico(MEDIO), a lo sumo
constexpr double LINEALIDAD = 10.5;      // t(1 000 000 lineas) / t(100 000 lineas)
constexpr double RAZON_CPU12 = 1.5;      // --cpu12 / lenguaje por omision, programa de 64 KiB
constexpr double RAZON_INCLUSIONES = 1.2;  // 20 archivos incluidos / las mismas lineas en uno

const char* const NOMBRE = "F.ASM";  // lo que teclea el "usuario"

struct corrida {
    double pared = 0;     // segundos
    double cpu = 0;       // segundos de usuario + sistema
    int estado = -1;      // estado de salida, o -1 si murio por una senal
    int senal = 0;
};

// lanza: corre el programa (argv[0] es su ruta) en carpeta con la salida
// estandar en el archivo salida y la entrada estandar de un tubo, en el que
// escribe ya NOMBRE y su LF; deja en escritura el extremo del tubo que sigue
// abierto. Con posix_spawn, que no copia la memoria del corredor. -1 si no pudo.
pid_t lanza(const std::vector<std::string>& argv, const std::string& carpeta, const std::string& salida,
            int& escritura) {
    int tubo[2];
    if (pipe2(tubo, O_CLOEXEC) != 0) return -1;
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_adddup2(&acciones, tubo[0], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&acciones, STDOUT_FILENO, salida.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addchdir_np(&acciones, carpeta.c_str());
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    const int r = posix_spawn(&pid, args[0], &acciones, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&acciones);
    close(tubo[0]);
    if (r != 0) {
        close(tubo[1]);
        return -1;
    }
    const std::string linea = std::string(NOMBRE) + "\n";
    ssize_t w = write(tubo[1], linea.data(), linea.size());
    (void)w;
    escritura = tubo[1];
    return pid;
}

double segundos(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; }

// ejecuta: una corrida cronometrada, con la entrada ya cerrada tras el nombre
// (la espera de la tecla no espera) y la salida en carpeta/salida.txt.
corrida ejecuta(const std::vector<std::string>& argv, const std::string& carpeta) {
    corrida c;
    const auto antes = std::chrono::steady_clock::now();
    int escritura = -1;
    const pid_t pid = lanza(argv, carpeta, carpeta + "/salida.txt", escritura);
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
    c.pared = std::chrono::duration<double>(despues - antes).count();
    c.cpu = segundos(ru.ru_utime) + segundos(ru.ru_stime);
    if (WIFEXITED(st)) c.estado = WEXITSTATUS(st);
    else if (WIFSIGNALED(st)) c.senal = WTERMSIG(st);
    return c;
}

long tamano(const std::string& ruta) {
    struct stat s {};
    return stat(ruta.c_str(), &s) == 0 ? static_cast<long>(s.st_size) : -1;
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
// residente desde exec), o -1.
long memoria_propia(pid_t pid) {
    const std::string s = lee_archivo("/proc/" + std::to_string(pid) + "/status");
    const std::size_t p = s.find("VmHWM:");
    return p == std::string::npos ? -1 : std::atol(s.c_str() + p + 6);
}

// pico_memoria: una corrida aparte, sin medir el tiempo, que deja abierta la
// entrada del programa: termina su trabajo y se queda esperando la tecla, y
// entonces se lee su VmHWM; luego se le da la tecla. -1 si no se pudo saber.
long pico_memoria(const std::vector<std::string>& argv, const std::string& carpeta) {
    const std::string s19 = carpeta + "/F.s19";
    unlink(s19.c_str());
    int escritura = -1;
    const pid_t pid = lanza(argv, carpeta, "/dev/null", escritura);
    if (pid < 0) return -1;
    long kib = -1;
    // Hasta 60 s en pasos de 1 ms; la lectura del nombre tambien es un read
    // de 0, asi que hace falta ademas el archivo objeto ya escrito.
    for (int i = 0; i < 60000; ++i) {
        if (espera_tecla(pid) && tamano(s19) > 0) {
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
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Las corridas de un programa sobre una fuente.
struct serie {
    std::vector<double> pared, cpu;
    long pico_kib = -1;
    double pared_med() const { return mediana(pared); }
    double cpu_med() const { return mediana(cpu); }
};

struct medida {
    std::string fuente;
    long long lineas = 0;
    double bytes = 0;
    serie ens, es, lex;
};

struct programas {
    std::string ensamblador, piso_es, piso_lexico;
};

bool fallo = false;

// carpeta_de_trabajo: una carpeta temporal con F.ASM enlazado a la fuente.
std::string carpeta_de_trabajo(const std::string& fuente_absoluta) {
    const char* tmp = std::getenv("TMPDIR");
    std::string base = std::string((tmp && *tmp) ? tmp : "/tmp") + "/hc12-medicion-XXXXXX";
    if (!mkdtemp(base.data())) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    if (symlink(fuente_absoluta.c_str(), (base + "/" + NOMBRE).c_str()) != 0) {
        std::perror("symlink");
        std::exit(1);
    }
    return base;
}

// bien: si la corrida de que termino bien; si no, lo cuenta.
bool bien(const corrida& c, const char* que, const std::string& fuente, const std::string& carpeta,
          bool con_objeto) {
    const bool objeto = tamano(carpeta + "/F.s19") > 0;
    if (c.estado == 0 && (objeto || !con_objeto)) return true;
    std::fprintf(stderr, "\nERROR: %s fallo con %s (estado %d, senal %d, %s)\n", que, fuente.c_str(), c.estado,
                 c.senal, objeto ? "con .s19" : "sin .s19");
    std::fprintf(stderr, "  principio de su salida:\n");
    muestra_principio(carpeta + "/salida.txt", 8);
    fallo = true;
    return false;
}

// mide: repeticiones tandas de las tres corridas (ensamblador, piso de E/S,
// piso lexico) sobre una fuente, tras una tanda de calentamiento que no
// cuenta y que da los tamanos del listado y del objeto para el piso de E/S.
medida mide(const programas& p, const std::string& carpeta_fuentes, const std::string& fuente,
            int repeticiones, const std::vector<std::string>& opciones = {}) {
    medida m;
    m.fuente = fuente;
    char absoluta[4096];
    if (!realpath((carpeta_fuentes + "/" + fuente).c_str(), absoluta)) {
        std::fprintf(stderr, "no existe la fuente %s/%s\n", carpeta_fuentes.c_str(), fuente.c_str());
        std::exit(1);
    }
    m.lineas = cuenta_lineas(absoluta);
    m.bytes = static_cast<double>(tamano(absoluta));
    const std::string carpeta = carpeta_de_trabajo(absoluta);
    const std::string lst = carpeta + "/F.lst", s19 = carpeta + "/F.s19";
    std::vector<std::string> ens = {p.ensamblador};
    ens.insert(ens.end(), opciones.begin(), opciones.end());
    std::vector<std::string> es = {p.piso_es, "0", "0"};
    const std::vector<std::string> lex = {p.piso_lexico};

    // En cada tanda cambia el orden de los tres (rota), para que ninguno
    // corra siempre tras el mismo.
    for (int i = -1; i < repeticiones && !fallo; ++i) {
        corrida c[3];
        for (int k = 0; k < 3 && !fallo; ++k) {
            const int quien = i < 0 ? k : (k + i) % 3;  // el calentamiento empieza por el ensamblador
            unlink(s19.c_str());
            if (quien == 0) {
                c[0] = ejecuta(ens, carpeta);
                if (!bien(c[0], "el ensamblador", fuente, carpeta, true)) break;
                if (i < 0) {  // los bytes que el piso de E/S ha de escribir
                    es[1] = std::to_string(tamano(lst));
                    es[2] = std::to_string(tamano(s19));
                }
            } else if (quien == 1) {
                c[1] = ejecuta(es, carpeta);
                bien(c[1], "el piso de E/S", fuente, carpeta, true);
            } else {
                c[2] = ejecuta(lex, carpeta);
                bien(c[2], "el piso lexico", fuente, carpeta, false);
            }
        }
        if (i < 0 || fallo) continue;
        serie* s[3] = {&m.ens, &m.es, &m.lex};
        for (int k = 0; k < 3; ++k) {
            s[k]->pared.push_back(c[k].pared);
            s[k]->cpu.push_back(c[k].cpu);
        }
    }
    if (!fallo) {
        m.ens.pico_kib = pico_memoria(ens, carpeta);
        m.es.pico_kib = pico_memoria(es, carpeta);
    }
    for (const char* a : {"F.s19", "F.lst", "salida.txt", NOMBRE}) unlink((carpeta + "/" + a).c_str());
    rmdir(carpeta.c_str());
    return m;
}

// Una fuente con las opciones con que se ensambla.
struct tarea {
    std::string fuente;
    std::vector<std::string> opciones;
};

// alterna: el ensamblador sobre varias fuentes en la misma tanda, tras una
// de calentamiento, rotando el orden de una tanda a otra: las series de cada
// una, para comparar sus tiempos sin que la carga de la maquina de un
// momento caiga solo sobre una.
std::vector<serie> alterna(const programas& p, const std::string& carpeta_fuentes,
                           const std::vector<tarea>& tareas, int repeticiones) {
    std::vector<std::string> carpetas;
    std::vector<std::vector<std::string>> ordenes;
    for (const tarea& t : tareas) {
        char absoluta[4096];
        if (!realpath((carpeta_fuentes + "/" + t.fuente).c_str(), absoluta)) {
            std::fprintf(stderr, "no existe la fuente %s/%s\n", carpeta_fuentes.c_str(), t.fuente.c_str());
            std::exit(1);
        }
        carpetas.push_back(carpeta_de_trabajo(absoluta));
        std::vector<std::string> o = {p.ensamblador};
        o.insert(o.end(), t.opciones.begin(), t.opciones.end());
        ordenes.push_back(o);
    }
    const std::size_t n = tareas.size();
    std::vector<serie> r(n);
    for (int i = -1; i < repeticiones && !fallo; ++i)
        for (std::size_t k = 0; k < n && !fallo; ++k) {
            const std::size_t quien = i < 0 ? k : (k + static_cast<std::size_t>(i)) % n;
            unlink((carpetas[quien] + "/F.s19").c_str());
            const corrida c = ejecuta(ordenes[quien], carpetas[quien]);
            if (!bien(c, "el ensamblador", tareas[quien].fuente, carpetas[quien], true)) break;
            if (i >= 0) {
                r[quien].pared.push_back(c.pared);
                r[quien].cpu.push_back(c.cpu);
            }
        }
    for (const std::string& carpeta : carpetas) {
        for (const char* a : {"F.s19", "F.lst", "salida.txt", NOMBRE}) unlink((carpeta + "/" + a).c_str());
        rmdir(carpeta.c_str());
    }
    return r;
}

// maquina: el modelo del procesador, los que hay y la carga media de un
// minuto, para saber de donde salen las cifras y cuanto ruido pueden llevar.
std::string maquina() {
    const std::string cpu = lee_archivo("/proc/cpuinfo");
    std::string modelo = "?";
    if (const std::size_t p = cpu.find("model name"); p != std::string::npos) {
        const std::size_t dos = cpu.find(':', p), fin = cpu.find('\n', p);
        if (dos < fin) modelo = cpu.substr(dos + 2, fin - dos - 2);
    }
    const std::string carga = lee_archivo("/proc/loadavg");
    return modelo + ", " + std::to_string(sysconf(_SC_NPROCESSORS_ONLN)) + " procesadores, carga " +
           carga.substr(0, carga.find(' '));
}

double ms(double s) { return s * 1e3; }
double mib(long kib) { return static_cast<double>(kib) / 1024.0; }

void fila(const medida& m) {
    std::printf("  %-14s %8lld %5.1f | %8.2f %7.2f %5.2f | %7.2f %7.2f %5.2f | %7.2f | %5.2f %5.2f\n",
                m.fuente.c_str(), m.lineas, m.bytes / (1024.0 * 1024.0), ms(m.ens.pared_med()),
                ms(m.ens.cpu_med()), mib(m.ens.pico_kib), ms(m.es.pared_med()), ms(m.es.cpu_med()),
                mib(m.es.pico_kib), ms(m.lex.pared_med()), m.ens.pared_med() / m.es.pared_med(),
                m.ens.pared_med() / m.lex.pared_med());
}

// objetivo: una cifra junto a su objetivo, con OK o NO.
void objetivo(const char* que, double valor, const char* unidad, const char* relacion, double limite) {
    const bool cumple = relacion[0] == '<' && relacion[1] == '=' ? valor <= limite : valor < limite;
    std::printf("  %-48s %8.2f%-4s %-2s %6.2f%-4s %s\n", que, valor, unidad, relacion, limite, unidad,
                cumple ? "OK" : "NO");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr,
                     "uso: %s ENSAMBLADOR PISO_ES PISO_LEXICO CARPETA [REP_PROGRAMA [REP_GRANDE [REP_MEDIO "
                     "[REP_VACIO]]]]\n",
                     argv[0]);
        return 2;
    }
    // Rutas absolutas: los programas corren dentro de su carpeta temporal.
    programas p;
    for (int i = 1; i <= 3; ++i) {
        char r[4096];
        if (!realpath(argv[i], r)) {
            std::fprintf(stderr, "no existe %s\n", argv[i]);
            return 2;
        }
        (i == 1 ? p.ensamblador : i == 2 ? p.piso_es : p.piso_lexico) = r;
    }
    const std::string carpeta = argv[4];
    const int rep_programa = argc > 5 ? std::atoi(argv[5]) : 21;
    const int rep_grande = argc > 6 ? std::atoi(argv[6]) : 7;
    const int rep_medio = argc > 7 ? std::atoi(argv[7]) : 15;
    const int rep_vacio = argc > 8 ? std::atoi(argv[8]) : 41;

    std::printf("Mediciones: medianas de tandas alternadas (VACIO %d, PROGRAMA %d, MEDIO %d, GRANDE %d,\n"
                "mas una de calentamiento); cada tanda corre el ensamblador, el piso de E/S y el piso\n"
                "lexico, en un orden que rota de una tanda a otra\n\n",
                rep_vacio, rep_programa, rep_medio, rep_grande);
    std::printf("Maquina al empezar: %s\n", maquina().c_str());
    std::fflush(stdout);
    std::vector<medida> ms_;
    const struct {
        const char* fuente;
        int rep;
    } fuentes[] = {{"VACIO.ASM", rep_vacio},
                   {"PROGRAMA.ASM", rep_programa},
                   {"MEDIO.ASM", rep_medio},
                   {"GRANDE.ASM", rep_grande}};
    for (const auto& f : fuentes)
        if (!fallo) ms_.push_back(mide(p, carpeta, f.fuente, f.rep));
    // --cpu12: sus filas, y sus comparaciones en tandas alternadas. Los
    // archivos incluidos se buscan con -I en la carpeta de las fuentes (el
    // principal se ensambla desde una carpeta temporal).
    char absoluta[4096];
    if (!realpath(carpeta.c_str(), absoluta)) {
        std::fprintf(stderr, "no existe la carpeta %s\n", carpeta.c_str());
        return 2;
    }
    const std::vector<std::string> cpu12 = {"--cpu12"};
    const std::vector<std::string> cpu12_inclusiones = {"--cpu12", "-I", absoluta};
    const int rep_cadena = 3;
    const int rep_inclusiones = rep_medio;
    if (!fallo) ms_.push_back(mide(p, carpeta, "PROGRAMA12.ASM", rep_programa, cpu12));
    if (!fallo) ms_.push_back(mide(p, carpeta, "CADENA.ASM", rep_cadena, cpu12));
    if (!fallo) ms_.push_back(mide(p, carpeta, "UNO.ASM", rep_inclusiones, cpu12));
    if (!fallo) ms_.push_back(mide(p, carpeta, "INCLUYE.ASM", rep_inclusiones, cpu12_inclusiones));
    std::vector<serie> lenguajes, inclusiones;
    if (!fallo)
        lenguajes = alterna(p, carpeta, {{"PROGRAMA.ASM", {}}, {"PROGRAMA12.ASM", cpu12}}, rep_programa);
    if (!fallo)
        inclusiones = alterna(p, carpeta, {{"UNO.ASM", cpu12}, {"INCLUYE.ASM", cpu12_inclusiones}},
                              rep_inclusiones);
    if (fallo) return 1;

    std::printf("Maquina al terminar: %s\n\n", maquina().c_str());
    std::printf("  %-14s %8s %5s | %-22s | %-21s | %-7s | %s\n", "", "", "", "ensamblador", "piso de E/S",
                "p. lex.", "razon");
    std::printf("  %-14s %8s %5s | %8s %7s %5s | %7s %7s %5s | %7s | %5s %5s\n", "fuente", "lineas", "MiB",
                "pared", "usr+sis", "pico", "pared", "usr+sis", "pico", "pared", "E/S", "lex.");
    for (std::size_t i = 0; i < ms_.size(); ++i) {
        if (i == 4) std::printf("  con --cpu12 (INCLUYE.ASM tambien con -I y la carpeta de las fuentes):\n");
        fila(ms_[i]);
    }
    std::printf("  Tiempos en ms (medianas); pico: VmHWM en MiB; razon: pared del ensamblador entre la\n"
                "  del piso de E/S y entre la del piso lexico.\n\n");

    const medida& vacio = ms_[0];
    const medida& programa = ms_[1];
    const medida& medio = ms_[2];
    const medida& grande = ms_[3];
    const auto razon = [](const medida& m) { return m.ens.pared_med() / m.es.pared_med(); };
    std::printf("Objetivos (con las medianas)\n");
    objetivo("razon ensamblador/piso de E/S, PROGRAMA.ASM", razon(programa), "", "<=", RAZON_PROGRAMA);
    objetivo("razon ensamblador/piso de E/S, GRANDE.ASM", razon(grande), "", "<=", RAZON_GRANDE);
    objetivo("arranque (VACIO.ASM): ensamblador/piso de E/S", razon(vacio), "", "<=", RAZON_ARRANQUE);
    for (const medida* m : {&programa, &medio, &grande}) {
        const std::string que = "pico de memoria, " + m->fuente;
        objetivo(que.c_str(), mib(m->ens.pico_kib), " MiB", "<", MEMORIA_MIB);
    }
    objetivo("memoria plana: |pico(GRANDE) - pico(MEDIO)|",
             static_cast<double>(std::labs(grande.ens.pico_kib - medio.ens.pico_kib)), " KiB", "<=",
             MEMORIA_PLANA_KIB);
    objetivo("linealidad t(GRANDE)/t(MEDIO)", grande.ens.pared_med() / medio.ens.pared_med(), "", "<=",
             LINEALIDAD);
    std::printf("  (la misma razon en el piso de E/S: %.2f; lineas de GRANDE/MEDIO: %.2f)\n",
                grande.es.pared_med() / medio.es.pared_med(),
                static_cast<double>(grande.lineas) / static_cast<double>(medio.lineas));

    const medida& cadena = ms_[5];
    std::printf("\n--cpu12, en tandas alternadas (%d y %d tandas; pared, medianas en ms):\n", rep_programa,
                rep_inclusiones);
    std::printf("  PROGRAMA.ASM %.2f, PROGRAMA12.ASM --cpu12 %.2f; UNO.ASM %.2f, INCLUYE.ASM %.2f\n",
                ms(lenguajes[0].pared_med()), ms(lenguajes[1].pared_med()), ms(inclusiones[0].pared_med()),
                ms(inclusiones[1].pared_med()));
    objetivo("--cpu12/lenguaje por omision, programa de 64 KiB", lenguajes[1].pared_med() / lenguajes[0].pared_med(),
             "", "<=", RAZON_CPU12);
    objetivo("20 archivos incluidos/un archivo (--cpu12)", inclusiones[1].pared_med() / inclusiones[0].pared_med(),
             "", "<=", RAZON_INCLUSIONES);
    std::printf("  cadena de crecimientos (CADENA.ASM, %lld lineas): termina con su objeto en %.2f ms\n",
                cadena.lineas, ms(cadena.ens.pared_med()));
    return 0;
}
