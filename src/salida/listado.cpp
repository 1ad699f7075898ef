#include "salida/listado.h"

#include <array>
#include <cstring>

#include "salida/hexadecimal.h"

namespace hc12 {
namespace {

struct fila_mensaje {
    error_linea error;
    std::string_view texto;
};

// Mensaje de consola de cada error, en el orden de error_linea. Los textos
// van sin tildes (VALIDA, INSTRUCCION, DIRECCIONAMIENTO) y asi deben seguir:
// son los de siempre, y los fija el caso dorado err_seis_errores.
constexpr std::array<fila_mensaje, NUM_ERRORES> mensajes = {{
    {SIN_ERROR, ""},
    {ERR_ETIQUETA_NO_VALIDA, "ERROR: ETIQUETA NO VALIDA\n"},
    {ERR_ETIQUETA_NO_DEFINIDA, "ERROR: ETIQUETA NO DEFINIDA\n"},
    {ERR_INSTRUCCION_NO_VALIDA, "ERROR: INSTRUCCION NO VALIDA\n"},
    {ERR_OPERANDO_NO_VALIDO, "ERROR: OPERANDO NO VALIDO\n"},
    {ERR_MODO_NO_PERMITIDO, "ERROR: LA INSTRUCCION NO PERMITE ESTE MODO DE DIRECCIONAMIENTO\n"},
    {ERR_SALTO_FUERA_DE_RANGO, "ERROR: SALTO FUERA DE RANGO\n"},
}};

constexpr bool mensajes_en_orden() {
    for (std::size_t i = 0; i < mensajes.size(); ++i)
        if (static_cast<std::size_t>(mensajes[i].error) != i) return false;
    return true;
}
static_assert(mensajes_en_orden());

// pon_codigo: el texto de codigo de una linea sin error en p; lo que sigue.
// Son los bytes de la linea en hexadecimal: "\t", los del codigo de operacion
// y un blanco si los hay, los del operando o de la constante, y "\t".
char* pon_codigo(char* p, const cod& l) {
    // Todo lo del registro se lee antes de escribir: una escritura por char*
    // podria tocarlo, y si no el compilador lo vuelve a leer tras cada una.
    const std::size_t codigo = l.bytes_codigo;
    const std::size_t todos = l.num_bytes;
    const std::array<std::uint8_t, MAX_BYTES_LINEA> b = l.bytes;
    *p++ = '\t';
    for (std::size_t i = 0; i < codigo; ++i) p = escribe_byte(p, b[i]);
    if (codigo > 0) *p++ = ' ';
    for (std::size_t i = codigo; i < todos; ++i) p = escribe_byte(p, b[i]);
    *p++ = '\t';
    return p;
}

// pon_campo: el campo en p; lo que sigue. Los campos son casi siempre cortos:
// de 1 a 16 bytes se copian con dos lecturas que se solapan, sin una llamada
// a memcpy por campo y sin leer nada fuera de el.
char* pon_campo(char* p, std::string_view campo) {
    const char* t = campo.data();
    const std::size_t n = campo.size();
    const auto dos = [p, t, n](auto trozo) {
        decltype(trozo) a, b;
        std::memcpy(&a, t, sizeof a);
        std::memcpy(&b, t + n - sizeof b, sizeof b);
        std::memcpy(p, &a, sizeof a);
        std::memcpy(p + n - sizeof b, &b, sizeof b);
    };
    if (n >= 8 && n <= 16) dos(std::uint64_t{});
    else if (n >= 4 && n < 8) dos(std::uint32_t{});
    else if (n > 16) std::memcpy(p, t, n);
    else if (n > 0) {
        p[0] = t[0];
        p[n / 2] = t[n / 2];
        p[n - 1] = t[n - 1];
    }
    return p + n;
}

// pon_campo_con_relleno: pon_campo para un campo tras cuyo principio pueden
// leerse 16 bytes, tambien si esta vacio (cod::relleno). Uno de hasta 16 bytes
// se copia con una sola copia de 16, sin los saltos de pon_campo por su
// largo, que cambia de una linea a otra y fallaban la prediccion; escribe
// hasta 16 bytes desde p.
char* pon_campo_con_relleno(char* p, std::string_view campo) {
    const std::size_t n = campo.size();
    if (n > 16) return pon_campo(p, campo);
    std::memcpy(p, campo.data(), 16);
    return p + n;
}

// pon_campos: los tres campos en p, separados por TAB, con la copia dada;
// lo que sigue.
template <char* (*pon)(char*, std::string_view)>
char* pon_campos(char* p, const cod& l) {
    p = pon(p, l.eti);
    *p++ = '\t';
    p = pon(p, l.tok);
    *p++ = '\t';
    return pon(p, l.ope);
}

}  // namespace

static_assert(HOLGURA_LISTADO >= 16);
char* formatea_linea(const cod& l, char* p) {
    const std::uint32_t dir = static_cast<std::uint32_t>(l.contador);
    p = escribe_byte(escribe_byte(p, dir >> 8), dir);
    // Tras el codigo va un TAB; una linea con error no tiene codigo: "\t\t".
    if (l.error == SIN_ERROR) p = pon_codigo(p, l);
    else *p++ = '\t';
    *p++ = '\t';
    if (l.relleno) return pon_campos<pon_campo_con_relleno>(p, l);
    return pon_campos<pon_campo>(p, l);
}

texto_de_codigo texto_codigo(const cod& l) {
    texto_de_codigo t;
    if (l.error == SIN_ERROR) t.n = static_cast<std::size_t>(pon_codigo(t.c, l) - t.c);
    return t;
}

void linea_listado(const cod& l, std::string& linea) {
    linea.resize(cota_linea(l) + HOLGURA_LISTADO);
    const std::size_t n = static_cast<std::size_t>(formatea_linea(l, linea.data()) - linea.data());
    linea.resize(n + 1);
    linea[n] = '\n';
}

std::string_view mensaje_error(error_linea error) {
    return mensajes[static_cast<std::size_t>(error)].texto;
}

void escribe_pie(std::int64_t con_errores, sumidero& listado) {
    listado.escribe(std::to_string(con_errores) + " ERRORES ");
}

}  // namespace hc12
