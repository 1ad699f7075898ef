#include "invariantes.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "fuente/lector.h"
#include "instrucciones/tablas.h"
#include "operandos/clasificador.h"
#include "referencia_operandos.h"
#include "pasos/pasadas_cpu12.h"
#include "salida/sumidero.h"
#include "mensajes.h"

namespace invariantes {
namespace {

// Campos de una linea de la fuente tal como los ve cada paso (vacios si
// faltan); son vistas sobre el texto ya leido.
struct campos_fuente {
    std::string_view eti, tok, ope;
};

// Un byte del programa y la direccion (16 bits) en que queda.
struct byte_situado {
    std::uint32_t direccion;
    unsigned valor;
    bool operator==(const byte_situado&) const = default;
};

// parte: el texto cortado en cada separador (n separadores dan n + 1 trozos).
std::vector<std::string_view> parte(std::string_view t, char separador) {
    std::vector<std::string_view> r;
    for (std::size_t i = 0;;) {
        const std::size_t s = t.find(separador, i);
        if (s == std::string_view::npos) {
            r.push_back(t.substr(i));
            return r;
        }
        r.push_back(t.substr(i, s - i));
        i = s + 1;
    }
}

// columnas: las columnas de una linea del listado, separadas por TAB; da
// cuantas son, o 7 si pasan de 6.
std::size_t columnas(std::string_view linea, std::string_view (&p)[6]) {
    std::size_t n = 0;
    for (std::size_t i = 0;; ++n) {
        if (n == 6) return 7;
        const std::size_t s = linea.find('\t', i);
        p[n] = linea.substr(i, s == std::string_view::npos ? s : s - i);
        if (s == std::string_view::npos) return n + 1;
        i = s + 1;
    }
}

// lineas_terminadas: las lineas de un texto en que cada una acaba en "\n";
// ausente si queda algo tras el ultimo "\n".
std::optional<std::vector<std::string_view>> lineas_terminadas(std::string_view t) {
    if (!t.empty() && t.back() != '\n') return std::nullopt;
    std::vector<std::string_view> r = parte(t, '\n');
    r.pop_back();  // el trozo vacio tras el ultimo "\n"
    return r;
}

bool es_hex_mayuscula(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

bool todo_hex(std::string_view t) {
    for (char c : t)
        if (!es_hex_mayuscula(c)) return false;
    return true;
}

unsigned valor_hex(std::string_view dos_cifras) {
    unsigned v = 0;
    for (char c : dos_cifras) v = v * 16 + static_cast<unsigned>(c <= '9' ? c - '0' : c - 'A' + 10);
    return v;
}

std::string en_hex(std::string_view bytes) {
    static constexpr char cifras[] = "0123456789ABCDEF";
    std::string r;
    for (unsigned char b : bytes) {
        r.push_back(cifras[b >> 4]);
        r.push_back(cifras[b & 15]);
    }
    return r;
}

// lineas_de_la_fuente: lo que leen los pasos, calculado aparte del
// ensamblador. Texto DOS: fuera la marca de orden de bytes de UTF-8 con que
// empiece, fuera todo CR, fin en el primer Ctrl-Z, una linea
// por LF y la ultima sin LF si le queda algo. Cada linea se corta en su ";",
// los TAB valen como blancos y las palabras reparten los campos; la lectura
// para tras la linea cuya mnemonica es END. texto recibe la fuente leida, que
// las vistas de los campos necesitan.
std::vector<campos_fuente> lineas_de_la_fuente(std::string_view fuente, std::string& texto) {
    texto.clear();
    if (fuente.starts_with("\xEF\xBB\xBF")) fuente.remove_prefix(3);
    for (char c : fuente) {
        if (c == 26) break;
        if (c != '\r') texto.push_back(c);
    }
    std::vector<std::string_view> crudas = parte(texto, '\n');
    if (crudas.back().empty()) crudas.pop_back();
    std::vector<campos_fuente> r;
    r.reserve(crudas.size());
    for (std::string_view cruda : crudas) {
        const std::string_view limpia = cruda.substr(0, cruda.find(';'));
        std::string_view palabras[3];
        std::size_t n = 0;
        for (std::size_t i = 0; n < 3;) {
            const std::size_t ini = limpia.find_first_not_of(" \t", i);
            if (ini == std::string_view::npos) break;
            const std::size_t fin = std::min(limpia.find_first_of(" \t", ini), limpia.size());
            palabras[n++] = limpia.substr(ini, fin - ini);
            i = fin;
        }
        campos_fuente c;
        if (n == 1) {
            c.tok = palabras[0];
        } else if (n == 2 && hc12::es_token(palabras[1]) != -1) {
            c.eti = palabras[0];
            c.tok = palabras[1];
        } else if (n == 2) {
            c.tok = palabras[0];
            c.ope = palabras[1];
        } else if (n == 3) {
            c = {palabras[0], palabras[1], palabras[2]};
        }
        r.push_back(c);
        if (c.tok == "END") break;
    }
    return r;
}

// registro_valido: si la linea es un registro S bien formado: tipo, cuenta
// que coincide con lo que sigue, cifras en mayusculas y suma de control que
// verifica (el byte bajo de la suma de todos los bytes, la suya incluida, es FF).
bool registro_valido(std::string_view l) {
    if (l.size() < 10 || l[0] != 'S' || (l.size() - 2) % 2 != 0) return false;
    const std::string_view hex = l.substr(2);
    if (!todo_hex(hex) || valor_hex(hex.substr(0, 2)) != hex.size() / 2 - 1) return false;
    unsigned suma = 0;
    for (std::size_t i = 0; i < hex.size(); i += 2) suma += valor_hex(hex.substr(i, 2));
    return (suma & 0xFF) == 0xFF;
}

// mismo_campo: el campo del listado es el de la fuente; uno de mas de 14
// caracteres puede salir cortado, pero no en menos de 14.
bool mismo_campo(std::string_view listado, std::string_view fuente) {
    if (fuente.size() <= 14) return listado == fuente;
    return listado.size() >= 14 && fuente.substr(0, listado.size()) == listado;
}

bool es_indexada_de_dos_bytes(std::string_view tok) {
    for (std::string_view m : {"EMAXD", "EMAXM", "EMIND", "EMINM", "ETBL", "MAXA", "MAXM", "MINA",
                               "MINM", "TBL"})
        if (tok == m) return true;
    return false;
}

std::string describe(std::string_view que, std::size_t linea) {
    return std::string(que) + " (linea " + std::to_string(linea + 1) + ")";
}

bool es_primitiva_de_bucle(std::string_view tok) {
    for (std::string_view m : {"DBEQ", "DBNE", "IBEQ", "IBNE", "TBEQ", "TBNE"})
        if (tok == m) return true;
    return false;
}

// comprueba_formas: una fuente sin errores no tiene formas que el lenguaje no
// sabe codificar: ni primitivas de bucle, ni un operando sin "#" con otra cosa
// que X o Y tras su primera coma, ni una etiqueta de la tabla (las 50 primeras
// distintas) definida en dos lineas. El operando de END no se codifica: END
// acepta cualquiera.
std::string comprueba_formas(const std::vector<campos_fuente>& fuente_leida) {
    std::vector<std::string_view> tabla, vistas;
    for (std::size_t k = 0; k < fuente_leida.size(); ++k) {
        const campos_fuente& f = fuente_leida[k];
        if (es_primitiva_de_bucle(f.tok)) return describe("primitiva de bucle aceptada", k);
        const std::size_t coma = f.ope.find(',');
        if (f.tok != "END" && !f.ope.starts_with('#') && coma != std::string_view::npos) {
            const std::string_view sufijo = f.ope.substr(coma + 1);
            if (sufijo != "X" && sufijo != "x" && sufijo != "Y" && sufijo != "y")
                return describe("indice distinto de X o Y aceptado", k);
        }
        if (f.eti.empty()) continue;
        if (std::find(vistas.begin(), vistas.end(), f.eti) == vistas.end()) {
            vistas.push_back(f.eti);
            if (tabla.size() < 50) tabla.push_back(f.eti);
        } else if (std::find(tabla.begin(), tabla.end(), f.eti) != tabla.end()) {
            return describe("etiqueta repetida aceptada", k);
        }
    }
    return {};
}

// comprueba_clasificador: los dos caminos del clasificador (las formas
// corrientes de una pasada y el general) dan lo mismo con cada etiqueta y
// cada operando de la fuente.
std::string comprueba_clasificador(const std::vector<campos_fuente>& fuente_leida) {
    for (std::size_t k = 0; k < fuente_leida.size(); ++k)
        for (std::string_view t : {fuente_leida[k].eti, fuente_leida[k].ope}) {
            if (t.empty()) continue;
            const hc12::operando_clasificado a = hc12::es_operando(t), b = hc12::referencia::es_operando_general(t);
            if (a.modo != b.modo || a.valor_operando != b.valor_operando)
                return describe("los dos caminos del clasificador no coinciden", k);
        }
    return {};
}

// comprueba_objeto: el archivo objeto de una fuente sin errores frente a los
// bytes y la direccion de inicio que muestra el listado.
std::string comprueba_objeto(std::string_view objeto, const std::vector<byte_situado>& del_listado,
                             std::optional<std::uint32_t> inicio) {
    const auto lineas = lineas_terminadas(objeto);
    if (!lineas) return "el objeto no acaba en fin de linea";
    if (lineas->size() < 3) return "el objeto no tiene S0, algun S1 y S9";
    std::vector<byte_situado> del_objeto;
    for (std::size_t k = 0; k < lineas->size(); ++k) {
        const std::string_view l = (*lineas)[k];
        if (!registro_valido(l)) return describe("registro S mal formado: " + std::string(l), k);
        const std::string_view tipo = l.substr(0, 2);
        const std::string_view datos = l.substr(8, l.size() - 10);
        const std::uint32_t direccion = valor_hex(l.substr(4, 4));
        if (k == 0) {
            if (tipo != "S0" || direccion != 0 || datos != en_hex(MODULO) + "2E7072")
                return "el primer registro no es el S0 del modulo: " + std::string(l);
        } else if (k + 1 == lineas->size()) {
            if (tipo != "S9" || !datos.empty())
                return "el ultimo registro no es un S9: " + std::string(l);
            if (inicio && direccion != *inicio)
                return "el S9 no lleva la direccion de la primera instruccion: " + std::string(l);
        } else {
            if (tipo != "S1") return describe("registro intermedio que no es S1", k);
            if (datos.size() > 32) return describe("S1 de mas de 16 bytes", k);
            for (std::size_t i = 0; i < datos.size(); i += 2)
                del_objeto.push_back({(direccion + static_cast<std::uint32_t>(i / 2)) & 0xFFFF,
                                      valor_hex(datos.substr(i, 2))});
        }
    }
    if (del_objeto != del_listado)
        return "los bytes del objeto o sus direcciones no son los del listado";
    return {};
}

}  // namespace

std::string comprueba(std::string_view fuente, const hc12::resultado_memoria& r) {
    if (r.errores < 0) return "cuenta de errores negativa";
    if (r.objeto.empty() != (r.errores > 0)) return "hay objeto con errores o falta sin ellos";

    // Un mensaje, de los seis, por cada linea con error.
    const auto mensajes = lineas_terminadas(r.mensajes);
    if (!mensajes) return "los mensajes no acaban en fin de linea";
    for (std::string_view m : *mensajes) {
        bool conocido = false;
        for (std::string_view v : textos::DE_LINEA) conocido = conocido || m == v;
        if (!conocido) return "mensaje desconocido: " + std::string(m);
    }

    // Una linea de listado por linea leida, y el pie con la cuenta.
    const std::string pie = std::to_string(r.errores) + " ERRORES ";
    const std::string_view listado = r.listado;
    if (listado.size() < pie.size() || listado.substr(listado.size() - pie.size()) != pie)
        return "el listado no acaba en el pie \"" + pie + "\"";
    const auto lineas = lineas_terminadas(listado.substr(0, listado.size() - pie.size()));
    if (!lineas) return "el pie no empieza una linea";
    std::string texto;
    const std::vector<campos_fuente> fuente_leida = lineas_de_la_fuente(fuente, texto);
    if (lineas->size() != fuente_leida.size())
        return "el listado tiene " + std::to_string(lineas->size()) + " lineas y se leyeron " +
               std::to_string(fuente_leida.size());
    if (std::string f = comprueba_clasificador(fuente_leida); !f.empty()) return f;

    std::int64_t lineas_con_error = 0;
    std::vector<byte_situado> bytes;
    std::optional<std::uint32_t> inicio;
    std::int64_t siguiente = -1;  // direccion tras los bytes de la linea anterior, o -1
    for (std::size_t k = 0; k < lineas->size(); ++k) {
        // Direccion, "\t", codigo, "\t\t" (o solo "\t\t" si hay error) y los
        // tres campos separados por TAB: los campos no contienen TAB.
        std::string_view p[6];
        const std::size_t n = columnas((*lineas)[k], p);
        if (n != 5 && n != 6) return describe("linea de listado sin su forma", k);
        if (p[0].size() != 4 || !todo_hex(p[0])) return describe("direccion mal escrita", k);
        const campos_fuente& f = fuente_leida[k];
        if (!mismo_campo(p[n - 3], f.eti) || !mismo_campo(p[n - 2], f.tok) ||
            !mismo_campo(p[n - 1], f.ope))
            return describe("los campos listados no son los de la fuente", k);
        const std::uint32_t direccion = valor_hex(p[0]);
        if (siguiente >= 0 && f.tok != "ORG" && direccion != siguiente)
            return describe("la direccion no sigue a los bytes de la linea anterior", k);
        siguiente = -1;
        if (n == 5) {
            ++lineas_con_error;
            if (!p[1].empty()) return describe("linea con error y con codigo", k);
            continue;
        }
        // Codigo: codigo de operacion de 2 o 4 cifras y un blanco, si hay, y
        // el operando en 0, 2 o 4 cifras.
        if (!p[2].empty()) return describe("columna de codigo mal cerrada", k);
        std::string_view codigo = p[1];
        const std::size_t blanco = codigo.find(' ');
        if (blanco != std::string_view::npos) {
            if ((blanco != 2 && blanco != 4) || !todo_hex(codigo.substr(0, blanco)))
                return describe("codigo de operacion mal escrito", k);
            if (!inicio) inicio = direccion;
            codigo.remove_prefix(blanco + 1);
        }
        if ((codigo.size() != 0 && codigo.size() != 2 && codigo.size() != 4) || !todo_hex(codigo))
            return describe("operando mal escrito en el codigo", k);
        std::string pares(p[1]);
        std::erase(pares, ' ');
        if (r.errores == 0)
            for (std::size_t i = 0; i < pares.size(); i += 2)
                bytes.push_back({(direccion + static_cast<std::uint32_t>(i / 2)) & 0xFFFF,
                                 valor_hex(std::string_view(pares).substr(i, 2))});
        // Las mnemonicas indexadas de dos bytes de codigo pueden ocupar uno
        // menos de los que muestran: la eleccion es libre.
        if (!pares.empty() && !es_indexada_de_dos_bytes(f.tok))
            siguiente = (direccion + static_cast<std::uint32_t>(pares.size() / 2)) & 0xFFFF;
    }
    // Un mensaje por linea con error; una linea cuenta uno o dos errores
    // (una etiqueta no valida y otro error despues).
    if (static_cast<std::int64_t>(mensajes->size()) != lineas_con_error)
        return "no hay un mensaje por linea con error";
    if (r.errores < lineas_con_error || r.errores > 2 * lineas_con_error)
        return "la cuenta de errores no cuadra con las lineas con error";
    if (r.errores > 0) return {};
    if (std::string e = comprueba_formas(fuente_leida); !e.empty()) return e;
    return comprueba_objeto(r.objeto, bytes, inicio);
}

std::string ensambla_y_comprueba(std::string_view fuente) {
    // La misma fuente, ensamblada antes y despues de otra que deja sus restos
    // si alguno sobreviviera de una ensambladura a la siguiente.
    const hc12::resultado_memoria r = hc12::ensambla_en_memoria(fuente, NOMBRE_OBJETO);
    hc12::ensambla_en_memoria("E LDX #$1234\n LDAA E,X\n DC.W $5678\n", NOMBRE_OBJETO);
    const hc12::resultado_memoria otra = hc12::ensambla_en_memoria(fuente, NOMBRE_OBJETO);
    if (otra.listado != r.listado || otra.mensajes != r.mensajes || otra.objeto != r.objeto ||
        otra.errores != r.errores)
        return "el resultado depende de lo que dejo una ensambladura anterior";
    // Leida en bloques pequenos (lineas partidas entre bloques, CR y Ctrl-Z
    // junto a sus limites), la fuente da lo mismo que en bloques de 64 KiB.
    const std::size_t bloque = 3 + fuente.size() % 29;
    const hc12::resultado_memoria partida = hc12::ensambla_en_memoria(fuente, NOMBRE_OBJETO, bloque);
    if (partida.listado != r.listado || partida.mensajes != r.mensajes || partida.objeto != r.objeto ||
        partida.errores != r.errores)
        return "el resultado depende del tamano de los bloques de lectura";
    return comprueba(fuente, r);
}

// --- --cpu12 ----------------------------------------------------------------

namespace {

bool mismo_resultado(const hc12::resultado_memoria& a, const hc12::resultado_memoria& b) {
    return a.listado == b.listado && a.mensajes == b.mensajes && a.objeto == b.objeto && a.errores == b.errores;
}

std::size_t lineas_de(std::string_view t) { return static_cast<std::size_t>(std::count(t.begin(), t.end(), '\n')) + 1; }

std::string mayusculas(std::string_view t) {
    std::string r(t);
    for (char& c : r)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return r;
}

hc12::resultado_memoria ensambla_cpu12(std::string_view fuente, std::size_t bloque) {
    return hc12::ensambla_en_memoria(fuente, NOMBRE_OBJETO, bloque, hc12::lenguaje::CPU12);
}

// Los dos archivos de la entrada partida, abiertos desde la memoria; cada
// uno con su identidad, para que incluir uno dentro de si mismo sea una
// inclusion circular.
struct abridor_memoria final : hc12::abridor_inclusiones {
    std::string_view principal, incluido;
    std::size_t bloque = hc12::TAMANO_BLOQUE;
    hc12::apertura abre(std::string_view nombre, std::string_view) override {
        hc12::apertura a;
        a.ruta = std::string(nombre);
        const bool es_incluido = nombre == INCLUIDO;
        if (!es_incluido && nombre != PRINCIPAL) {
            a.como = hc12::apertura::estado::NO_ENCONTRADO;
            a.razon = "no existe";
            return a;
        }
        a.como = hc12::apertura::estado::ABIERTO;
        a.lector = std::make_unique<hc12::lector_memoria>(es_incluido ? incluido : principal, bloque);
        a.identidad = {1, es_incluido ? 2u : 1u, true};
        return a;
    }
};

}  // namespace

hc12::resultado_memoria ensambla_partida(std::string_view principal, std::string_view incluido, std::size_t bloque) {
    abridor_memoria abridor;
    abridor.principal = principal;
    abridor.incluido = incluido;
    abridor.bloque = bloque;
    hc12::lector_memoria fuente(principal, bloque);
    hc12::sumidero_cadena listado, mensajes, objeto;
    hc12::ensambladura_cpu12 a{hc12::entorno_inclusiones{&abridor, std::string(PRINCIPAL), {1, 1, true}}};
    const hc12::resultado_final c = hc12::ensambla(
        a, fuente, hc12::destinos<hc12::sumidero_cadena, hc12::sumidero_cadena>{listado, mensajes, objeto, MODULO});
    hc12::resultado_memoria r;
    r.listado = std::move(listado.texto);
    r.mensajes = std::move(mensajes.texto);
    if (c.errores == 0) r.objeto = std::move(objeto.texto);
    r.errores = c.errores;
    return r;
}

hc12::resultado_memoria ensambla_partida(std::string_view entrada, std::size_t bloque) {
    const std::size_t s = entrada.find(SEPARADOR);
    if (s == std::string_view::npos) return ensambla_partida(entrada, {}, bloque);
    return ensambla_partida(entrada.substr(0, s), entrada.substr(s + 1), bloque);
}

namespace {

// es_codigo_cpu12: el campo de codigo de una linea: vacio, el codigo de
// operacion de 2 o 4 cifras, un blanco y los demas bytes, o solo bytes (una
// linea de datos); n recibe cuantos bytes, codigo si hay codigo de operacion.
bool es_codigo_cpu12(std::string_view c, std::string& pares, bool& codigo) {
    pares.clear();
    codigo = false;
    const std::size_t blanco = c.find(' ');
    if (blanco != std::string_view::npos) {
        if ((blanco != 2 && blanco != 4) || !todo_hex(c.substr(0, blanco))) return false;
        codigo = true;
        pares = c.substr(0, blanco);
        c.remove_prefix(blanco + 1);
    }
    if (c.size() % 2 != 0 || !todo_hex(c)) return false;
    pares += c;
    return true;
}

}  // namespace

std::string comprueba_cpu12(const hc12::resultado_memoria& r, std::size_t lineas_fuente) {
    if (r.errores < 0) return "cuenta de faltas negativa";
    if (r.objeto.empty() != (r.errores > 0)) return "hay objeto con faltas o falta sin ellas";
    const std::string pie = std::to_string(r.errores) + " ERRORES ";
    const std::string_view listado = r.listado;
    if (!listado.ends_with(pie)) return "el listado no acaba en el pie \"" + pie + "\"";
    const auto lineas = lineas_terminadas(listado.substr(0, listado.size() - pie.size()));
    if (!lineas) return "el pie no empieza una linea";
    const auto mensajes = lineas_terminadas(r.mensajes);
    if (!mensajes) return "los mensajes no acaban en fin de linea";

    std::vector<std::string_view> faltas, abiertos;
    std::vector<byte_situado> bytes;
    std::optional<std::uint32_t> inicio;
    std::int64_t siguiente = -1;  // direccion tras los bytes de la linea anterior, o -1
    std::size_t listadas = 0;
    for (std::size_t k = 0; k < lineas->size(); ++k) {
        std::string_view l = (*lineas)[k];
        if (l.ends_with('\r')) l.remove_suffix(1);
        if (l.starts_with("****\t")) {
            const std::string_view m = l.substr(5);
            if (m.starts_with("ERROR: ")) faltas.push_back(m);
            else if (m.starts_with("INCLUDE ")) abiertos.push_back(m.substr(8));
            else if (m.starts_with("FIN DE ")) {
                if (abiertos.empty() || abiertos.back() != m.substr(7))
                    return describe("FIN DE sin su INCLUDE", k);
                abiertos.pop_back();
            } else {
                return describe("marca desconocida en el listado", k);
            }
            if (abiertos.size() > hc12::MAX_ANIDADOS) return describe("demasiados archivos abiertos", k);
            continue;
        }
        ++listadas;
        // Direccion, "\t", codigo, "\t\t" (o solo "\t\t" si hay falta) y los
        // tres campos; el operando puede tener TAB dentro de unas comillas.
        std::string_view p[6];
        const std::size_t n = columnas(l, p);
        if (n < 5 || (r.errores == 0 && (n < 6 || !p[2].empty())))
            return describe("linea de listado sin su forma", k);
        if (p[0].size() != 4 || !todo_hex(p[0])) return describe("direccion mal escrita", k);
        std::string pares;
        bool codigo = false;
        if (!es_codigo_cpu12(p[1], pares, codigo)) return describe("codigo mal escrito", k);
        const std::uint32_t direccion = valor_hex(p[0]);
        if (r.errores == 0 && siguiente >= 0 && mayusculas(p[4]) != "ORG" && direccion != siguiente)
            return describe("la direccion no sigue a los bytes de la linea anterior", k);
        siguiente = -1;
        if (pares.empty()) continue;
        if (codigo && !inicio) inicio = direccion;
        for (std::size_t i = 0; i < pares.size(); i += 2)
            bytes.push_back({(direccion + static_cast<std::uint32_t>(i / 2)) & 0xFFFF,
                             valor_hex(std::string_view(pares).substr(i, 2))});
        siguiente = (direccion + static_cast<std::uint32_t>(pares.size() / 2)) & 0xFFFF;
    }
    if (listadas > lineas_fuente) return "el listado tiene mas lineas que la fuente";
    // Una falta por linea "****\tERROR:" y por mensaje, los mismos textos.
    if (static_cast<std::int64_t>(faltas.size()) != r.errores) return "el pie no cuenta las faltas del listado";
    if (mensajes->size() != faltas.size()) return "no hay un mensaje por falta";
    for (std::size_t i = 0; i < faltas.size(); ++i)
        if ((*mensajes)[i] != faltas[i]) return "un mensaje no es el de su falta en el listado";
    if (r.errores > 0) return {};
    return comprueba_objeto(r.objeto, bytes, inicio ? inicio : std::optional<std::uint32_t>(0));
}

std::string ensambla_y_comprueba_cpu12(std::string_view fuente) {
    const hc12::resultado_memoria r = ensambla_cpu12(fuente, hc12::TAMANO_BLOQUE);
    ensambla_cpu12("E LDX #$1234\n LDAA E,X\n DC.W $5678\n F: BRA F\n", hc12::TAMANO_BLOQUE);
    if (!mismo_resultado(ensambla_cpu12(fuente, hc12::TAMANO_BLOQUE), r))
        return "--cpu12: el resultado depende de lo que dejo una ensambladura anterior";
    if (!mismo_resultado(ensambla_cpu12(fuente, 3 + fuente.size() % 29), r))
        return "--cpu12: el resultado depende del tamano de los bloques de lectura";
    if (std::string f = comprueba_cpu12(r, lineas_de(fuente)); !f.empty()) return "--cpu12: " + f;
    return {};
}

std::string ensambla_con_inclusion(std::string_view entrada) {
    const std::size_t s = entrada.find(SEPARADOR);
    const std::string_view principal = entrada.substr(0, s);
    const std::string_view incluido = s == std::string_view::npos ? std::string_view{} : entrada.substr(s + 1);
    const hc12::resultado_memoria r = ensambla_partida(entrada, hc12::TAMANO_BLOQUE);
    if (!mismo_resultado(ensambla_partida(entrada, 3 + entrada.size() % 29), r))
        return "con INCLUDE: el resultado depende de la ensambladura o de los bloques de lectura";
    // Cada archivo puede leerse varias veces (INCLUDE repetidos).
    if (std::string f = comprueba_cpu12(r, (lineas_de(principal) + 1) * (lineas_de(incluido) + 1) * 17);
        !f.empty())
        return "con INCLUDE: " + f;
    return {};
}

std::string comprueba_entrada(std::string_view entrada) {
    if (std::string f = ensambla_y_comprueba(entrada); !f.empty()) return f;
    if (std::string f = ensambla_y_comprueba_cpu12(entrada); !f.empty()) return f;
    return ensambla_con_inclusion(entrada);
}

}  // namespace invariantes
