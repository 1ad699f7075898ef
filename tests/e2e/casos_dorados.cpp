#include "casos_dorados.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "ejecuta.h"

namespace fs = std::filesystem;

namespace casos_dorados {
namespace {

const std::set<std::string> no_entradas = {
    "entrada",     "estado.esperado", "salida.esperada", "esperado",   "srec_info.esperado",
    "de_ejemplos", "LEEME",           "solo_posix",      "solo_windows", "argumentos",
    "error.esperado"};

}  // namespace

// nombre_verdadero: la ruta guardada con cada %XX cambiado por su byte.
std::string nombre_verdadero(const std::string& guardado) {
    std::string r;
    for (std::size_t i = 0; i < guardado.size(); ++i) {
        if (guardado[i] == '%' && i + 2 < guardado.size() &&
            std::isxdigit(static_cast<unsigned char>(guardado[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(guardado[i + 2]))) {
            r.push_back(static_cast<char>(std::stoi(guardado.substr(i + 1, 2), nullptr, 16)));
            i += 2;
        } else {
            r.push_back(guardado[i]);
        }
    }
    return r;
}

// arbol_verdadero: como prueba::arbol_de, con los nombres verdaderos.
std::map<std::string, std::string> arbol_verdadero(const fs::path& carpeta) {
    std::map<std::string, std::string> r;
    for (auto& [n, contenido] : prueba::arbol_de(carpeta)) r[nombre_verdadero(n)] = contenido;
    return r;
}

// copia_entradas: las entradas del caso y sus archivos de ejemplos/, con sus
// nombres verdaderos.
void copia_entradas(const fs::path& origen, const fs::path& destino) {
    for (const auto& [n, contenido] : arbol_verdadero(origen)) {
        const std::string primero = n.substr(0, n.find('/'));
        if (no_entradas.count(primero)) continue;
        fs::create_directories((destino / n).parent_path());
        prueba::escribe_archivo(destino / n, contenido);
    }
    if (!fs::exists(origen / "de_ejemplos")) return;
    std::istringstream lista(prueba::lee_archivo(origen / "de_ejemplos"));
    for (std::string n; std::getline(lista, n);)
        if (!n.empty()) fs::copy_file(fs::path(EJEMPLOS) / n, destino / n);
}

// argumentos: las opciones del caso, una por linea (vacio sin el archivo).
std::vector<std::string> argumentos(const fs::path& origen) {
    std::vector<std::string> r;
    if (!fs::exists(origen / "argumentos")) return r;
    std::istringstream lista(prueba::lee_archivo(origen / "argumentos"));
    for (std::string a; std::getline(lista, a);)
        if (!a.empty()) r.push_back(a);
    return r;
}

std::vector<std::string> lista_casos() {
    std::vector<std::string> r;
    for (const auto& e : fs::directory_iterator(CASOS_E2E))
        if (e.is_directory() &&
            (prueba::programa_de_windows || !fs::exists(e.path() / "solo_windows")))
            r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
}

}  // namespace casos_dorados
