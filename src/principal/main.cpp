// El ensamblador: pide el nombre de la fuente, la ensambla en dos pasos,
// escribe el listado y, sin errores, el archivo objeto de registros S. Con
// argumentos ensambla los archivos que nombran, sin dialogo (ordenes.h).
//
// Estado de salida: 0 si se escribio el archivo objeto; 1 si la fuente tiene
// errores (el listado esta completo y no hay objeto); 2 si un archivo no se
// pudo abrir, crear, leer o escribir.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "plataforma/consola.h"
#include "plataforma/senales.h"
#include "principal/ensambla_archivo.h"
#include "principal/nombres.h"
#include "principal/ordenes.h"

namespace hc12 {
namespace {

// Los mensajes de las lineas con error, a la salida estandar.
struct sumidero_salida final : sumidero {
    void escribe(std::string_view t) override {
        if (!t.empty()) std::fwrite(t.data(), 1, t.size(), stdout);
    }
};

// Con --cpu12 cada mensaje lleva delante su linea ("LINEA 12: ").
struct sumidero_salida_con_linea final : sumidero {
    void escribe(std::string_view t) override {
        if (!t.empty()) std::fwrite(t.data(), 1, t.size(), stdout);
    }
    void escribe_mensaje(std::int64_t linea, std::string_view mensaje) override {
        escribe("LINEA " + std::to_string(linea) + ": " + std::string(mensaje));
    }
    void escribe_mensaje_en(std::string_view archivo, std::int64_t linea, std::string_view mensaje) override {
        if (archivo.empty()) return escribe_mensaje(linea, mensaje);
        escribe(std::string(archivo) + ", LINEA " + std::to_string(linea) + ": " + std::string(mensaje));
    }
};

// lee_nombre: una linea de la entrada estandar, sin su fin de linea.
std::string lee_nombre() {
    std::fflush(stdout);
    return quita_fin_de_linea(lee_linea());
}

// termina: espera una tecla y devuelve la consola a sus colores de partida.
int termina(estado_salida s) {
    getch();
    textcolor(15);
    textbackground(0);
    normvideo();
    return s;
}

int fuente_no_encontrada() {
    textcolor(130);
    gotoxy(23, 12);
    cprintf("\nERROR: ARCHIVO NO ENCONTRADO\n");
    return termina(SALIDA_FALLO_DE_ARCHIVO);
}

int listado_no_creado() {
    cprintf("\nERROR: NO SE PUDO CREAR EL ARCHIVO LST");
    return termina(SALIDA_FALLO_DE_ARCHIVO);
}

// informa_errores: resumen de una fuente con errores; no hay archivo objeto.
// "No se puedo" e "informormes" se escriben asi a proposito: son los textos de
// siempre, letra por letra, y los fija el caso dorado err_seis_errores.
// Con --cpu12 los textos van bien escritos, "1 error" incluido.
int informa_errores(std::int64_t errores, const std::string& listado, lenguaje idioma) {
    const bool uno = idioma == lenguaje::CPU12 && errores == 1;
    std::printf(uno ? "%lld error\n" : "%lld errores\n", static_cast<long long>(errores));
    if (idioma == lenguaje::CPU12) {
        std::printf("No se pudo ensamblar el archivo\n");
        std::printf("Para informes consultar el archivo %s", listado.c_str());
    } else {
        std::printf("No se puedo ensamblar el archivo\n");
        std::printf("Para informormes consultar el archivo %s", listado.c_str());
    }
    return termina(SALIDA_CON_ERRORES);
}

// informa_exito: los mensajes de exito y, si fallo, el del archivo objeto.
int informa_exito(bool objeto_escrito) {
    textcolor(2);
    gotoxy(35, 10);
    cprintf("%d errores\n", 0);
    textcolor(143);
    gotoxy(31, 14);
    cprintf("ARCHIVO ENSAMBLADO \n");
    if (!objeto_escrito) {
        cprintf("Error al crear el archivo objeto\n");
        return termina(SALIDA_FALLO_DE_ARCHIVO);
    }
    return termina(SALIDA_ENSAMBLADO);
}

// dialogo: la ejecucion sin argumentos, del pedido del nombre al desenlace.
int dialogo(const opciones_ensamblado& opciones) {
    const lenguaje idioma = opciones.idioma;
    textbackground(0);
    textcolor(14);
    clrscr();
    gotoxy(20, 8);
    std::fputs("NOMBRE DEL ARCHIVO (*.ASM): ", stdout);
    const std::string nombre = lee_nombre();
    sumidero_salida mensajes_de_siempre;
    sumidero_salida_con_linea mensajes_con_linea;
    sumidero& mensajes = idioma == lenguaje::CPU12 ? static_cast<sumidero&>(mensajes_con_linea)
                                                   : static_cast<sumidero&>(mensajes_de_siempre);
    const desenlace d = ensambla_archivo(nombre, mensajes, opciones);
    switch (d.final) {
        case final_archivo::FUENTE_NO_ENCONTRADA: return fuente_no_encontrada();
        case final_archivo::LISTADO_NO_CREADO: return listado_no_creado();
        case final_archivo::CON_ERRORES: return informa_errores(d.errores, d.listado, idioma);
        case final_archivo::ENSAMBLADO: return informa_exito(true);
        case final_archivo::OBJETO_NO_CREADO: break;
    }
    return informa_exito(false);
}

}  // namespace
}  // namespace hc12

// Sin argumentos, el dialogo de siempre; con ellos, la linea de ordenes.
int main(int argc, char** argv) {
    hc12::instala_senales();
    hc12::flujos_binarios();
    const std::vector<std::string> args = hc12::argumentos(argc, argv);
    const std::optional<hc12::opciones_ensamblado> opciones = hc12::pide_dialogo(args);
    if (!opciones) return hc12::ejecuta_ordenes(args);
    hc12::inicia_consola();
    return hc12::dialogo(*opciones);
}
