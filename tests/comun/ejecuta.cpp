#include "ejecuta.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <cstring>
#include <fstream>
#include <grp.h>
#include <optional>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace prueba {

namespace fs = std::filesystem;

// falla_hijo: el hijo no llego a ejecutar el programa; lo dice en la salida
// que la prueba compara, para que el fallo se explique solo.
[[noreturn]] static void falla_hijo(int estado, const char* que) {
    const std::string m = std::string("[prueba: fallo ") + que + ": " + std::strerror(errno) + "]\n";
    if (write(1, m.data(), m.size()) < 0) {
        // sin salida no hay a quien decirlo; el estado basta
    }
    _exit(estado);
}

// Una ejecucion sin privilegios quiza no llegue al programa compilado: la copia
// del repositorio puede estar en una carpeta en la que solo entra root. Se
// corre entonces una copia del programa en una carpeta temporal que todos
// pueden atravesar.
ejecucion ejecuta_programa(const opciones& o) {
    const bool baja_privilegios = o.sin_privilegios && geteuid() == 0;
    std::optional<carpeta_temporal> copia;
    fs::path programa = o.programa.empty() ? fs::path(ENSAMBLADOR) : fs::path(o.programa);
    if (baja_privilegios && o.programa.empty()) {
        copia.emplace();
        programa = copia->ruta / fs::path(ENSAMBLADOR).filename();
        fs::copy_file(ENSAMBLADOR, programa);
        fs::permissions(programa, fs::perms::owner_all | fs::perms::group_read |
                                      fs::perms::group_exec | fs::perms::others_read |
                                      fs::perms::others_exec);
    }
    carpeta_temporal io;
    const fs::path entrada = io.ruta / "entrada";
    const fs::path salida = io.ruta / "salida";
    const fs::path error = io.ruta / "error";
    escribe_archivo(entrada, o.entrada);
    // El .exe de Windows lo lanza Wine: la orden es wine con el programa.
    const bool con_wine = PROGRAMA_WINDOWS && o.programa.empty();
    std::vector<char*> argv;
    if (con_wine) argv.push_back(const_cast<char*>(LANZADOR));
    argv.push_back(const_cast<char*>(programa.c_str()));
    for (const std::string& a : o.argumentos) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        const int in = open(entrada.c_str(), O_RDONLY);
        const int out = open(salida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        if (in < 0 || out < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0) _exit(120);
        if (o.captura_error) {
            const int err = open(error.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
            if (err < 0 || dup2(err, 2) < 0) _exit(120);
        }
        if (chdir(o.carpeta.c_str()) != 0) falla_hijo(121, "chdir");
        if (o.limite_archivo >= 0) {
            const rlimit r{static_cast<rlim_t>(o.limite_archivo), static_cast<rlim_t>(o.limite_archivo)};
            if (setrlimit(RLIMIT_FSIZE, &r) != 0) falla_hijo(122, "setrlimit");
        }
        // Como nobody, sin los grupos adicionales de root.
        if (baja_privilegios &&
            (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
            falla_hijo(123, "setuid");
        if (con_wine) {
            // Wine solo usa un prefijo que sea del usuario que lo corre.
            const char* prefijo = std::getenv("HC12_WINEPREFIX_SIN_PRIVILEGIOS");
            if (baja_privilegios && (!prefijo || setenv("WINEPREFIX", prefijo, 1) != 0))
                falla_hijo(125, "HC12_WINEPREFIX_SIN_PRIVILEGIOS");
            // El programa de Linux ignora SIGXFSZ por su cuenta; Wine no, y
            // moriria al pasar del limite en lugar de ver el fallo de escritura.
            if (o.limite_archivo >= 0) std::signal(SIGXFSZ, SIG_IGN);
        }
        execvp(argv[0], argv.data());
        falla_hijo(124, "execvp");
    }
    int st = 0;
    waitpid(pid, &st, 0);
    ejecucion e;
    e.estado = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
    e.salida = lee_archivo(salida);
    if (o.captura_error) e.error = lee_archivo(error);
    return e;
}

fs::path ruta_del_ensamblador() { return ENSAMBLADOR; }

std::string lanzador_del_ensamblador() { return PROGRAMA_WINDOWS ? std::string(LANZADOR) + " " : ""; }

carpeta_temporal::carpeta_temporal() {
    std::string plantilla = (fs::temp_directory_path() / "hc12-prueba-XXXXXX").string();
    if (!mkdtemp(plantilla.data())) std::abort();
    ruta = plantilla;
    fs::permissions(ruta, fs::perms::all);  // tambien para una ejecucion sin privilegios
}

carpeta_temporal::~carpeta_temporal() {
    std::error_code ec;
    // Devolver permisos por si una prueba quito los de escritura.
    for (auto& e : fs::recursive_directory_iterator(ruta, ec))
        if (e.is_directory(ec)) fs::permissions(e.path(), fs::perms::all, ec);
    fs::remove_all(ruta, ec);
}

std::string lee_archivo(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

void escribe_archivo(const fs::path& p, const std::string& contenido) {
    std::ofstream f(p, std::ios::binary);
    f << contenido;
}

std::map<std::string, std::string> archivos_de(const fs::path& carpeta) {
    std::map<std::string, std::string> r;
    for (const auto& e : fs::directory_iterator(carpeta))
        if (e.is_regular_file()) r[e.path().filename().string()] = lee_archivo(e.path());
    return r;
}

std::map<std::string, std::string> arbol_de(const fs::path& carpeta) {
    std::map<std::string, std::string> r;
    for (const auto& e : fs::recursive_directory_iterator(carpeta))
        if (e.is_regular_file())
            r[fs::relative(e.path(), carpeta).generic_string()] = lee_archivo(e.path());
    return r;
}

// Cada comilla simple del texto se escribe '\''.
std::string para_sh(const std::string& texto) {
    std::string r = "'";
    for (char c : texto) {
        if (c == '\'') r += "'\\''";
        else r.push_back(c);
    }
    return r + "'";
}

informe_srec srec_info(const fs::path& objeto) {
    informe_srec r;
    if (std::system("command -v srec_info >/dev/null 2>&1") != 0) {
        r.texto = "srec_info no esta instalado (paquete srecord)";
        return r;
    }
    const std::string orden = "srec_info " + para_sh(objeto.string()) + " 2>/dev/null";
    FILE* p = popen(orden.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    for (std::size_t k; (k = std::fread(buf, 1, sizeof buf, p)) > 0;) r.texto.append(buf, k);
    r.acepta = pclose(p) == 0;
    return r;
}

std::string dos(const std::string& texto) {
    std::string r;
    for (char c : texto) {
        if (c == '\n') r.push_back('\r');
        r.push_back(c);
    }
    return r;
}

}  // namespace prueba
