// Escribe las cuatro fuentes de las mediciones en una carpeta:
//   VACIO.ASM     una fuente vacia, para medir el arranque;
//   PROGRAMA.ASM  un programa que llena una vez los 64 KiB (unas 31 000
//                 instrucciones, las 50 etiquetas, datos, huecos y ORG);
//   GRANDE.ASM    1 000 000 de lineas: el programa y mas vueltas al mapa;
//   MEDIO.ASM     100 000 lineas del mismo tipo, para ver si el tiempo crece
//                 en linea recta con la fuente.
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
    } catch (const std::exception& e) {
        std::fprintf(stderr, "generador: %s\n", e.what());
        return 1;
    }
    return 0;
}
