// El lenguaje completo del CPU12 (--cpu12): lo que cada linea define, cuanto
// ocupa y que bytes da. Una misma funcion mide y codifica: las medidas que
// repiten la fuente hasta que ningun tamano cambia y la pasada final que la
// codifica leen la misma fila y la misma regla de tamano.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "fuente/linea_cpu12.h"
#include "pasos/bytes_linea.h"
#include "operandos/diagnostico.h"
#include "operandos/operando.h"
#include "operandos/simbolos.h"

namespace hc12 {

// Estado de una ensambladura que viven todas sus pasadas.
struct estado_cpu12 {
    tabla_simbolos simbolos;
    // El tamano de cada operando cuyo tamano depende de un valor (direccion
    // directa o extendida, desplazamiento indexado), en el orden en que
    // aparecen: empieza en el mas corto y solo crece, asi las medidas acaban.
    std::vector<std::uint8_t> tamanos;
    // Los operandos de la linea en curso. Se reusan de una linea a otra
    // (cuantos dice cuantos valen, y cada uno se escribe entero al leerlo):
    // limpiar la lista entera en cada linea costaba mas que leerla.
    lista_operandos operandos;
    // Si las lineas llevan sus bytes: solo en la pasada final. Las medidas
    // leen la misma regla y dan el mismo tamano, sin escribirlos.
    bool codifica = false;
    // Por pasada:
    std::size_t siguiente_tamano = 0;
    std::int32_t con_loc = 0;
    std::int64_t orden = 0;       // puesto de la linea en curso en la pasada, desde 1
    bool primera = true;          // primera medida: un nombre sin valor puede estar mas adelante
    bool crecio = false;          // algun tamano crecio en esta pasada
    bool cambio_simbolo = false;  // algun simbolo tomo otro valor en esta pasada
    bool nombre_sin_valor = false;  // algun nombre no tenia valor aun
    bool holgura = false;         // algun tamano es mayor que el que su valor necesita
    bool ajusta = false;          // medida de ajuste: cada tamano, justo el que necesita
    bool fin = false;             // se leyo END
    std::string_view archivo{};   // el archivo de la linea en curso (vacio: el principal)
    std::int64_t linea = 0;       // su numero en ese archivo
};

// empieza_pasada: deja el estado listo para leer la fuente otra vez.
void empieza_pasada(estado_cpu12& e, bool primera);

// Lo que da una linea.
enum class clase_linea : std::uint8_t { NADA, INSTRUCCION, DATOS, DIRECTIVA, INCLUSION };

// Lo que da una linea, sin su texto (sus campos van aparte, como los del
// lenguaje por omision).
struct linea_cpu12 {
    std::int32_t direccion = 0;   // con la que se lista (la nueva en un ORG)
    clase_linea clase = clase_linea::NADA;
    std::uint8_t bytes_codigo = 0;  // los primeros de bytes que son el codigo de operacion
    bytes_linea bytes;            // lo que ensambla; vacio con errores
    std::vector<diagnostico> faltas;  // una por falta, por su columna
    std::uint32_t tamano = 0;     // lo que avanza el contador
};

// analiza_linea_cpu12: define la etiqueta de la linea, mide la linea y la
// codifica en l, y avanza el contador. Las faltas de una medida que no es la
// ultima no importan (un nombre puede no tener valor aun); las de la ultima
// son las de la linea. Da si la linea es variable: si lo que ocupa o define
// puede cambiar de una medida a otra (define un simbolo, pone el contador,
// reserva segun un nombre, tiene un operando de tamano variable que nombra
// algo, nombra algo aun sin valor o su expresion con nombres falla). Una que
// no lo es ocupa y define lo mismo en todas las medidas, y sus operandos no
// usan puestos de tamanos.
bool analiza_linea_cpu12(estado_cpu12& e, linea_legible texto, campos_cpu12& campos, linea_cpu12& l);

// nombre_inclusion: en una linea INCLUSION sin faltas, el nombre del archivo
// (el operando sin sus comillas).
std::string_view nombre_inclusion(const campos_cpu12& c);

}  // namespace hc12
