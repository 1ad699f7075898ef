#include "pasos/pasadas_cpu12.h"

#include <string>
#include <vector>

#include "pasos/cpu12.h"
#include "salida/archivo_dos.h"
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
// las medidas; listar, informar y recoger en la final (receptor_final). La
// pasada lo recibe con su tipo concreto: sus llamadas en cada linea son
// directas.
struct receptor {
    void linea(const linea_cpu12&, const campos_cpu12&, std::string_view /*archivo*/, std::int64_t /*numero*/) {}
    void entra(std::string_view /*ruta*/) {}
    void sale(std::string_view /*ruta*/) {}
    bool bien() const { return true; }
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
void abre_inclusion(std::vector<nivel>& pila, const entorno_inclusiones& s, const campos_cpu12& c, linea_cpu12& l,
                    std::string& texto, std::string& razon) {
    const std::string_view nombre = nombre_inclusion(c);
    diagnostico d;
    d.columna = c.operando->columna;
    if (pila.size() > MAX_ANIDADOS) {
        d.tipo = falta::DEMASIADAS_INCLUSIONES;
        d.texto = nombre;
        d.numero = MAX_ANIDADOS;
        l.faltas.push_back(d);
        return;
    }
    const std::string_view desde = pila.back().ruta.empty() ? std::string_view(s.ruta_principal)
                                                            : std::string_view(pila.back().ruta);
    apertura a;
    if (s.abridor) a = s.abridor->abre(nombre, desde);
    else a.ruta = std::string(nombre);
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
void guarda(lineas_variables& v, bool variable, const linea_cpu12& l, linea_legible texto, const estado_cpu12& e,
            std::uint32_t archivo) {
    if (!variable) {
        v.fijas += l.tamano;
        return;
    }
    linea_variable x;
    x.fijas_antes = v.fijas;
    x.inicio = v.textos.anade(texto);
    x.largo = texto.size();
    x.orden = e.orden;
    x.archivo = archivo;
    x.linea = e.linea;
    v.lineas.push_back(x);
    v.fijas = 0;
}

// pasada: lee la fuente entera (con sus inclusiones) hasta END o su final;
// en la primera, guarda sus lineas variables. false si la fuente principal
// no se pudo rebobinar o leer.
template <class Receptor>
bool pasada(lector_bloques& fuente, estado_cpu12& e, lineas_variables* guardadas, campos_cpu12& c,
            linea_cpu12& l, const entorno_inclusiones& s, Receptor& r) {
    const bool primera = guardadas != nullptr;
    if (!fuente.rebobina()) return false;
    empieza_pasada(e, primera);
    std::vector<nivel> pila(1);
    pila[0].lector = &fuente;
    pila[0].identidad = s.identidad_principal;
    std::string texto_falta, razon;
    linea_legible texto;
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
                r.linea(aviso, campos_cpu12{}, pila.back().ruta, pila.back().linea);
            }
            continue;
        }
        ++n.linea;
        e.archivo = n.ruta;
        e.linea = n.linea;
        const bool variable = analiza_linea_cpu12(e, texto, c, l);
        if (guardadas) guarda(*guardadas, variable, l, texto, e, n.archivo);
        const bool incluye = l.clase == clase_linea::INCLUSION && l.faltas.empty();
        const std::size_t antes = pila.size();
        if (incluye) abre_inclusion(pila, s, c, l, texto_falta, razon);
        if (guardadas && pila.size() > antes) {
            pila.back().archivo = static_cast<std::uint32_t>(guardadas->archivos.size());
            guardadas->archivos.push_back(pila.back().ruta);
        }
        // La pila puede haber crecido: n ya no vale.
        r.linea(l, c, pila[antes - 1].ruta, pila[antes - 1].linea);
        if (pila.size() > antes) r.entra(pila.back().ruta);
    }
    return !fuente.fallo();
}

// repite: una medida que vuelve a leer solo las lineas variables guardadas
// en la primera; las fijas ocupan lo mismo que entonces.
void repite(const lineas_variables& v, estado_cpu12& e, campos_cpu12& c, linea_cpu12& l) {
    empieza_pasada(e, false);
    for (const linea_variable& x : v.lineas) {
        e.con_loc = static_cast<std::int32_t>(static_cast<std::uint32_t>(e.con_loc) + x.fijas_antes);
        e.orden = x.orden - 1;
        e.archivo = v.archivos[x.archivo];
        e.linea = x.linea;
        analiza_linea_cpu12(e, v.textos.linea(x.inicio, x.largo), c, l);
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
template <class Listado, class Objeto>
struct receptor_final {
    receptor_final(Listado& listado, sumidero& mensajes, Objeto& objeto, resultado_final& r)
        : listado(listado), mensajes(mensajes), r(r), escritor(objeto) {
        rec.destino = &escritor;
    }
    void linea(const linea_cpu12& l, const campos_cpu12& c, std::string_view archivo, std::int64_t numero) {
        // Casi todas las lineas no tienen faltas: eso se mira primero.
        if (l.faltas.empty() || c.token || c.etiqueta) escribe_linea_listado_cpu12(l, c, listado, texto);
        if (!l.faltas.empty()) [[unlikely]] informa(l, archivo, numero);
        if (r.errores == 0 && !l.bytes.empty())
            recolecta_bytes(rec, l.direccion, l.bytes, l.clase == clase_linea::INSTRUCCION);
    }
    // informa: cada falta de la linea, tras ella en el listado y en los
    // mensajes. Aparte, fuera de linea: con sus textos, que solo se hacen con
    // faltas, no carga el camino de las demas lineas.
    [[gnu::noinline]] void informa(const linea_cpu12& l, std::string_view archivo, std::int64_t numero) {
        for (const diagnostico& d : l.faltas) {
            const std::string m = "ERROR: " + mensaje_de(d) + "\n";
            listado.escribe_linea("****\t" + m);
            mensajes.escribe_mensaje_con_razon(archivo, numero, m, razon_de(d));
            ++r.errores;
        }
    }
    void entra(std::string_view ruta) { listado.escribe_linea("****\tINCLUDE " + std::string(ruta) + "\n"); }
    void sale(std::string_view ruta) { listado.escribe_linea("****\tFIN DE " + std::string(ruta) + "\n"); }
    bool bien() const { return listado.bien(); }

    Listado& listado;
    sumidero& mensajes;
    resultado_final& r;
    escritor_s1<Objeto> escritor;
    recoleccion rec;
    std::string texto;
};

}  // namespace

// Las medidas de ajuste que se hacen como mucho.
constexpr int MAX_AJUSTES = 4;

bool ensambladura_cpu12::mide(lector_bloques& fuente) {
    // Cada medida crece algun tamano o cambia algun valor hasta asentarse;
    // los tamanos solo crecen (de 1 a 3 bytes), asi que bastan pocas mas que
    // dos por tamano variable. El tope solo corta fuentes cuyos errores
    // cambian de una medida a otra.
    // Asentados, si algun tamano quedo mayor que lo que su valor necesita,
    // una medida de ajuste se lo quita, y se sigue midiendo; unas pocas
    // veces como mucho, por si un ajuste y el crecimiento que provoca se
    // repitieran sin fin.
    receptor nada;
    e_.codifica = false;
    int ajustes = 0;
    bool ajustar = false;
    for (bool primera = true;; primera = false) {
        ++pasadas_;
        e_.ajusta = ajustar;
        if (primera) {
            if (!pasada(fuente, e_, &variables_, c_, l_, entorno_, nada)) return false;
        } else {
            repite(variables_, e_, c_, l_);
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

template <class Listado, class Objeto>
resultado_final ensambladura_cpu12::final_en(lector_bloques& fuente, Listado& listado, sumidero& mensajes,
                                             Objeto& objeto, std::string_view modulo) {
    resultado_final r;
    r.pasadas = ++pasadas_;
    receptor_final<Listado, Objeto> f{listado, mensajes, objeto, r};
    e_.codifica = true;
    std::string texto_s;
    registro_s0(modulo, texto_s);
    objeto.escribe(texto_s);
    if (!pasada(fuente, e_, nullptr, c_, l_, entorno_, f)) {
        r.fuente_bien = false;
        return r;
    }
    if (!listado.bien()) {
        r.listado_bien = false;
        return r;
    }
    escribe_pie(r.errores, listado);
    if (r.errores == 0) {
        termina_recoleccion(f.rec);
        registro_s9(f.rec.inicio, texto_s);
        objeto.escribe(texto_s);
    }
    r.listado_bien = listado.bien();
    return r;
}

template resultado_final ensambladura_cpu12::final_en(lector_bloques&, escritor_dos&, sumidero&, escritor_dos&,
                                                      std::string_view);
template resultado_final ensambladura_cpu12::final_en(lector_bloques&, sumidero&, sumidero&, sumidero&,
                                                      std::string_view);

}  // namespace hc12
