#include "principal/ensambla_archivo.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "fuente/lector_archivo.h"
#include "principal/ensamblador.h"
#include "principal/nombres.h"
#include "plataforma/archivo_sistema.h"
#include "pasos/pasadas_cpu12.h"
#include "pasos/por_omision.h"
#include "salida/archivo_dos.h"
#include "salida/srec.h"

namespace hc12 {
namespace {

// Razones propias, para los fallos en que el sistema no dice nada.
constexpr const char* ES_LA_FUENTE = "es el archivo fuente";
constexpr const char* NOMBRE_CORTO = "el nombre tiene menos de tres caracteres";
constexpr const char* ES_UN_INCLUIDO = "es un archivo incluido";

// falla: el final de un fallo, con la razon del sistema si la dio.
void falla(desenlace& d, final_archivo f, int causa) {
    d.final = f;
    if (causa != 0) d.razon = texto_del_error(causa);
}

// falla_destino: el fallo de un listado u objeto; si su nombre designa la
// fuente, esa es la razon (el programa no escribe sobre ella).
void falla_destino(desenlace& d, final_archivo f, int causa, descriptor fuente,
                   const std::string& nombre) {
    falla(d, f, causa);
    if (causa == 0 && mismo_archivo(fuente, nombre)) d.razon = ES_LA_FUENTE;
}

// Abre los archivos de los INCLUDE: primero junto al archivo que incluye,
// luego en cada carpeta de -I; un nombre absoluto, tal cual.
struct abridor_archivos final : abridor_inclusiones {
    explicit abridor_archivos(const std::vector<std::string>& c) : carpetas(c) {}
    apertura abre(std::string_view nombre, std::string_view desde) override {
        std::vector<std::string> rutas;
        if (es_absoluta(nombre)) {
            rutas.emplace_back(nombre);
        } else {
            rutas.push_back(carpeta_de(desde) + std::string(nombre));
            for (const std::string& c : carpetas) rutas.push_back(une_carpeta(c, nombre));
        }
        apertura a;
        a.ruta = rutas.front();
        int primera_causa = 0;
        for (std::size_t i = 0; i < rutas.size(); ++i) {
            auto l = std::make_unique<lector_archivo>();
            if (abre_fuente(rutas[i], *l)) {
                a.como = apertura::estado::ABIERTO;
                a.ruta = rutas[i];
                identidad_archivo id;
                if (identidad_de(l->fd, id)) {
                    a.identidad = {id.dispositivo, id.nodo, true};
                    if (std::find(leidos.begin(), leidos.end(), id) == leidos.end()) leidos.push_back(id);
                }
                a.lector = std::move(l);
                return a;
            }
            if (i == 0) primera_causa = l->causa;
            if (l->causa != 0 && !es_no_encontrado(l->causa)) {
                // Esta, pero no se puede leer: no se busca mas alla.
                a.como = apertura::estado::NO_LEGIBLE;
                a.ruta = rutas[i];
                a.razon = texto_del_error(l->causa);
                return a;
            }
        }
        a.como = apertura::estado::NO_ENCONTRADO;
        if (primera_causa != 0) a.razon = texto_del_error(primera_causa);
        return a;
    }
    // designa_uno_leido: si el nombre es el de un archivo que se incluyo
    // (por cualquier camino): el programa no escribe sobre el.
    bool designa_uno_leido(const std::string& nombre) const {
        if (leidos.empty()) return false;
        identidad_archivo id;
        return identidad_del_nombre(nombre, id) && std::find(leidos.begin(), leidos.end(), id) != leidos.end();
    }
    const std::vector<std::string>& carpetas;
    std::vector<identidad_archivo> leidos;  // los incluidos abiertos, sin repetir
};

// Lo que da la ultima pasada de un lenguaje, la que escribe el listado y el
// objeto.
struct fin_de_pasada {
    bool listado_bien = true;
    bool fuente_bien = true;
    std::int64_t errores = 0;
};

// ultima_pasada_y_objeto: con el listado ya creado, la ultima pasada del
// lenguaje (pasada, sobre el objeto temporal) y el desenlace: el objeto
// sustituye al de su nombre solo si no hubo errores ni fallos, y nunca si ese
// nombre designa un archivo incluido.
template <class Pasada>
void ultima_pasada_y_objeto(lector_archivo& fuente, escritor_dos& listado, desenlace& d,
                            const abridor_archivos& abridor, Pasada pasada) {
    objeto_temporal objeto;
    crea_temporal(d.objeto, fuente.fd, objeto);  // su fallo se informa al final
    const fin_de_pasada r = pasada(objeto.w);
    const bool listado_bien = listado.cierra() && r.listado_bien;
    d.errores = r.errores;
    if (!r.fuente_bien || fuente.fallo()) {
        // La fuente dejo de poderse leer: el listado queda sin pie, a medias
        // a la vista, y no hay objeto.
        descarta(objeto);
        return falla(d, final_archivo::FUENTE_NO_ENCONTRADA, fuente.causa);
    }
    if (!listado_bien || r.errores != 0) descarta(objeto);
    if (!listado_bien) return falla(d, final_archivo::LISTADO_NO_CREADO, listado.causa());
    if (r.errores != 0) {
        d.final = final_archivo::CON_ERRORES;
        return;
    }
    if (abridor.designa_uno_leido(d.objeto)) {
        descarta(objeto);
        d.final = final_archivo::OBJETO_NO_CREADO;
        d.razon = ES_UN_INCLUIDO;
        return;
    }
    if (!confirma(objeto, fuente.fd))
        return falla_destino(d, final_archivo::OBJETO_NO_CREADO, objeto.w.causa(), fuente.fd, d.objeto);
    d.final = final_archivo::ENSAMBLADO;
}

// ensambla_abierta: la ensambladura de la fuente ya abierta, en cualquiera de
// los dos lenguajes: mide, crea el listado (nunca sobre la fuente ni sobre
// un archivo incluido, que la pasada final lee otra vez), hace la pasada
// final sobre el objeto temporal y da el desenlace.
template <ensambladura Ensambladura>
desenlace ensambla_abierta(const std::string& nombre, lector_archivo& fuente, const abridor_archivos& abridor,
                           sumidero& mensajes, Ensambladura& a) {
    desenlace d;
    if (!a.mide(fuente) || fuente.fallo() || !fuente.rebobina()) {
        falla(d, final_archivo::FUENTE_NO_ENCONTRADA, fuente.causa);
        return d;
    }
    const std::optional<std::string> nombre_lst = nombre_derivado(nombre, "lst");
    if (!nombre_lst) {
        d.final = final_archivo::LISTADO_NO_CREADO;
        d.razon = NOMBRE_CORTO;
        return d;
    }
    d.listado = *nombre_lst;
    d.objeto = *nombre_derivado(d.listado, "s19");
    if (abridor.designa_uno_leido(d.listado)) {
        d.final = final_archivo::LISTADO_NO_CREADO;
        d.razon = ES_UN_INCLUIDO;
        return d;
    }
    escritor_dos listado;
    if (!crea_archivo(d.listado, fuente.fd, listado)) {
        falla_destino(d, final_archivo::LISTADO_NO_CREADO, listado.causa(), fuente.fd, d.listado);
        return d;
    }
    ultima_pasada_y_objeto(fuente, listado, d, abridor, [&](escritor_dos& objeto) {
        const std::string modulo = nombre_modulo(d.objeto);
        const resultado_final r = a.final(fuente, destinos<escritor_dos, escritor_dos>{listado, mensajes, objeto, modulo});
        return fin_de_pasada{r.listado_bien, r.fuente_bien, r.errores};
    });
    return d;
}

// entorno_de: donde buscan sus INCLUDE la fuente abierta y los que incluya.
entorno_inclusiones entorno_de(const std::string& nombre, const lector_archivo& fuente, abridor_archivos& abridor) {
    entorno_inclusiones en{&abridor, nombre, {}};
    if (identidad_archivo id; identidad_de(fuente.fd, id)) en.identidad_principal = {id.dispositivo, id.nodo, true};
    return en;
}

}  // namespace

desenlace ensambla_archivo(const std::string& nombre, sumidero& mensajes, const opciones_ensamblado& o) {
    lector_archivo fuente;
    if (!abre_fuente(nombre, fuente)) {
        desenlace d;
        falla(d, final_archivo::FUENTE_NO_ENCONTRADA, fuente.causa);
        return d;
    }
    abridor_archivos abridor{o.carpetas};
    if (o.idioma == lenguaje::CPU12) {
        ensambladura_cpu12 a{entorno_de(nombre, fuente, abridor)};
        return ensambla_abierta(nombre, fuente, abridor, mensajes, a);
    }
    ensambladura_por_omision a;
    return ensambla_abierta(nombre, fuente, abridor, mensajes, a);
}

namespace {

// Guarda el numero de cada linea con una falta de la fuente principal.
struct lineas_de_mensajes final : sumidero {
    void escribe(std::string_view) override {}
    void escribe_mensaje(std::int64_t linea, std::string_view) override {
        if (lineas.empty() || lineas.back() != linea) lineas.push_back(linea);
    }
    void escribe_mensaje_en(std::string_view archivo, std::int64_t linea, std::string_view m) override {
        if (archivo.empty()) escribe_mensaje(linea, m);
    }
    std::vector<std::int64_t> lineas;
};

}  // namespace

std::vector<std::int64_t> lineas_con_faltas_cpu12(const std::string& nombre) {
    lector_archivo fuente;
    if (!abre_fuente(nombre, fuente)) return {};
    sumidero_cadena nada;
    lineas_de_mensajes mensajes;
    // Sus INCLUDE se abren como con --cpu12 (sin -I, que solo vale con el):
    // un INCLUDE de un archivo que esta es una linea que --cpu12 acepta.
    const std::vector<std::string> sin_carpetas;
    abridor_archivos abridor{sin_carpetas};
    ensambladura_cpu12 a{entorno_de(nombre, fuente, abridor)};
    ensambla(a, fuente, destinos<sumidero, sumidero>{nada, mensajes, nada, {}});
    return mensajes.lineas;
}

}  // namespace hc12
