#include "ejecuta.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace prueba {

namespace fs = std::filesystem;

ejecucion ejecuta_programa(const opciones& o) {
    carpeta_temporal io;
    const fs::path entrada = io.ruta / "entrada";
    const fs::path salida = io.ruta / "salida";
    escribe_archivo(entrada, o.entrada);
    const pid_t pid = fork();
    if (pid == 0) {
        const int in = open(entrada.c_str(), O_RDONLY);
        const int out = open(salida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        if (in < 0 || out < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0) _exit(120);
        if (chdir(o.carpeta.c_str()) != 0) _exit(121);
        if (o.limite_archivo >= 0) {
            const rlimit r{static_cast<rlim_t>(o.limite_archivo), static_cast<rlim_t>(o.limite_archivo)};
            if (setrlimit(RLIMIT_FSIZE, &r) != 0) _exit(122);
        }
        if (o.sin_privilegios && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(123);
        execl(ENSAMBLADOR, ENSAMBLADOR, static_cast<char*>(nullptr));
        _exit(124);
    }
    int st = 0;
    waitpid(pid, &st, 0);
    ejecucion e;
    e.estado = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
    e.salida = lee_archivo(salida);
    return e;
}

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

informe_srec srec_info(const fs::path& objeto) {
    informe_srec r;
    if (std::system("command -v srec_info >/dev/null 2>&1") != 0) {
        r.texto = "srec_info no esta instalado (paquete srecord)";
        return r;
    }
    const std::string orden = "srec_info '" + objeto.string() + "' 2>/dev/null";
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
