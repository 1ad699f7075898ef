#include "salida/objeto.h"

#include <algorithm>
#include <cstring>

namespace hc12 {
namespace {

// abre_registro: entrega el registro en curso y empieza otro en direccion.
void abre_registro(recoleccion& r, std::int32_t direccion) {
    if (r.destino) r.destino->recibe(r.actual);
    r.actual.memoria = direccion;
    r.actual.cuenta = 0;
    r.dc = false;
}

// fin_registro: direccion que sigue al ultimo byte del registro en curso.
std::int32_t fin_registro(const recoleccion& r) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(r.actual.memoria) +
                                     static_cast<std::uint32_t>(r.actual.cuenta));
}

// prepara: deja listo el registro que recibira bytes en direccion: un registro
// vacio toma la direccion; uno con bytes sigue solo si es codigo contiguo.
void prepara(recoleccion& r, std::int32_t direccion, bool constante) {
    if (r.actual.cuenta == 0) {
        r.actual.memoria = direccion;
        return;
    }
    if (constante || r.dc || direccion != fin_registro(r)) abre_registro(r, direccion);
}

// constante: un DC.B o DC.W forma un registro propio con los bytes de su valor.
void constante(recoleccion& r, const cod& l) {
    prepara(r, l.contador, true);
    std::copy_n(l.bytes.begin(), l.num_bytes, r.actual.bytes.begin());
    r.actual.cuenta = l.num_bytes;
    r.dc = true;
}

// pasa_al_siguiente: el registro en curso, con sus 16 bytes y los de mas en
// su cola (cuenta los cuenta todos), se entrega, y los de la cola pasan al
// principio del siguiente, que empieza donde acaba este.
void pasa_al_siguiente(recoleccion& r) {
    const std::size_t de_mas = r.actual.cuenta - BYTES_POR_REGISTRO;
    r.actual.cuenta = BYTES_POR_REGISTRO;
    abre_registro(r, fin_registro(r));
    std::memcpy(r.actual.bytes.data(), r.actual.bytes.data() + BYTES_POR_REGISTRO, COLA_REGISTRO);
    r.actual.cuenta = de_mas;
}

// copia: los bytes de una instruccion tras los del registro en curso, los
// cuatro del registro de la linea de una vez (los de mas quedan tras cuenta,
// sin uso). El byte que llena el registro abre el siguiente.
inline void copia(recoleccion& r, const cod& l) {
    const std::size_t cuenta = r.actual.cuenta;  // menos de BYTES_POR_REGISTRO
    std::memcpy(r.actual.bytes.data() + cuenta, l.bytes.data(), MAX_BYTES_LINEA);
    r.actual.cuenta = cuenta + l.num_bytes;
    if (r.actual.cuenta >= BYTES_POR_REGISTRO) pasa_al_siguiente(r);
}

// codigo: los bytes de una instruccion, en registros de 16 bytes.
void codigo(recoleccion& r, const cod& l) {
    if (l.num_bytes == 0) return;
    if (!r.primero && l.bytes_codigo > 0) {
        r.inicio = l.contador;
        r.primero = true;
    }
    prepara(r, l.contador, false);
    copia(r, l);
}

}  // namespace

void recolecta_linea(recoleccion& r, const cod& l, std::int64_t con_errores) {
    // Caso comun, con las mismas cuentas que codigo pero sin sus pasos: una
    // instruccion (tiene codigo de operacion) que sigue al codigo del
    // registro en curso, cuando ya se tomo el inicio.
    if (con_errores == 0 && l.bytes_codigo > 0 && r.primero && !r.dc &&
        l.contador == fin_registro(r))
        return copia(r, l);
    if (con_errores != 0) return;
    if (l.dir == DIR_DC_B || l.dir == DIR_DC_W) constante(r, l);
    else codigo(r, l);
}

void termina_recoleccion(recoleccion& r) {
    if (r.destino) r.destino->recibe(r.actual);
}

void recolecta_bytes(recoleccion& r, std::int32_t direccion, const bytes_linea& bytes, bool codigo) {
    std::size_t n = bytes.size();
    if (n == 0) return;
    if (codigo && !r.primero) {
        r.inicio = direccion;
        r.primero = true;
    }
    if (r.actual.cuenta == 0) r.actual.memoria = direccion;
    else if (r.actual.cuenta >= BYTES_POR_REGISTRO || direccion != fin_registro(r)) abre_registro(r, direccion);
    // Los de una instruccion (y casi todos los datos) caben en un trozo: se
    // copian de una vez, y lo que pasa de 16 va al siguiente registro. Justo
    // 16 aun no lo entregan: el registro espera al byte siguiente.
    if (n <= bytes_linea::HOLGURA) {
        static_assert(bytes_linea::HOLGURA <= TROZO_REGISTRO);
        std::memcpy(r.actual.bytes.data() + r.actual.cuenta, bytes.data(), bytes_linea::HOLGURA);
        r.actual.cuenta += n;
        if (r.actual.cuenta > BYTES_POR_REGISTRO) pasa_al_siguiente(r);
        return;
    }
    // Los mas largos, por tramos hasta llenar cada registro.
    const std::uint8_t* p = bytes.data();
    for (;;) {
        const std::size_t k = std::min(n, BYTES_POR_REGISTRO - r.actual.cuenta);
        std::memcpy(r.actual.bytes.data() + r.actual.cuenta, p, k);
        r.actual.cuenta += k;
        p += k;
        n -= k;
        if (n == 0) return;
        abre_registro(r, fin_registro(r));
    }
}

}  // namespace hc12
