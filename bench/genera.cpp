// Escribe las cuatro fuentes de las mediciones en una carpeta:
//   VACIO.ASM     una fuente vacia, para medir el arranque;
//   PROGRAMA.ASM  un programa que llena una vez los 64 KiB (unas 31 000
//                 instrucciones, las 50 etiquetas, datos, huecos y ORG);
//   GRANDE.ASM    1 000 000 de lineas: el programa y mas vueltas al mapa;
//   MEDIO.ASM     100 000 lineas del mismo tipo, para ver si el tiempo crece
//                 en linea recta con la fuente;
//   PROGRAMA12.ASM  el mismo programa escrito para --cpu12;
//   CADENA.ASM    una cadena de crecimientos de --cpu12 (cada uno obliga al
//                 siguiente), que tiene que terminar;
//   INCLUYE.ASM   20 INCLUDE de INC01.ASM .. INC20.ASM, de 2 000 lineas cada
//                 uno, y UNO.ASM, las mismas 40 000 lineas en un solo archivo
//                 (las dos para --cpu12, con -I CARPETA).
// Uso: genera_fuentes CARPETA [LINEAS_GRANDE [LINEAS_MEDIO]]
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "generador.h"

namespace {

using hc12::medicion::resumen_fuente;

bool escribe(const std::string& ruta, const std::string& texto) {
    std::FILE* f = std::fopen(ruta.c_str(), "wb");
    if (!f) return false;
    const bool bien = std::fwrite(texto.data(), 1, texto.size(), f) == texto.size();
    return std::fclose(f) == 0 && bien;
}

void informa(const char* nombre, const std::string& texto, const resumen_fuente& r) {
    std::printf("  %-13s %8lld lineas  %8.1f KiB  instrucciones %lld, constantes %lld, "
                "reservas %lld, comentarios o blancos %lld\n",
                nombre, static_cast<long long>(r.lineas), static_cast<double>(texto.size()) / 1024.0,
                static_cast<long long>(r.instrucciones), static_cast<long long>(r.constantes),
                static_cast<long long>(r.reservas), static_cast<long long>(r.comentarios));
    std::printf("  %-13s vueltas al mapa %lld, bytes ensamblados %lld, etiquetas %d (+%d que "
                "no se guardan), referencias a etiquetas %lld\n",
                "", static_cast<long long>(r.recorridos), static_cast<long long>(r.bytes),
                r.etiquetas, r.etiquetas_sobrantes, static_cast<long long>(r.referencias));
}

// Eslabones de CADENA.ASM: tantas medidas de la fuente entera como eslabones.
constexpr int ESLABONES = 3000;

// Inclusiones: INCLUIDOS archivos de LINEAS_INCLUIDO lineas.
constexpr int INCLUIDOS = 20;
constexpr int LINEAS_INCLUIDO = 2000;

// escribe_inclusiones: las lineas de una fuente --cpu12 (sin su END),
// repartidas en los INCLUIDOS archivos que nombra INCLUYE.ASM, y las mismas
// en UNO.ASM.
bool escribe_inclusiones(const std::string& carpeta) {
    const std::string todo = hc12::medicion::genera_fuente(
        static_cast<std::int64_t>(INCLUIDOS) * LINEAS_INCLUIDO + 1, nullptr, hc12::medicion::dialecto::CPU12);
    const std::string fin = "END\r\n";
    const std::size_t p_fin = todo.rfind("\r\n", todo.size() - 3);
    const std::string cuerpo = todo.substr(0, p_fin + 2);  // sin la linea de END
    std::string principal;
    std::size_t desde = 0;
    for (int i = 1; i <= INCLUIDOS; ++i) {
        std::size_t hasta = desde;
        for (int n = 0; n < LINEAS_INCLUIDO; ++n) hasta = cuerpo.find('\n', hasta) + 1;
        char nombre[16];
        std::snprintf(nombre, sizeof nombre, "INC%02d.ASM", i);
        if (!escribe(carpeta + nombre, cuerpo.substr(desde, hasta - desde))) {
            std::fprintf(stderr, "no se pudo escribir %s%s\n", carpeta.c_str(), nombre);
            return false;
        }
        principal += std::string("        INCLUDE \"") + nombre + "\"\r\n";
        desde = hasta;
    }
    if (desde != cuerpo.size()) {
        std::fprintf(stderr, "generador: las inclusiones no reparten la fuente entera\n");
        return false;
    }
    principal += "        " + fin;
    if (!escribe(carpeta + "INCLUYE.ASM", principal) || !escribe(carpeta + "UNO.ASM", todo)) {
        std::fprintf(stderr, "no se pudo escribir INCLUYE.ASM o UNO.ASM en %s\n", carpeta.c_str());
        return false;
    }
    std::printf("  %-13s %8d lineas  en %d archivos INC01.ASM .. INC%02d.ASM, y UNO.ASM: las mismas\n",
                "INCLUYE.ASM", INCLUIDOS * LINEAS_INCLUIDO, INCLUIDOS, INCLUIDOS);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "uso: %s CARPETA [LINEAS_GRANDE [LINEAS_MEDIO]]\n", argv[0]);
        return 2;
    }
    const std::string carpeta = std::string(argv[1]) + "/";
    const long long grande = argc > 2 ? std::atoll(argv[2]) : 1000000;
    const long long medio = argc > 3 ? std::atoll(argv[3]) : 100000;
    try {
        std::printf("Fuentes generadas en %s\n", argv[1]);
        if (!escribe(carpeta + "VACIO.ASM", "")) {
            std::fprintf(stderr, "no se pudo escribir %sVACIO.ASM\n", carpeta.c_str());
            return 1;
        }
        struct fuente {
            const char* nombre;
            long long lineas;  // 0: el programa de una vuelta
        };
        for (const fuente& f : {fuente{"PROGRAMA.ASM", 0}, fuente{"GRANDE.ASM", grande},
                                fuente{"MEDIO.ASM", medio}}) {
            resumen_fuente r;
            const std::string texto = f.lineas == 0 ? hc12::medicion::genera_programa(&r)
                                                    : hc12::medicion::genera_fuente(f.lineas, &r);
            if (!escribe(carpeta + f.nombre, texto)) {
                std::fprintf(stderr, "no se pudo escribir %s%s\n", carpeta.c_str(), f.nombre);
                return 1;
            }
            informa(f.nombre, texto, r);
        }
        resumen_fuente r12;
        const std::string programa12 =
            hc12::medicion::genera_programa(&r12, hc12::medicion::dialecto::CPU12);
        const std::string cadena = hc12::medicion::genera_cadena(ESLABONES);
        if (!escribe(carpeta + "PROGRAMA12.ASM", programa12) || !escribe(carpeta + "CADENA.ASM", cadena)) {
            std::fprintf(stderr, "no se pudo escribir PROGRAMA12.ASM o CADENA.ASM en %s\n", carpeta.c_str());
            return 1;
        }
        informa("PROGRAMA12.ASM", programa12, r12);
        std::printf("  %-13s %8d lineas  %8.1f KiB  cadena de %d crecimientos\n", "CADENA.ASM",
                    ESLABONES + 3, static_cast<double>(cadena.size()) / 1024.0, ESLABONES);
        if (!escribe_inclusiones(carpeta)) return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "generador: %s\n", e.what());
        return 1;
    }
    return 0;
}
