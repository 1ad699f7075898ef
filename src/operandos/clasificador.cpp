#include "operandos/clasificador.h"

#include <string>

#include "operandos/literales.h"

namespace hc12 {
namespace {

// Copia privada del operando en mayusculas: en la pila si es corto, como
// casi siempre, y en el monticulo si no.
class copia_mayusculas {
public:
    explicit copia_mayusculas(std::string_view texto) {
        char* p = corto;
        if (texto.size() > sizeof corto) {
            largo.resize(texto.size());
            p = largo.data();
        }
        for (std::size_t i = 0; i < texto.size(); ++i) {
            const char c = texto[i];
            p[i] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
        }
        vista = std::string_view(p, texto.size());
    }
    copia_mayusculas(const copia_mayusculas&) = delete;
    copia_mayusculas& operator=(const copia_mayusculas&) = delete;
    std::string_view vista;

private:
    char corto[64];
    std::string largo;
};

// registro_indice: 1 (X) o 2 (Y) cuando el texto tras la primera coma es
// exactamente X o Y, y -1 para cualquier otro sufijo (,SP ,PC ,X+ ,-X ,B, una
// coma sola o dos comas): son formas del CPU12 que este lenguaje no sabe
// codificar, y tomarlas por otra cosa daria un codigo maquina distinto. La
// regla es a proposito; la fija el caso dorado err_formas_rechazadas.
int registro_indice(std::string_view sufijo) {
    if (sufijo == "X") return 1;
    if (sufijo == "Y") return 2;
    return -1;
}

// modo_literal: modo de un literal segun su valor, "#" y el registro indice.
modo_operando modo_literal(std::int32_t v, bool inm, int idx) {
    // El desplazamiento indexado es de 0..255: uno mayor no es extendido.
    if (idx != 0 && (v < 0 || v > 255)) return OPERANDO_INVALIDO;
    if (v >= 0 && v <= 255) {
        if (inm) return INMEDIATO_8;
        if (idx == 1) return INDEXADO_X;
        if (idx == 2) return INDEXADO_Y;
        return DIRECTO;
    }
    if (v >= 256 && v <= 65535) return inm ? INMEDIATO_16 : EXTENDIDO;
    return OPERANDO_INVALIDO;
}

// modo_nombre: modo de una referencia a etiqueta.
modo_operando modo_nombre(bool inm, int idx) {
    if (idx == 1) return REF_ETIQUETA_X;
    if (idx == 2) return REF_ETIQUETA_Y;
    return inm ? REF_ETIQUETA_INM : REF_ETIQUETA;
}

}  // namespace

operando_clasificado es_operando(std::optional<std::string_view> texto) {
    if (!texto) return {SIN_OPERANDO, 0};
    const copia_mayusculas buffer(*texto);
    const std::string_view t = buffer.vista;
    const bool inm = !t.empty() && t[0] == '#';
    int idx = 0;
    std::string_view valor;
    if (inm) {
        valor = t.substr(1);
    } else {
        const std::size_t coma = t.find(',');
        valor = t.substr(0, coma);
        if (coma != std::string_view::npos) idx = registro_indice(t.substr(coma + 1));
        if (idx < 0) return {};
    }
    const texto_valor v = valida_operando(valor);
    switch (v.clase) {
        case TEXTO_LITERAL: return {modo_literal(v.valor_operando, inm, idx), v.valor_operando};
        case TEXTO_NOMBRE: return {modo_nombre(inm, idx), 0};
        default: return {};
    }
}

operando_clasificado clasifica_valor(std::int32_t valor) {
    return {modo_literal(valor, false, 0), valor};
}

}  // namespace hc12
