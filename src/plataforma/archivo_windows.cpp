// Archivos en Windows: HANDLE de CreateFileW, ReadFile y WriteFile (sin
// traducir nada: los bytes son los del archivo) con los nombres pasados de
// UTF-8 a UTF-16, el mismo archivo por el numero de serie del volumen y el
// indice del archivo, y la sustitucion del objeto con MoveFileExW.
#include "plataforma/archivo_sistema.h"

#include <string_view>

#include "plataforma/texto_windows.h"

namespace hc12 {
namespace {

HANDLE handle_de(descriptor d) { return reinterpret_cast<HANDLE>(d); }
descriptor descriptor_de(HANDLE h) { return reinterpret_cast<descriptor>(h); }

constexpr bool es_separador(char c) { return c == '/' || c == '\\'; }

// nombre_fiel: Windows quita en silencio los blancos y puntos del final de
// cada parte de una ruta, asi que "DEMO.ASM " abriria DEMO.ASM; un nombre asi
// no se abre, como en Linux, donde designa otro archivo que no existe. Las
// partes "." y ".." son carpetas, no nombres recortados.
bool nombre_fiel(std::string_view nombre) {
    std::size_t ini = 0;
    while (ini <= nombre.size()) {
        std::size_t fin = ini;
        while (fin < nombre.size() && !es_separador(nombre[fin])) ++fin;
        const std::string_view parte = nombre.substr(ini, fin - ini);
        const bool recortable = !parte.empty() && (parte.back() == ' ' || parte.back() == '.');
        if (recortable && parte != "." && parte != "..") return false;
        ini = fin + 1;
    }
    return true;
}

// nombre_ancho: el nombre en UTF-16 para la API; false si no se puede usar.
bool nombre_ancho(const std::string& nombre, std::wstring& w) {
    return !nombre.empty() && nombre_fiel(nombre) && utf16_de(nombre, w);
}

// en_disco: si el HANDLE es de un archivo normal del disco (ni consola, ni
// tuberia, ni dispositivo como NUL, ni carpeta).
bool en_disco(HANDLE h) {
    BY_HANDLE_FILE_INFORMATION i;
    return GetFileType(h) == FILE_TYPE_DISK && GetFileInformationByHandle(h, &i) &&
           !(i.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

// abre_si_disco: el HANDLE si es de un archivo del disco; si no, lo cierra.
descriptor abre_si_disco(HANDLE h) {
    if (h == INVALID_HANDLE_VALUE) return SIN_DESCRIPTOR;
    if (!en_disco(h)) {
        CloseHandle(h);
        return SIN_DESCRIPTOR;
    }
    return descriptor_de(h);
}

// carpeta: la parte de la ruta hasta su ultimo separador incluido, o hasta
// la unidad ("C:"), o "" si no hay ninguno.
std::string carpeta(const std::string& ruta) {
    const std::size_t b = ruta.find_last_of("/\\");
    if (b != std::string::npos) return ruta.substr(0, b + 1);
    return ruta.size() >= 2 && ruta[1] == ':' ? ruta.substr(0, 2) : std::string();
}

// semilla: un numero distinto en cada llamada y en cada proceso.
unsigned long long semilla() {
    static unsigned long long n = 0;
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return static_cast<unsigned long long>(t.QuadPart) * 0x9E3779B97F4A7C15ull ^
           (static_cast<unsigned long long>(GetCurrentProcessId()) << 20) ^ ++n;
}

}  // namespace

std::ptrdiff_t lee_bloque(descriptor d, char* p, std::size_t n) {
    const DWORD pide = n > 0x40000000 ? 0x40000000 : static_cast<DWORD>(n);
    DWORD leidos = 0;
    if (!ReadFile(handle_de(d), p, pide, &leidos, nullptr)) return -1;
    return static_cast<std::ptrdiff_t>(leidos);
}

bool escribe_todo(descriptor d, const char* p, std::size_t n) {
    while (n > 0) {
        const DWORD pide = n > 0x40000000 ? 0x40000000 : static_cast<DWORD>(n);
        DWORD escritos = 0;
        if (!WriteFile(handle_de(d), p, pide, &escritos, nullptr) || escritos == 0) return false;
        p += escritos;
        n -= escritos;
    }
    return true;
}

bool vuelve_al_principio(descriptor d) {
    LARGE_INTEGER cero{};
    return SetFilePointerEx(handle_de(d), cero, nullptr, FILE_BEGIN) != 0;
}

bool cierra_descriptor(descriptor d) { return CloseHandle(handle_de(d)) != 0; }

descriptor abre_para_leer(const std::string& nombre) {
    std::wstring w;
    if (!nombre_ancho(nombre, w)) return SIN_DESCRIPTOR;
    // Otros pueden leer, escribir o borrar la fuente mientras se ensambla,
    // como en Linux.
    return abre_si_disco(CreateFileW(w.c_str(), GENERIC_READ,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
}

descriptor crea_para_escribir(const std::string& nombre) {
    std::wstring w;
    if (!nombre_ancho(nombre, w)) return SIN_DESCRIPTOR;
    return abre_si_disco(CreateFileW(w.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE,
                                     nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
}

bool mismo_archivo(descriptor d, const std::string& nombre) {
    std::wstring w;
    if (!nombre_ancho(nombre, w)) return false;
    // Sin pedir ningun acceso: basta para leer la identidad del archivo,
    // tambien de una carpeta.
    const HANDLE h = CreateFileW(w.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                 nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    BY_HANDLE_FILE_INFORMATION a, b;
    const bool ok = GetFileInformationByHandle(handle_de(d), &a) && GetFileInformationByHandle(h, &b);
    CloseHandle(h);
    return ok && a.dwVolumeSerialNumber == b.dwVolumeSerialNumber &&
           a.nFileIndexHigh == b.nFileIndexHigh && a.nFileIndexLow == b.nFileIndexLow;
}

bool es_no_encontrado(int codigo) { return codigo == ERROR_FILE_NOT_FOUND || codigo == ERROR_PATH_NOT_FOUND; }

bool identidad_de(descriptor d, identidad_archivo& id) {
    BY_HANDLE_FILE_INFORMATION a;
    if (!GetFileInformationByHandle(handle_de(d), &a)) return false;
    id.dispositivo = a.dwVolumeSerialNumber;
    id.nodo = (static_cast<std::uint64_t>(a.nFileIndexHigh) << 32) | a.nFileIndexLow;
    return true;
}

bool identidad_del_nombre(const std::string& nombre, identidad_archivo& id) {
    std::wstring w;
    if (!nombre_ancho(nombre, w)) return false;
    // Sin pedir ningun acceso, como mismo_archivo.
    const HANDLE h = CreateFileW(w.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                 nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    const bool ok = identidad_de(descriptor_de(h), id);
    CloseHandle(h);
    return ok;
}

descriptor crea_temporal_junto(const std::string& destino, std::string& temporal) {
    static constexpr char cifras[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    const std::string base = carpeta(destino) + ".ensamblador-";
    for (int intento = 0; intento < 100; ++intento) {
        std::string nombre = base;
        for (unsigned long long s = semilla(), i = 0; i < 6; ++i, s /= 36) nombre.push_back(cifras[s % 36]);
        std::wstring w;
        if (!nombre_ancho(nombre, w)) return SIN_DESCRIPTOR;
        // Compartido para borrar: el manejador de Ctrl-C lo borra aunque siga
        // abierto.
        const HANDLE h = CreateFileW(w.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE,
                                     nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h != INVALID_HANDLE_VALUE) {
            temporal = std::move(nombre);
            return descriptor_de(h);
        }
        if (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS)
            return SIN_DESCRIPTOR;
    }
    return SIN_DESCRIPTOR;
}

bool sustituye(const std::string& origen, const std::string& destino) {
    std::wstring o, d;
    return nombre_ancho(origen, o) && nombre_ancho(destino, d) &&
           MoveFileExW(o.c_str(), d.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
}

void borra_archivo(const std::string& nombre) {
    std::wstring w;
    if (utf16_de(nombre, w)) DeleteFileW(w.c_str());
}

void olvida_error() { SetLastError(0); }

int error_del_sistema() { return static_cast<int>(GetLastError()); }

std::string texto_del_error(int codigo) {
    wchar_t* texto = nullptr;
    const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                       FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, static_cast<DWORD>(codigo), 0,
                                   reinterpret_cast<wchar_t*>(&texto), 0, nullptr);
    std::string r = n > 0 ? utf8_de(std::wstring_view(texto, n)) : "error " + std::to_string(codigo);
    LocalFree(texto);
    // Windows termina sus textos con un punto y CR LF.
    while (!r.empty() && (r.back() == '\n' || r.back() == '\r' || r.back() == ' ' || r.back() == '.'))
        r.pop_back();
    return r;
}

}  // namespace hc12
