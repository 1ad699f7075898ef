// La fuente leida de un archivo del disco: la lectura DOS es la comun de
// lector_bloques, y del sistema solo se piden los bytes (archivo_sistema.h).
#pragma once

#include <string>

#include "fuente/lector.h"
#include "plataforma/archivo_sistema.h"

namespace hc12 {

class lector_archivo final : public lector_bloques {
public:
    lector_archivo() = default;
    lector_archivo(const lector_archivo&) = delete;
    lector_archivo& operator=(const lector_archivo&) = delete;
    ~lector_archivo() override;

    descriptor fd = SIN_DESCRIPTOR;
    int causa = 0;  // error del sistema del primer fallo; 0 si no dio razon

private:
    std::ptrdiff_t lee(char* p, std::size_t n) override;
    bool vuelve() override;
};

// abre_fuente: abre para leer el archivo de ese nombre. Un nombre con un byte
// 0 no designa ningun archivo.
bool abre_fuente(const std::string& nombre, lector_archivo& f);

}  // namespace hc12
