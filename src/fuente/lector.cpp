#include "fuente/lector.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__) && !defined(HC12_DIVISION_ESCALAR)
#include <emmintrin.h>
#endif

namespace hc12 {
namespace {

// marca_de_orden: cuantos bytes ocupa la marca de orden de bytes de UTF-8 al
// principio del texto (3), o 0 si no empieza por ella.
std::size_t marca_de_orden(std::string_view principio) {
    return principio.starts_with("\xEF\xBB\xBF") ? 3 : 0;
}

// decodifica: anade a linea los bytes de trozo hasta el primer LF (excluido),
// sin los CR. Devuelve cuantos bytes de trozo consumio (el LF incluido);
// completa dice si la linea termino en un LF.
std::size_t decodifica(std::string_view trozo, std::string& linea, bool& completa) {
    const std::size_t lf = trozo.find('\n');
    completa = lf != std::string_view::npos;
    const std::size_t fin = completa ? lf : trozo.size();
    // Se copia a tramos entre los CR, que se descartan.
    for (std::size_t i = 0; i < fin;) {
        std::size_t cr = trozo.substr(0, fin).find('\r', i);
        if (cr == std::string_view::npos) cr = fin;
        linea.append(trozo.data() + i, cr - i);
        i = cr + 1;
    }
    return completa ? lf + 1 : fin;
}

// fines_16: un bit por cada LF o CR de los 16 bytes desde q.
#if defined(__SSE2__) && !defined(HC12_DIVISION_ESCALAR)
unsigned fines_16(const char* q) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
    const __m128i f = _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\n')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\r')));
    return static_cast<unsigned>(_mm_movemask_epi8(f));
}
#else
unsigned fines_16(const char* q) {
    unsigned m = 0;
    for (unsigned i = 0; i < 16; ++i) m |= unsigned{q[i] == '\n' || q[i] == '\r'} << i;
    return m;
}
#endif

// Bytes que linea_directa mira de una vez: casi toda linea acaba en la
// primera ventana, y asi el salto que sale del recorrido casi nunca falla.
constexpr std::size_t VENTANA_FINES = 64;
static_assert(VENTANA_FINES % 16 == 0 && VENTANA_FINES <= RELLENO_DIVISION + 1);

// fines: un bit por cada LF o CR de la ventana desde q.
std::uint64_t fines(const char* q) {
    std::uint64_t m = 0;
    for (std::size_t i = 0; i < VENTANA_FINES; i += 16) m |= std::uint64_t{fines_16(q + i)} << i;
    return m;
}

// linea_directa: el caso comun sin copia. Si el texto de p a fin (recortado
// ya en el Ctrl-Z) empieza por una linea entera, terminada en LF y sin CR
// (salvo el de antes del LF), la deja en linea sin su fin y devuelve los
// bytes que ocupa; si no, 0. Un solo recorrido, de ventana en ventana, hasta
// el primer LF o CR: las lineas son cortas, y una llamada a memchr por cada
// fin costaria mas. En fin hay un LF centinela y tras el, relleno: cada
// lectura empieza antes del centinela o en el y cae dentro del relleno.
std::size_t linea_directa(const char* p, const char* fin, std::string_view& linea) {
    for (const char* q = p;; q += VENTANA_FINES) {
        const std::uint64_t m = fines(q);
        if (m == 0) [[unlikely]] continue;
        const char* const f = q + std::countr_zero(m);
        // El centinela no acaba una linea; un CR, solo si le sigue el LF.
        if (f == fin) return 0;
        const std::size_t tras = *f == '\n' ? 1 : f[1] == '\n' && f + 1 != fin ? 2 : 0;
        if (tras == 0) return 0;
        linea = std::string_view(p, static_cast<std::size_t>(f - p));
        return static_cast<std::size_t>(f - p) + tras;
    }
}

}  // namespace

lector_bloques::lector_bloques(std::size_t tamano_bloque)
    : bloque_(std::max<std::size_t>(tamano_bloque, 3) + 1 + RELLENO_DIVISION) {
    pon_centinela();
}

// rellena: lee el siguiente bloque, recortado en un Ctrl-Z que termine el
// texto; false al final o con error. Del primer bloque se salta la marca de
// orden de bytes.
bool lector_bloques::rellena() {
    const std::ptrdiff_t r = lee(bloque_.data(), bloque_.size() - 1 - RELLENO_DIVISION);
    if (r < 0) error_ = true;
    if (r <= 0) {
        agotado_ = true;
        ini_ = fin_ = 0;
        pon_centinela();
        return false;
    }
    fin_ = static_cast<std::size_t>(r);
    if (const void* z = std::memchr(bloque_.data(), 26, fin_)) {
        fin_ = static_cast<std::size_t>(static_cast<const char*>(z) - bloque_.data());
        agotado_ = true;
    }
    pon_centinela();
    // Solo el ultimo bloque llega corto: una marca que no cabe entera en el
    // primero no es una marca.
    ini_ = al_principio_ ? marca_de_orden(std::string_view(bloque_.data(), fin_)) : 0;
    al_principio_ = false;
    return true;
}

// Una linea dada sin copia acaba antes del centinela del bloque, tras el que
// va el relleno de la division: le siguen al menos tantos bytes legibles.
static_assert(RELLENO_DIVISION + 1 >= linea_legible::RELLENO);

bool lector_bloques::siguiente(linea_legible& linea) {
    if (error_) return false;
    if (ini_ == fin_ && !agotado_) rellena();
    std::string_view directa;
    if (const std::size_t n = linea_directa(bloque_.data() + ini_, bloque_.data() + fin_, directa)) {
        ini_ += n;
        linea = linea_legible(directa);
        return true;
    }
    // Linea partida entre bloques o con CR sueltos: se copia, con su relleno.
    copia_.clear();
    bool completa = false;
    while (!completa) {
        if (ini_ == fin_ && (agotado_ || !rellena())) break;
        ini_ += decodifica(std::string_view(bloque_.data() + ini_, fin_ - ini_), copia_, completa);
    }
    const std::size_t largo = copia_.size();
    copia_.append(linea_legible::RELLENO, '\0');
    linea = linea_legible(std::string_view(copia_.data(), largo));
    if (error_) return false;
    // Al final del texto, lo que queda sin LF es una linea si no esta vacio
    // (unos CR sueltos no forman linea).
    return completa || largo != 0;
}

bool lector_bloques::siguiente_campos(campos& c) {
    // El caso comun, aparte del lento para que no pague lo que este necesita.
    // Con el bloque agotado o tras un error no queda linea entera antes del
    // centinela, y decide el camino lento.
    if (const char* sigue = divide_directa(bloque_.data() + ini_, bloque_.data() + fin_, c)) {
        ini_ = static_cast<std::size_t>(sigue - bloque_.data());
        return true;
    }
    return campos_por_el_camino_lento(c);
}

bool lector_bloques::campos_por_el_camino_lento(campos& c) {
    if (error_) return false;
    if (ini_ == fin_ && !agotado_) {
        rellena();
        if (const char* sigue = divide_directa(bloque_.data() + ini_, bloque_.data() + fin_, c)) {
            ini_ = static_cast<std::size_t>(sigue - bloque_.data());
            return true;
        }
    }
    linea_legible linea;
    if (!siguiente(linea)) return false;
    if (linea.data() != copia_.data()) copia_.assign(linea.texto());
    else copia_.resize(linea.size());
    // La linea, su LF y el centinela tras el: la division la acaba en su LF,
    // antes del centinela, y no puede dar nullptr (ya no hay CR).
    const std::size_t n = copia_.size();
    copia_.append(2, '\n');
    copia_.append(RELLENO_DIVISION, '\0');
    divide_directa(copia_.data(), copia_.data() + n + 1, c);
    return true;
}

bool lector_bloques::rebobina() {
    if (error_ || !vuelve()) return false;
    ini_ = fin_ = 0;
    pon_centinela();
    agotado_ = false;
    al_principio_ = true;
    return true;
}

std::ptrdiff_t lector_memoria::lee(char* p, std::size_t n) {
    const std::size_t k = std::min(n, texto_.size() - pos_);
    if (k > 0) std::memcpy(p, texto_.data() + pos_, k);
    pos_ += k;
    return static_cast<std::ptrdiff_t>(k);
}

}  // namespace hc12
