#include "salida/mensajes_cpu12.h"

namespace hc12 {
namespace {

std::string numero(std::int64_t n) { return std::to_string(n); }

std::string fuera_de_rango(const diagnostico& d) {
    return "VALOR FUERA DE RANGO: " + numero(d.numero) + " NO CABE EN " + numero(d.numero2) + " BITS";
}

}  // namespace

std::string mensaje_de(const diagnostico& d) {
    const std::string t(d.texto), t2(d.texto2);
    switch (d.tipo) {
        case falta::ETIQUETA_NO_VALIDA: return "ETIQUETA NO VALIDA: " + t;
        case falta::ETIQUETA_NO_DEFINIDA: return "ETIQUETA NO DEFINIDA: " + t;
        case falta::INSTRUCCION_NO_VALIDA: return "INSTRUCCION NO VALIDA: " + t;
        case falta::OPERANDO_NO_VALIDO: return "OPERANDO NO VALIDO: " + t;
        case falta::MODO_NO_PERMITIDO: return "MODO NO PERMITIDO: " + t + " " + t2;
        case falta::ETIQUETA_REPETIDA:
            return "ETIQUETA REPETIDA: " + t + " (" + (t2.empty() ? "" : t2 + ", ") + "LINEA " + numero(d.numero) + ")";
        case falta::NOMBRE_NO_DEFINIDO_ANTES: return "NOMBRE NO DEFINIDO ANTES: " + t;
        case falta::EQU_SIN_ETIQUETA: return "EQU SIN ETIQUETA";
        case falta::FALTA_EL_OPERANDO: return "FALTA EL OPERANDO";
        case falta::FALTAN_OPERANDOS: return "FALTAN OPERANDOS: " + t + " LLEVA " + numero(d.numero);
        case falta::SOBRAN_OPERANDOS: return "SOBRAN OPERANDOS: " + t + " LLEVA " + numero(d.numero);
        case falta::TEXTO_TRAS_EL_OPERANDO: return "TEXTO TRAS EL OPERANDO: " + t;
        case falta::REGISTRO_NO_VALIDO: return "REGISTRO NO VALIDO: " + t;
        case falta::PAREJA_NO_VALIDA: return "PAREJA DE REGISTROS NO VALIDA: " + t;
        case falta::VALOR_FUERA_DE_RANGO: return fuera_de_rango(d);
        case falta::AUTO_FUERA_DE_RANGO: return "VALOR FUERA DE RANGO: " + numero(d.numero) + " NO ESTA EN 1..8";
        case falta::DIRECCION_FUERA_DE_RANGO: return "DIRECCION FUERA DE RANGO: " + numero(d.numero);
        case falta::TRAP_NO_VALIDO: return "NUMERO DE TRAP NO VALIDO: " + numero(d.numero);
        case falta::SALTO_FUERA_DE_RANGO:
            return "SALTO FUERA DE RANGO: " + numero(d.numero) + " NO CABE EN " + numero(d.numero2) + " BITS";
        case falta::DIVISION_POR_CERO: return "DIVISION POR CERO";
        case falta::DESBORDE: return "DESBORDE: EL RESULTADO NO CABE EN 32 BITS";
        case falta::DESPLAZAMIENTO_DE_BITS: return "DESPLAZAMIENTO DE BITS NO VALIDO: " + numero(d.numero);
        case falta::ANIDAMIENTO: return "PARENTESIS ANIDADOS A MAS DE 32 NIVELES";
        case falta::LITERAL_FUERA_DE_RANGO: return "LITERAL FUERA DE RANGO: " + t;
        case falta::TEXTO_DE_VARIOS: return "TEXTO DE VARIOS CARACTERES: " + t;
        case falta::TEXTO_SIN_CERRAR: return "TEXTO SIN CERRAR: " + t;
        case falta::ARCHIVO_NO_ENCONTRADO:
            return "ARCHIVO NO ENCONTRADO: " + t;
        case falta::ARCHIVO_NO_LEGIBLE:
            return "NO SE PUDO LEER EL ARCHIVO: " + t;
        case falta::INCLUSION_CIRCULAR: return "INCLUSION CIRCULAR: " + t;
        case falta::DEMASIADAS_INCLUSIONES:
            return "DEMASIADAS INCLUSIONES ANIDADAS: " + t + " (MAS DE " + numero(d.numero) + " NIVELES)";
    }
    return "ERROR";
}

std::string_view razon_de(const diagnostico& d) {
    const bool de_archivo = d.tipo == falta::ARCHIVO_NO_ENCONTRADO || d.tipo == falta::ARCHIVO_NO_LEGIBLE;
    return de_archivo ? d.texto2 : std::string_view{};
}

}  // namespace hc12
