// El ensamblador: pide el nombre de la fuente, la ensambla en dos pasos,
// escribe el listado y, sin errores, el archivo objeto de registros S.
//
// Estado de salida: 0 si se escribio el archivo objeto; 1 si la fuente tiene
// errores (el listado esta completo y no hay objeto); 2 si un archivo no se
// pudo abrir, crear, leer o escribir.
#include <cstdio>
#include <string>

#include "plataforma/archivo_dos.h"
#include "plataforma/consola.h"
#include "plataforma/senales.h"
#include "principal/ensamblador.h"
#include "principal/nombres.h"
#include "salida/srec.h"

namespace hc12 {
namespace {

enum salida { ENSAMBLADO = 0, CON_ERRORES = 1, FALLO_DE_ARCHIVO = 2 };

// Los mensajes de las lineas con error, a la salida estandar.
struct sumidero_salida final : sumidero {
    void escribe(std::string_view t) override {
        if (!t.empty()) std::fwrite(t.data(), 1, t.size(), stdout);
    }
};

// lee_nombre: una linea de la entrada estandar, sin su fin de linea.
std::string lee_nombre() {
    std::fflush(stdout);
    return quita_fin_de_linea(lee_linea());
}

// termina: espera una tecla y devuelve la consola a sus colores de partida.
int termina(salida s) {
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
    return termina(FALLO_DE_ARCHIVO);
}

int listado_no_creado() {
    cprintf("\nERROR: NO SE PUDO CREAR EL ARCHIVO LST");
    return termina(FALLO_DE_ARCHIVO);
}

// informa_errores: resumen de una fuente con errores; no hay archivo objeto.
// "No se puedo" e "informormes" se escriben asi a proposito: son los textos de
// siempre, letra por letra, y los fija el caso dorado err_seis_errores.
int informa_errores(std::int64_t errores, const std::string& listado) {
    std::printf("%lld errores\n", static_cast<long long>(errores));
    std::printf("No se puedo ensamblar el archivo\n");
    std::printf("Para informormes consultar el archivo %s", listado.c_str());
    return termina(CON_ERRORES);
}

// informa_exito: los mensajes de exito y la escritura del archivo objeto.
int informa_exito(objeto_temporal& objeto, descriptor fd_fuente) {
    textcolor(2);
    gotoxy(35, 10);
    cprintf("%d errores\n", 0);
    textcolor(143);
    gotoxy(31, 14);
    cprintf("ARCHIVO ENSAMBLADO \n");
    if (!confirma(objeto, fd_fuente)) {
        cprintf("Error al crear el archivo objeto\n");
        return termina(FALLO_DE_ARCHIVO);
    }
    return termina(ENSAMBLADO);
}

// pasa_segundo: el paso 2 con el listado ya creado, y el desenlace.
int pasa_segundo(lector_archivo& fuente, ensamblado& e, const std::string& nombre_lst,
                 escritor_dos& listado) {
    objeto_temporal objeto;
    const std::string nombre_obj = *nombre_derivado(nombre_lst, "s19");
    crea_temporal(nombre_obj, fuente.fd, objeto);  // su fallo se informa al final
    const std::string modulo = nombre_modulo(nombre_obj);
    sumidero_salida mensajes;
    salidas_paso2 s{listado, mensajes, objeto.w, modulo};
    bool listado_bien = ejecuta_paso2(fuente, e, s);
    listado_bien = listado.cierra() && listado_bien;
    if (fuente.fallo()) {
        // La fuente dejo de poderse leer: el listado queda sin pie, a medias
        // a la vista, y no hay objeto.
        descarta(objeto);
        return fuente_no_encontrada();
    }
    if (!listado_bien || e.con_errores != 0) descarta(objeto);
    if (!listado_bien) return listado_no_creado();
    if (e.con_errores != 0) return informa_errores(e.con_errores, nombre_lst);
    return informa_exito(objeto, fuente.fd);
}

// ejecuta: la ejecucion entera, del dialogo al desenlace.
int ejecuta() {
    textbackground(0);
    textcolor(14);
    ensamblado e;
    clrscr();
    gotoxy(20, 8);
    std::fputs("NOMBRE DEL ARCHIVO (*.ASM): ", stdout);
    const std::string nombre = lee_nombre();
    lector_archivo fuente;
    if (!abre_fuente(nombre, fuente)) return fuente_no_encontrada();
    ejecuta_paso1(fuente, e);
    if (fuente.fallo() || !fuente.rebobina()) return fuente_no_encontrada();
    const std::optional<std::string> nombre_lst = nombre_derivado(nombre, "lst");
    escritor_dos listado;
    if (!nombre_lst || !crea_archivo(*nombre_lst, fuente.fd, listado)) return listado_no_creado();
    return pasa_segundo(fuente, e, *nombre_lst, listado);
}

}  // namespace
}  // namespace hc12

int main() {
    hc12::instala_senales();
    hc12::inicia_consola();
    return hc12::ejecuta();
}
