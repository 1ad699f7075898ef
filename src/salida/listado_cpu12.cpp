#include "salida/listado_cpu12.h"

#include "salida/hexadecimal.h"

namespace hc12 {

void linea_listado_cpu12(const linea_cpu12& l, std::string& linea) {
    linea.clear();
    agrega_hex(linea, static_cast<std::uint32_t>(l.direccion) & 0xFFFF, 4);
    linea.push_back('\t');
    // Como en el lenguaje por omision: el codigo entre dos TAB, y nada en
    // una linea con error.
    if (l.faltas.empty()) {
        for (std::size_t i = 0; i < l.bytes.size(); ++i) {
            agrega_byte(linea, l.bytes[i]);
            if (i + 1 == l.bytes_codigo) linea.push_back(' ');
        }
        linea.push_back('\t');
    }
    linea.push_back('\t');
    const campos_cpu12& c = l.campos;
    if (c.etiqueta) linea.append(c.etiqueta->texto);
    linea.push_back('\t');
    if (c.token) linea.append(c.token->texto);
    linea.push_back('\t');
    if (c.operando) linea.append(c.operando->texto);
    if (c.resto) {
        linea.push_back(' ');
        linea.append(c.resto->texto);
    }
    linea.push_back('\n');
}

}  // namespace hc12
