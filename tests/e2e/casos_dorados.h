// Los casos dorados de casos/ (su forma la cuenta prueba_casos.cpp): la
// lista y la preparacion de sus entradas, comunes a las pruebas que los
// corren por el dialogo y por la linea de ordenes.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace casos_dorados {

// nombre_verdadero: la ruta guardada con cada %XX cambiado por su byte.
std::string nombre_verdadero(const std::string& guardado);

// arbol_verdadero: como prueba::arbol_de, con los nombres verdaderos.
std::map<std::string, std::string> arbol_verdadero(const std::filesystem::path& carpeta);

// copia_entradas: las entradas del caso y sus archivos de ejemplos/, con sus
// nombres verdaderos.
void copia_entradas(const std::filesystem::path& origen, const std::filesystem::path& destino);

// argumentos: las opciones con que se corre el caso (su archivo argumentos,
// una por linea), delante del nombre en la linea de ordenes; en el dialogo,
// solas. Sin el archivo, ninguna.
std::vector<std::string> argumentos(const std::filesystem::path& origen);

// lista_casos: los nombres de las carpetas de casos/, en orden; las marcadas
// solo_windows, solo con el programa de Windows.
std::vector<std::string> lista_casos();

}  // namespace casos_dorados

// SALTA_SI_SOLO_POSIX(caso): en una prueba de GoogleTest, con el programa de
// Windows, salta el caso marcado solo_posix con su motivo.
#define SALTA_SI_SOLO_POSIX(nombre)                                                 \
    do {                                                                            \
        const std::filesystem::path marca_ =                                        \
            std::filesystem::path(CASOS_E2E) / (nombre) / "solo_posix";             \
        if (std::filesystem::exists(marca_)) SOLO_POSIX(prueba::lee_archivo(marca_)); \
    } while (0)
