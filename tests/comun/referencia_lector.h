// La lectura de lineas DOS por bloques escrita con dos busquedas por linea:
// el primer LF del resto del bloque y despues un CR dentro de la linea. El
// programa busca los dos de una vez, de ventana en ventana
// (fuente/lector.cpp); la prueba compara las dos lecturas sobre muchas
// fuentes y tamanos de bloque.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace hc12::referencia {

class lector_lineas_dos {
public:
    lector_lineas_dos(std::string_view texto, std::size_t bloque)
        : texto_(texto), bloque_(std::max<std::size_t>(bloque, 3)) {}

    // siguiente: la siguiente linea sin su LF ni sus CR; false si no queda.
    bool siguiente(std::string_view& linea) {
        if (ini_ == bloque_actual_.size() && !agotado_) rellena();
        const std::string_view resto = std::string_view(bloque_actual_).substr(ini_);
        if (const std::size_t n = linea_directa(resto, linea)) {
            ini_ += n;
            return true;
        }
        copia_.clear();
        bool completa = false;
        while (!completa) {
            if (ini_ == bloque_actual_.size() && (agotado_ || !rellena())) break;
            ini_ += decodifica(std::string_view(bloque_actual_).substr(ini_), copia_, completa);
        }
        linea = copia_;
        return completa || !copia_.empty();
    }

private:
    // rellena: el siguiente bloque, recortado en un Ctrl-Z; del primero se
    // salta la marca de orden de bytes.
    bool rellena() {
        if (pos_ == texto_.size()) {
            agotado_ = true;
            bloque_actual_.clear();
            ini_ = 0;
            return false;
        }
        const std::size_t k = std::min(bloque_, texto_.size() - pos_);
        bloque_actual_.assign(texto_.substr(pos_, k));
        pos_ += k;
        if (const std::size_t z = bloque_actual_.find('\x1a'); z != std::string::npos) {
            bloque_actual_.resize(z);
            agotado_ = true;
        }
        ini_ = al_principio_ && bloque_actual_.starts_with("\xEF\xBB\xBF") ? 3 : 0;
        al_principio_ = false;
        return true;
    }

    // decodifica: anade a linea los bytes de trozo hasta el primer LF, sin
    // los CR; devuelve los bytes consumidos (el LF incluido).
    static std::size_t decodifica(std::string_view trozo, std::string& linea, bool& completa) {
        const std::size_t lf = trozo.find('\n');
        completa = lf != std::string_view::npos;
        const std::size_t fin = completa ? lf : trozo.size();
        for (std::size_t i = 0; i < fin; ++i)
            if (trozo[i] != '\r') linea.push_back(trozo[i]);
        return completa ? lf + 1 : fin;
    }

    // linea_directa: una linea entera al principio de trozo, terminada en LF
    // y sin CR salvo el de antes del LF: los bytes que ocupa, o 0.
    static std::size_t linea_directa(std::string_view trozo, std::string_view& linea) {
        const std::size_t lf = trozo.find('\n');
        if (lf == std::string_view::npos) return 0;
        const std::size_t n = lf > 0 && trozo[lf - 1] == '\r' ? lf - 1 : lf;
        const std::string_view t = trozo.substr(0, n);
        if (t.find('\r') != std::string_view::npos) return 0;
        linea = t;
        return lf + 1;
    }

    std::string_view texto_;
    std::size_t bloque_;
    std::size_t pos_ = 0;
    std::string bloque_actual_;
    std::size_t ini_ = 0;
    bool agotado_ = false, al_principio_ = true;
    std::string copia_;
};

}  // namespace hc12::referencia
