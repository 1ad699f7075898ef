// Clasificador de operandos: texto del operando -> codigo de modo.
#pragma once

#include <optional>
#include <string_view>

namespace hc12 {

// Codigos de modo que devuelve es_operando.
inline constexpr int OPERANDO_INVALIDO = 0;
inline constexpr int INMEDIATO_8 = 100;
inline constexpr int INMEDIATO_16 = 101;
inline constexpr int DIRECTO = 102;
inline constexpr int EXTENDIDO = 103;
inline constexpr int INDEXADO_X = 104;
inline constexpr int INDEXADO_Y = 105;
inline constexpr int SIN_OPERANDO = 106;
inline constexpr int RELATIVO = 107;  // solo como estado de una rama codificada
inline constexpr int REF_ETIQUETA = 108;
inline constexpr int REF_ETIQUETA_X = 109;
inline constexpr int REF_ETIQUETA_Y = 110;
inline constexpr int REF_ETIQUETA_INM = 111;

// es_modo_numerico: los modos que traen su valor en valor_operando.
constexpr bool es_modo_numerico(int modo) { return modo >= INMEDIATO_8 && modo <= INDEXADO_Y; }

// es_operando: codigo de modo del texto (ausente: SIN_OPERANDO). Trabaja sobre
// una copia en mayusculas; deja en valor_operando el valor de un literal.
int es_operando(std::optional<std::string_view> texto);

}  // namespace hc12
