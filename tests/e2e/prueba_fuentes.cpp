// Casos de semantica escritos como fuentes: cada archivo de fuentes/<tema>/
// (ok_*.asm sin errores, err_*.asm con errores) lleva en el comentario de
// cada linea lo que esa linea debe dar:
//   ; = 86 10          los bytes que ensambla (pares hexadecimales, blancos
//                      opcionales); una linea sin "=" no ensambla ninguno
//   ; @1000 = 86 10    ademas la direccion con que se lista ("; @1000" sola
//                      comprueba solo la direccion)
//   ; error: TEXTO     el mensaje de la linea, sin "ERROR: " (varios en el
//                      mismo comentario: "; error: A ; error: B")
// Las marcas abren un trozo del comentario (lo que sigue a cualquier ";");
// los demas trozos son texto libre. Una primera linea "; opciones: ..." da
// las palabras que se pasan al programa antes del nombre del archivo.
// El programa se corre por la linea de ordenes en una carpeta con una copia
// de la fuente y se comprueban el estado, cada linea de la salida de
// errores, cada linea del listado (bytes y direccion), la cuenta del pie y
// los bytes del objeto (que srec_info tambien ha de aceptar). Los archivos se descubren al correr: uno nuevo no
// pide recompilar.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ejecuta.h"

namespace fs = std::filesystem;

namespace {

// Lo que una linea de la fuente espera.
struct expectativa_linea {
    int numero = 0;                      // desde 1
    std::string texto;                   // la linea tal cual, sin su fin
    std::optional<std::string> bytes;    // en hexadecimal, mayusculas, sin blancos
    std::optional<std::string> direccion;  // 4 cifras, mayusculas
    std::vector<std::string> errores;    // textos sin "ERROR: "
};

struct caso_fuente {
    std::vector<std::string> opciones;
    std::vector<expectativa_linea> lineas;
    std::vector<std::string> mal_escritas;  // marcas que no se entienden
    int errores_esperados = 0;
};

std::string recorta(const std::string& s) {
    const auto es_blanco = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    std::size_t a = 0, b = s.size();
    while (a < b && es_blanco(s[a])) ++a;
    while (b > a && es_blanco(s[b - 1])) --b;
    return s.substr(a, b - a);
}

std::string mayusculas(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

bool es_hex(const std::string& s) {
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

// hex_sin_blancos: los pares de cifras de "86 10" o "18 0B 01 0800" juntos,
// o nada si el texto no son pares de cifras hexadecimales.
std::optional<std::string> hex_sin_blancos(const std::string& s) {
    std::string r;
    for (char c : s)
        if (c != ' ' && c != '\t') r.push_back(c);
    if (r.empty() || r.size() % 2 != 0 || !es_hex(r)) return std::nullopt;
    return mayusculas(r);
}

// partes_por: el texto cortado en cada separador.
std::vector<std::string> partes_por(const std::string& s, char separador) {
    std::vector<std::string> r;
    std::size_t i = 0;
    for (;;) {
        const std::size_t fin = s.find(separador, i);
        r.push_back(s.substr(i, fin == std::string::npos ? std::string::npos : fin - i));
        if (fin == std::string::npos) return r;
        i = fin + 1;
    }
}

// lineas_de: las lineas del texto sin su LF ni su CR; un fin de linea al
// final no abre otra.
std::vector<std::string> lineas_de(const std::string& texto) {
    std::vector<std::string> r = partes_por(texto, '\n');
    if (!r.empty() && r.back().empty()) r.pop_back();
    for (std::string& l : r)
        if (!l.empty() && l.back() == '\r') l.pop_back();
    return r;
}

// lee_marcas: las marcas de un trozo de comentario, en la expectativa de la linea.
void lee_marcas(const std::string& trozo, expectativa_linea& e, caso_fuente& c) {
    const std::string t = recorta(trozo);
    const auto mal = [&](const std::string& por_que) {
        c.mal_escritas.push_back("linea " + std::to_string(e.numero) + ": " + por_que + ": \"" + t +
                                 "\"");
    };
    if (t.starts_with("error:")) {
        const std::string m = recorta(t.substr(6));
        if (m.empty()) return mal("error sin texto");
        e.errores.push_back(m);
        ++c.errores_esperados;
        return;
    }
    std::string resto = t;
    if (t.starts_with("@")) {
        const std::string d = t.substr(1, 4);
        if (d.size() != 4 || !es_hex(d)) return mal("la direccion no son 4 cifras hexadecimales");
        if (e.direccion) return mal("dos direcciones");
        e.direccion = mayusculas(d);
        resto = recorta(t.substr(5));
        if (resto.empty()) return;
        if (!resto.starts_with("=")) return mal("tras la direccion solo cabe \"= bytes\"");
    }
    if (resto.starts_with("=")) {
        const std::optional<std::string> b = hex_sin_blancos(resto.substr(1));
        if (!b) return mal("los bytes no son pares de cifras hexadecimales");
        if (e.bytes) return mal("dos listas de bytes");
        e.bytes = b;
    }
}

caso_fuente lee_caso(const std::string& fuente) {
    caso_fuente c;
    const std::vector<std::string> lineas = lineas_de(fuente);
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        expectativa_linea e;
        e.numero = static_cast<int>(i) + 1;
        e.texto = lineas[i];
        const std::vector<std::string> trozos = partes_por(lineas[i], ';');
        for (std::size_t k = 1; k < trozos.size(); ++k) lee_marcas(trozos[k], e, c);
        c.lineas.push_back(e);
    }
    if (!lineas.empty()) {
        const std::string primera = recorta(lineas[0]);
        const std::string marca = "; opciones:";
        if (primera.starts_with(marca)) {
            std::istringstream palabras(primera.substr(marca.size()));
            for (std::string w; palabras >> w;) c.opciones.push_back(w);
        }
    }
    return c;
}

// Una linea del listado: su direccion y los bytes de su campo de codigo (el
// codigo de operacion y, tras su blanco, los del operando; o los de un DC).
struct linea_listado {
    std::string texto;
    std::string direccion;
    std::string bytes;
};

std::string fuente_de(const expectativa_linea& e) {
    return "linea " + std::to_string(e.numero) + " de la fuente: \"" + e.texto + "\"";
}

std::string o_ninguno(const std::string& bytes) { return bytes.empty() ? "(ninguno)" : bytes; }

// separa_pares: "8610" como "86 10", para leer los bytes en los mensajes.
std::string separa_pares(const std::string& hex) {
    std::string r;
    for (std::size_t i = 0; i < hex.size(); i += 2) r += (i ? " " : "") + hex.substr(i, 2);
    return o_ninguno(r);
}

// lee_objeto: direccion -> byte de los registros S1 del objeto; los errores
// de lectura, en problemas.
std::map<unsigned, std::string> lee_objeto(const std::string& objeto,
                                           std::vector<std::string>& problemas) {
    std::map<unsigned, std::string> r;
    for (const std::string& l : lineas_de(objeto)) {
        if (!l.starts_with("S1")) continue;
        const std::string cuerpo = l.substr(2);
        if (cuerpo.size() < 8 || cuerpo.size() % 2 != 0 || !es_hex(cuerpo)) {
            problemas.push_back("registro S1 mal formado: " + l);
            continue;
        }
        const unsigned cuenta = static_cast<unsigned>(std::stoul(cuerpo.substr(0, 2), nullptr, 16));
        if (cuerpo.size() != 2 + 2 * cuenta || cuenta < 3) {
            problemas.push_back("registro S1 con una cuenta que no es su largo: " + l);
            continue;
        }
        const unsigned dir = static_cast<unsigned>(std::stoul(cuerpo.substr(2, 4), nullptr, 16));
        for (unsigned k = 0; k + 3 < cuenta; ++k) {
            const unsigned d = (dir + k) & 0xFFFFu;
            if (r.count(d)) problemas.push_back("el objeto da dos veces el byte de " + std::to_string(d));
            r[d] = mayusculas(cuerpo.substr(6 + 2 * k, 2));
        }
    }
    return r;
}

std::string hex4(unsigned d) {
    char t[8];
    std::snprintf(t, sizeof t, "%04X", d & 0xFFFFu);
    return t;
}

// lista_fuentes: las rutas de fuentes/ (relativas, con "/") de los casos, en orden.
std::vector<std::string> lista_fuentes() {
    std::vector<std::string> r;
    const fs::path raiz(FUENTES);
    if (!fs::exists(raiz)) return r;
    for (const auto& e : fs::recursive_directory_iterator(raiz)) {
        const std::string n = e.path().filename().string();
        if (e.is_regular_file() && e.path().extension() == ".asm" &&
            (n.starts_with("ok_") || n.starts_with("err_")))
            r.push_back(fs::relative(e.path(), raiz).generic_string());
    }
    std::sort(r.begin(), r.end());
    return r;
}

class CasoFuente : public testing::TestWithParam<std::string> {};

TEST_P(CasoFuente, CadaLineaComoSuComentario) {
    const fs::path ruta = fs::path(FUENTES) / GetParam();
    const std::string nombre = ruta.filename().string();
    const std::string raiz = ruta.stem().string();
    const bool debe_ensamblar = nombre.starts_with("ok_");
    const caso_fuente c = lee_caso(prueba::lee_archivo(ruta));
    for (const std::string& m : c.mal_escritas) ADD_FAILURE() << "marca mal escrita, " << m;
    if (debe_ensamblar) {
        EXPECT_EQ(c.errores_esperados, 0) << "un caso ok_ no puede esperar errores";
    } else {
        EXPECT_GT(c.errores_esperados, 0) << "un caso err_ tiene que esperar algun error";
    }

    prueba::carpeta_temporal dir;
    prueba::escribe_archivo(dir.ruta / nombre, prueba::lee_archivo(ruta));
    std::vector<std::string> argumentos = c.opciones;
    argumentos.push_back(nombre);
    const prueba::ejecucion e = prueba::ejecuta_programa(
        {.carpeta = dir.ruta, .argumentos = argumentos, .captura_error = true});
    EXPECT_EQ(e.estado, debe_ensamblar ? 0 : 1)
        << "estado de salida; salida de errores:\n" << e.error.substr(0, 2000);

    // Salida de errores: una linea ARCHIVO:N: ERROR: TEXTO por error esperado,
    // en orden; la de resumen "ARCHIVO: ..." y el aviso tras ella se ignoran.
    std::vector<std::string> esperados, hallados;
    for (const expectativa_linea& l : c.lineas)
        for (const std::string& m : l.errores)
            esperados.push_back(nombre + ":" + std::to_string(l.numero) + ": ERROR: " + m);
    hallados = lineas_de(e.error);
    // El aviso de que --cpu12 aceptaria alguna linea lo fijan las pruebas de
    // la linea de ordenes.
    if (!hallados.empty() && hallados.back() == "(con --cpu12 se acepta el lenguaje completo del CPU12)")
        hallados.pop_back();
    if (!hallados.empty() && hallados.back().starts_with(nombre + ": ")) hallados.pop_back();
    if (hallados != esperados) {
        std::ostringstream m;
        m << "la salida de errores no es la esperada\n";
        const std::size_t n = std::max(esperados.size(), hallados.size());
        for (std::size_t i = 0; i < n; ++i) {
            const std::string a = i < esperados.size() ? esperados[i] : "(nada)";
            const std::string b = i < hallados.size() ? hallados[i] : "(nada)";
            if (a == b) continue;
            m << "  mensaje " << i + 1 << ":\n    esperado: " << a << "\n    obtenido: " << b << "\n";
            // La linea de la fuente de uno y otro, para leerla aqui mismo.
            int anterior = 0;
            for (const std::string& s : {a, b}) {
                const std::size_t p = s.find(':', nombre.size() + 1);
                if (!s.starts_with(nombre + ":") || p == std::string::npos) continue;
                const int num = std::atoi(s.substr(nombre.size() + 1, p - nombre.size() - 1).c_str());
                if (num >= 1 && num <= static_cast<int>(c.lineas.size()) && num != anterior)
                    m << "    " << fuente_de(c.lineas[static_cast<std::size_t>(num - 1)]) << "\n";
                anterior = num;
            }
        }
        ADD_FAILURE() << m.str();
    }

    // Listado: una linea por linea de la fuente hasta END (sin las marcas
    // "****"), y al final el pie "N ERRORES ".
    const fs::path lst = dir.ruta / (raiz + ".lst");
    ASSERT_TRUE(fs::exists(lst)) << "no hay listado " << lst.filename();
    const std::string listado = prueba::lee_archivo(lst);
    std::vector<std::string> partes = partes_por(listado, '\n');
    const std::string pie = partes.back();
    partes.pop_back();
    EXPECT_EQ(pie, std::to_string(c.errores_esperados) + " ERRORES ") << "pie del listado";
    std::vector<linea_listado> listadas;
    for (std::string& l : partes) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        if (l.starts_with("****")) continue;
        const std::vector<std::string> campos = partes_por(l, '\t');
        linea_listado ll{l, campos[0], ""};
        if (campos.size() >= 2)
            for (char ch : campos[1])
                if (ch != ' ') ll.bytes.push_back(ch);
        listadas.push_back(ll);
    }
    if (listadas.size() > c.lineas.size())
        ADD_FAILURE() << "el listado tiene " << listadas.size() << " lineas y la fuente "
                      << c.lineas.size() << "; la primera de mas: \""
                      << listadas[c.lineas.size()].texto << "\"";
    std::map<unsigned, std::string> bytes_esperados;  // direccion -> byte
    std::map<unsigned, int> linea_del_byte;
    for (std::size_t i = 0; i < c.lineas.size(); ++i) {
        const expectativa_linea& x = c.lineas[i];
        const std::string bytes = x.bytes.value_or("");
        if (i >= listadas.size()) {
            // Tras END nada se lee ni se lista: nada que esperar.
            EXPECT_TRUE(!x.bytes && !x.direccion)
                << fuente_de(x) << "\n  espera bytes o una direccion pero no esta en el listado";
            continue;
        }
        const linea_listado& l = listadas[i];
        EXPECT_EQ(l.bytes, bytes) << fuente_de(x) << "\n  esperado: " << separa_pares(bytes)
                                  << "\n  obtenido: " << separa_pares(l.bytes)
                                  << "\n  en el listado: \"" << l.texto << "\"";
        if (x.direccion) {
            EXPECT_EQ(l.direccion, *x.direccion)
                << fuente_de(x) << "\n  direccion esperada: " << *x.direccion
                << "\n  obtenida: " << l.direccion << "\n  en el listado: \"" << l.texto << "\"";
        }
        if (bytes.empty() || l.direccion.size() != 4 || !es_hex(l.direccion)) continue;
        const unsigned d = static_cast<unsigned>(std::stoul(l.direccion, nullptr, 16));
        for (std::size_t k = 0; k < bytes.size(); k += 2) {
            const unsigned a = (d + static_cast<unsigned>(k / 2)) & 0xFFFFu;
            bytes_esperados[a] = bytes.substr(k, 2);
            linea_del_byte[a] = x.numero;
        }
    }

    // Objeto: los bytes esperados en las direcciones listadas, ni uno mas.
    const fs::path s19 = dir.ruta / (raiz + ".s19");
    if (!debe_ensamblar) {
        EXPECT_FALSE(fs::exists(s19)) << "un caso con errores no deja objeto";
        return;
    }
    ASSERT_TRUE(fs::exists(s19)) << "no hay objeto " << s19.filename();
    const prueba::informe_srec lector = prueba::srec_info(s19);
    EXPECT_TRUE(lector.acepta) << "srec_info rechaza el objeto: " << lector.texto;
    std::vector<std::string> problemas;
    const std::map<unsigned, std::string> objeto = lee_objeto(prueba::lee_archivo(s19), problemas);
    for (const std::string& p : problemas) ADD_FAILURE() << p;
    int diferencias = 0;
    for (const auto& [a, b] : bytes_esperados) {
        const auto it = objeto.find(a);
        const std::string hallado = it == objeto.end() ? "(ninguno)" : it->second;
        if (hallado != b && ++diferencias <= 10)
            ADD_FAILURE() << "objeto, direccion " << hex4(a) << ": esperado " << b << ", obtenido "
                          << hallado << "\n  "
                          << fuente_de(c.lineas[static_cast<std::size_t>(linea_del_byte[a] - 1)]);
    }
    for (const auto& [a, b] : objeto)
        if (!bytes_esperados.count(a) && ++diferencias <= 10)
            ADD_FAILURE() << "objeto: byte de mas " << b << " en " << hex4(a)
                          << ", que ninguna linea ensambla";
}

std::string nombre_de_prueba(const testing::TestParamInfo<std::string>& i) {
    std::string n = i.param;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
}

INSTANTIATE_TEST_SUITE_P(Fuentes, CasoFuente, testing::ValuesIn(lista_fuentes()), nombre_de_prueba);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(CasoFuente);

}  // namespace
