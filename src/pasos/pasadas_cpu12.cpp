#include "pasos/pasadas_cpu12.h"

#include <string>
#include <vector>

#include "pasos/cpu12.h"
#include "salida/listado.h"
#include "salida/listado_cpu12.h"
#include "salida/mensajes_cpu12.h"
#include "salida/objeto.h"
#include "salida/srec.h"

namespace hc12 {
namespace {

// Un archivo abierto de la pasada: el principal abajo y los incluidos
// encima, uno por nivel (solo el de arriba se lee).
struct nivel {
    std::unique_ptr<lector_bloques> propio;  // el de un incluido; el principal no es de la pila
    lector_bloques* lector = nullptr;
    std::string ruta;  // vacia en el principal
    identidad_fuente identidad;
    std::int64_t linea = 0;
    std::uint32_t archivo = 0;  // su puesto en lineas_variables::archivos
};

// Lo que una pasada hace con cada linea y con los archivos que abre: nada en
// las medidas; listar, informar y recoger en la final.
struct receptor {
    virtual ~receptor() = default;
    virtual void linea(const linea_cpu12&, std::string_view /*archivo*/, std::int64_t /*numero*/) {}
    virtual void entra(std::string_view /*ruta*/) {}
    virtual void sale(std::string_view /*ruta*/) {}
    virtual bool bien() const { return true; }
};

// cadena: los archivos desde el nivel k hasta el de arriba y el nuevo,
// unidos por " -> ".
std::string cadena(const std::vector<nivel>& pila, std::size_t k, std::string_view principal,
                   std::string_view nuevo) {
    std::string t;
    for (std::size_t i = k; i < pila.size(); ++i) {
        t += pila[i].ruta.empty() ? std::string(principal) : pila[i].ruta;
        t += " -> ";
    }
    return t + std::string(nuevo);
}

// abre_inclusion: el archivo del INCLUDE de la linea, encima de la pila; si
// no se puede, la falta queda en la linea (guardada en texto, que vive lo
// que la linea).
void abre_inclusion(std::vector<nivel>& pila, salidas_cpu12& s, linea_cpu12& l, std::string& texto,
                    std::string& razon) {
    diagnostico d;
    d.columna = l.campos.operando ? l.campos.operando->columna : 0;
    if (pila.size() > MAX_ANIDADOS) {
        d.tipo = falta::DEMASIADAS_INCLUSIONES;
        d.texto = l.inclusion;
        d.numero = MAX_ANIDADOS;
        l.faltas.push_back(d);
        return;
    }
    const std::string_view desde = pila.back().ruta.empty() ? s.ruta_principal : std::string_view(pila.back().ruta);
    apertura a;
    if (s.inclusiones) a = s.inclusiones->abre(l.inclusion, desde);
    else a.ruta = std::string(l.inclusion);
    if (a.como != apertura::estado::ABIERTO) {
        d.tipo = a.como == apertura::estado::NO_ENCONTRADO ? falta::ARCHIVO_NO_ENCONTRADO : falta::ARCHIVO_NO_LEGIBLE;
        texto = a.ruta;
        razon = a.razon;
        d.texto = texto;
        d.texto2 = razon;
        l.faltas.push_back(d);
        return;
    }
    if (a.identidad.conocida)
        for (std::size_t k = 0; k < pila.size(); ++k)
            if (pila[k].identidad == a.identidad) {
                d.tipo = falta::INCLUSION_CIRCULAR;
                texto = cadena(pila, k, s.ruta_principal, a.ruta);
                d.texto = texto;
                l.faltas.push_back(d);
                return;
            }
    nivel n;
    n.propio = std::move(a.lector);
    n.lector = n.propio.get();
    n.ruta = std::move(a.ruta);
    n.identidad = a.identidad;
    pila.push_back(std::move(n));
}

// guarda: la linea como la vuelven a leer las medidas siguientes: las fijas
// solo suman lo que ocupan.
void guarda(lineas_variables& v, bool variable, const linea_cpu12& l, std::string_view texto, const estado_cpu12& e,
            std::uint32_t archivo) {
    if (!variable) {
        v.fijas += l.tamano;
        return;
    }
    linea_variable x;
    x.fijas_antes = v.fijas;
    x.inicio = v.textos.size();
    x.largo = texto.size();
    x.orden = e.orden;
    x.archivo = archivo;
    x.linea = e.linea;
    v.textos.append(texto);
    v.lineas.push_back(x);
    v.fijas = 0;
}

// pasada: lee la fuente entera (con sus inclusiones) hasta END o su final;
// en la primera, guarda sus lineas variables. false si la fuente principal
// no se pudo rebobinar o leer.
bool pasada(lector_bloques& fuente, estado_cpu12& e, lineas_variables* guardadas, linea_cpu12& l,
            salidas_cpu12& s, receptor& r) {
    const bool primera = guardadas != nullptr;
    if (!fuente.rebobina()) return false;
    empieza_pasada(e, primera);
    std::vector<nivel> pila(1);
    pila[0].lector = &fuente;
    pila[0].identidad = s.identidad_principal;
    std::string texto_falta, razon;
    std::string_view texto;
    while (!e.fin && r.bien()) {
        nivel& n = pila.back();
        if (!n.lector->siguiente(texto)) {
            if (pila.size() == 1) break;
            // Un incluido que deja de poderse leer acaba ahi; su falta va
            // en la linea de su INCLUDE, que es la linea de arriba.
            const bool fallo = n.lector->fallo();
            const std::string ruta = n.ruta;
            pila.pop_back();
            r.sale(ruta);
            if (fallo) {
                linea_cpu12 aviso;
                aviso.direccion = e.con_loc;
                diagnostico d;
                d.tipo = falta::ARCHIVO_NO_LEGIBLE;
                d.texto = ruta;
                aviso.faltas.push_back(d);
                r.linea(aviso, pila.back().ruta, pila.back().linea);
            }
            continue;
        }
        ++n.linea;
        e.archivo = n.ruta;
        e.linea = n.linea;
        const bool variable = analiza_linea_cpu12(e, texto, l);
        if (guardadas) guarda(*guardadas, variable, l, texto, e, n.archivo);
        const bool incluye = l.clase == clase_linea::INCLUSION && l.faltas.empty();
        const std::size_t antes = pila.size();
        if (incluye) abre_inclusion(pila, s, l, texto_falta, razon);
        if (guardadas && pila.size() > antes) {
            pila.back().archivo = static_cast<std::uint32_t>(guardadas->archivos.size());
            guardadas->archivos.push_back(pila.back().ruta);
        }
        // La pila puede haber crecido: n ya no vale.
        r.linea(l, pila[antes - 1].ruta, pila[antes - 1].linea);
        if (pila.size() > antes) r.entra(pila.back().ruta);
    }
    return !fuente.fallo();
}

// repite: una medida que vuelve a leer solo las lineas variables guardadas
// en la primera; las fijas ocupan lo mismo que entonces.
void repite(const lineas_variables& v, estado_cpu12& e, linea_cpu12& l) {
    empieza_pasada(e, false);
    const std::string_view textos = v.textos;
    for (const linea_variable& x : v.lineas) {
        e.con_loc = static_cast<std::int32_t>(static_cast<std::uint32_t>(e.con_loc) + x.fijas_antes);
        e.orden = x.orden - 1;
        e.archivo = v.archivos[x.archivo];
        e.linea = x.linea;
        analiza_linea_cpu12(e, textos.substr(x.inicio, x.largo), l);
    }
}

// asentado: si la medida que acaba de hacerse ya da los tamanos y valores
// finales: en la primera, si ningun nombre se uso antes de tener valor; en
// las demas, si ningun tamano crecio ni ningun simbolo cambio de valor.
bool asentado(const estado_cpu12& e, bool primera) {
    if (primera) return !e.nombre_sin_valor;
    return !e.crecio && !e.cambio_simbolo;
}

// La pasada final: cada linea al listado con sus faltas detras, cada falta a
// los mensajes, y los bytes al objeto mientras no haya faltas.
struct receptor_final final : receptor {
    receptor_final(salidas_cpu12& s, resultado_cpu12& r) : s(s), r(r), escritor(s.objeto) {
        rec.destino = &escritor;
    }
    void linea(const linea_cpu12& l, std::string_view archivo, std::int64_t numero) override {
        if (l.campos.token || l.campos.etiqueta || l.faltas.empty()) escribe_linea_listado_cpu12(l, s.listado, texto);
        for (const diagnostico& d : l.faltas) {
            const std::string m = "ERROR: " + mensaje_de(d) + "\n";
            s.listado.escribe_linea("****\t" + m);
            s.mensajes.escribe_mensaje_con_razon(archivo, numero, m, razon_de(d));
            ++r.errores;
        }
        if (r.errores == 0 && !l.bytes.empty())
            recolecta_bytes(rec, l.direccion, l.bytes.data(), l.bytes.size(), l.clase == clase_linea::INSTRUCCION);
    }
    void entra(std::string_view ruta) override { s.listado.escribe_linea("****\tINCLUDE " + std::string(ruta) + "\n"); }
    void sale(std::string_view ruta) override { s.listado.escribe_linea("****\tFIN DE " + std::string(ruta) + "\n"); }
    bool bien() const override { return s.listado.bien(); }

    salidas_cpu12& s;
    resultado_cpu12& r;
    escritor_s1<sumidero> escritor;
    recoleccion rec;
    std::string texto;
};

}  // namespace

// Las medidas de ajuste que se hacen como mucho.
constexpr int MAX_AJUSTES = 4;

bool ensambladura_cpu12::mide(lector_bloques& fuente, salidas_cpu12& s) {
    // Cada medida crece algun tamano o cambia algun valor hasta asentarse;
    // los tamanos solo crecen (de 1 a 3 bytes), asi que bastan pocas mas que
    // dos por tamano variable. El tope solo corta fuentes cuyos errores
    // cambian de una medida a otra.
    // Asentados, si algun tamano quedo mayor que lo que su valor necesita,
    // una medida de ajuste se lo quita, y se sigue midiendo; unas pocas
    // veces como mucho, por si un ajuste y el crecimiento que provoca se
    // repitieran sin fin.
    receptor nada;
    int ajustes = 0;
    bool ajustar = false;
    for (bool primera = true;; primera = false) {
        ++pasadas_;
        e_.ajusta = ajustar;
        if (primera) {
            if (!pasada(fuente, e_, &variables_, l_, s, nada)) return false;
        } else {
            repite(variables_, e_, l_);
        }
        e_.ajusta = ajustar = false;
        if (asentado(e_, primera)) {
            if (!e_.holgura || ajustes == MAX_AJUSTES) return true;
            ++ajustes;
            ajustar = true;
            continue;
        }
        if (static_cast<std::size_t>(pasadas_) > 2 * e_.tamanos.size() + 16 + 2 * MAX_AJUSTES) return true;
    }
}

resultado_cpu12 ensambladura_cpu12::final(lector_bloques& fuente, salidas_cpu12& s) {
    resultado_cpu12 r;
    r.pasadas = ++pasadas_;
    receptor_final f{s, r};
    std::string texto_s;
    registro_s0(s.modulo, texto_s);
    s.objeto.escribe(texto_s);
    if (!pasada(fuente, e_, nullptr, l_, s, f)) {
        r.fuente_bien = false;
        return r;
    }
    if (!s.listado.bien()) {
        r.listado_bien = false;
        return r;
    }
    escribe_pie(r.errores, s.listado);
    if (r.errores == 0) {
        termina_recoleccion(f.rec);
        registro_s9(f.rec.inicio, texto_s);
        s.objeto.escribe(texto_s);
    }
    r.listado_bien = s.listado.bien();
    return r;
}

resultado_cpu12 ensambla_cpu12(lector_bloques& fuente, salidas_cpu12& s) {
    ensambladura_cpu12 a;
    if (!a.mide(fuente, s)) {
        resultado_cpu12 r;
        r.fuente_bien = false;
        return r;
    }
    return a.final(fuente, s);
}

}  // namespace hc12
