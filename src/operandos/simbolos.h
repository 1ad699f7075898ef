// Tabla de simbolos del lenguaje completo del CPU12: cualquier numero de
// etiquetas y constantes, sensibles a mayusculas, cada una con la linea que
// la definio. Crece con las etiquetas, nunca con las demas lineas.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace hc12 {

// Donde se definio un simbolo: el archivo (vacio: el principal) y su linea.
struct origen_simbolo {
    std::string archivo;
    std::int64_t linea = 0;
};

struct simbolo {
    std::int32_t valor = 0;
    // orden: el puesto de la linea que lo define entre las lineas de un paso
    // (contadas desde 1, tambien las de los archivos incluidos): dice si una
    // linea esta antes o despues de la definicion.
    std::int64_t orden = 0;
    origen_simbolo origen;
};

class tabla_simbolos {
public:
    // busca: el simbolo del nombre, o nullptr.
    const simbolo* busca(std::string_view nombre) const {
        const auto it = t_.find(nombre);
        return it == t_.end() ? nullptr : &it->second;
    }
    // define: da el valor al simbolo de la linea de puesto orden. Es nuevo, o
    // ya era de esa misma linea (otra medida de los tamanos): true; si lo
    // definio otra linea, no lo cambia: false (una etiqueta repetida).
    // cambio queda en true si el valor era otro.
    bool define(std::string_view nombre, std::int32_t valor, std::int64_t orden, std::string_view archivo,
                std::int64_t linea, bool& cambio) {
        const auto it = t_.find(nombre);
        if (it == t_.end()) {
            t_.emplace(std::string(nombre), simbolo{valor, orden, origen_simbolo{std::string(archivo), linea}});
            cambio = true;
            return true;
        }
        if (it->second.orden != orden) return false;
        if (it->second.valor != valor) cambio = true;
        it->second.valor = valor;
        return true;
    }
    std::size_t cuantos() const { return t_.size(); }

private:
    struct dispersion {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, simbolo, dispersion, std::equal_to<>> t_;
};

}  // namespace hc12
