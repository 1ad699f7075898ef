#include "salida/listado_cpu12.h"

#include "salida/listado.h"

namespace hc12 {

void escribe_linea_listado_cpu12(const linea_cpu12& l, const campos_cpu12& c, sumidero& listado,
                                 std::string& respaldo) {
    const auto texto = [](const std::optional<campo_cpu12>& x) { return x ? x->texto : std::string_view{}; };
    const std::string_view etiqueta = texto(c.etiqueta), token = texto(c.token);
    std::string_view operando = texto(c.operando);
    if (c.operando && c.resto) {
        const char* fin = c.resto->texto.data() + c.resto->texto.size();
        operando = std::string_view(operando.data(), static_cast<std::size_t>(fin - operando.data()));
    }
    const bool con_error = !l.faltas.empty();
    const std::size_t cota = 4 + 3 + 2 * l.bytes.size() + 2 + etiqueta.size() + token.size() + operando.size() + 3;
    escribe_formateada(listado, cota, respaldo, [&](char* p) {
        return formatea_linea_de(p, l.direccion, con_error, l.bytes, l.bytes_codigo, l.bytes.size(),
                                 etiqueta, token, operando);
    });
}

}  // namespace hc12
