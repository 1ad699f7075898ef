// Fuentes de lineas: de donde leen los pasos, sea un archivo o la memoria.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace hc12 {

// Una fuente de lineas de texto DOS, leida de principio a fin.
struct lector_lineas {
    virtual ~lector_lineas() = default;
    // siguiente: deja en linea la siguiente linea sin su LF; false si no
    // queda. La vista vale hasta la siguiente llamada.
    virtual bool siguiente(std::string_view& linea) = 0;
    // rebobina: vuelve a la primera linea; false si la fuente no lo permite.
    virtual bool rebobina() = 0;
    // fallo: si una lectura fallo (la fuente no se pudo leer entera).
    virtual bool fallo() const { return false; }
};

// El texto DOS de una fuente llega hasta su primer byte 26 (Ctrl-Z), si lo
// tiene; dentro de el se descarta todo CR. Una marca de orden de bytes de
// UTF-8 (EF BB BF) justo al principio, que ponen muchos editores de Windows,
// no es parte de la primera linea. Los lectores de archivo y de memoria
// recortan el texto en el Ctrl-Z, saltan la marca y parten las lineas con
// estas funciones, asi que ambos dan exactamente las mismas lineas.

// marca_de_orden: cuantos bytes ocupa la marca de orden de bytes de UTF-8 al
// principio del texto (3), o 0 si no empieza por ella.
std::size_t marca_de_orden(std::string_view principio);

// decodifica: anade a linea los bytes de trozo hasta el primer LF (excluido),
// sin los CR. Devuelve cuantos bytes de trozo consumio (el LF incluido);
// completa dice si la linea termino en un LF.
std::size_t decodifica(std::string_view trozo, std::string& linea, bool& completa);

// linea_directa: el caso comun sin copia. Si trozo empieza por una linea
// entera, terminada en LF y sin CR (salvo el de antes del LF), la
// deja en linea sin su fin y devuelve los bytes que ocupa; si no, 0.
// (El trozo ya esta recortado en el Ctrl-Z.)
std::size_t linea_directa(std::string_view trozo, std::string_view& linea);

// Fuente en memoria: el texto entero de un archivo DOS.
struct lector_memoria final : lector_lineas {
    explicit lector_memoria(std::string_view t) : texto(t.substr(0, t.find('\x1a'))) {
        texto.remove_prefix(marca_de_orden(texto));
    }
    bool siguiente(std::string_view& linea) override;
    bool rebobina() override;

    std::string_view texto;
    std::size_t pos = 0;
    std::string copia;  // la linea cuando no se puede dar sin copiarla
};

}  // namespace hc12
