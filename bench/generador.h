// Generador de fuentes para las mediciones: programas realistas del 68HC12
// que ensamblan sin errores. El mismo codigo lo usan el programa que escribe
// las fuentes en disco y las micro-mediciones, que las generan en memoria.
#pragma once

#include <cstdint>
#include <string>

namespace hc12::medicion {

// Cuentas de una fuente generada.
struct resumen_fuente {
    std::int64_t lineas = 0;          // todas las lineas, la de END incluida
    std::int64_t instrucciones = 0;   // lineas con una mnemonica del CPU12
    std::int64_t constantes = 0;      // lineas DC.B y DC.W
    std::int64_t reservas = 0;        // lineas DS.B y DS.W
    std::int64_t otras_directivas = 0;  // TITLE, EQU, ORG y END
    std::int64_t comentarios = 0;     // lineas de solo comentario o en blanco
    std::int64_t recorridos = 0;      // vueltas (enteras o no) al mapa de 64 KiB
    std::int64_t bytes = 0;           // bytes de codigo y constantes, segun el modelo de tamanos
    std::int64_t referencias = 0;     // operandos que nombran una etiqueta
    int etiquetas = 0;                // etiquetas distintas que se guardan (a lo sumo 50)
    int etiquetas_sobrantes = 0;      // definiciones que ya no caben en la tabla
};

// El lenguaje en que se escribe la fuente. CPU12 es la misma fuente (las
// mismas instrucciones, en el mismo orden, con los mismos valores) escrita
// para --cpu12: TFR EXG SEX y TRAP con sus registros o su numero, BSET BCLR
// BRSET BRCLR con su mascara (y BRSET BRCLR con su destino, la propia
// instruccion), CALL con su pagina, DC.W donde el lenguaje por omision
// escribe un DC.B de dos bytes, y las ramas a una direccion numerica
// escritas desde "*" (con el mismo desplazamiento), porque en --cpu12 las
// codificaciones mas cortas mueven las direcciones de detras.
enum class dialecto { POR_OMISION, CPU12 };

// genera_programa: un programa que llena una vez los 64 KiB del mapa de
// memoria, con las 50 etiquetas, y termina en END.
std::string genera_programa(resumen_fuente* r = nullptr, dialecto d = dialecto::POR_OMISION);

// genera_fuente: el mismo programa seguido de mas vueltas al mapa (cada una
// empieza con ORG $0000 y reutiliza las etiquetas del programa) hasta tener
// exactamente lineas lineas, la de END incluida.
std::string genera_fuente(std::int64_t lineas, resumen_fuente* r = nullptr,
                          dialecto d = dialecto::POR_OMISION);

// genera_cadena: una fuente --cpu12 de eslabones lineas (mas ORG y END) en
// que cada crecimiento obliga al siguiente: el desplazamiento indexado de
// cada linea es el tamano de la que la sigue mas 13, que cabe en 5 bits
// (15) mientras esa mide 2 bytes y pasa a 9 bits (16) cuando crece a 3. La
// ultima empieza en 16, asi que las lineas crecen de una en una, de la
// ultima a la primera, y cada medida solo ve crecer la que ve la anterior:
// tantas medidas como eslabones.
std::string genera_cadena(int eslabones);

}  // namespace hc12::medicion
