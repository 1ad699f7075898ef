# Las dos ordenes del LEEME:
#   make run    compila y arranca el ensamblador en ejemplos/ (teclee DEMO.ASM)
#   make test   instala lo que falte, compila y corre todas las pruebas, y otra
#               vez con ASan y UBSan, y prueba la instalacion y los paquetes
# Como cualquier herramienta: make (solo compila, en build/), make install y
# make uninstall (PREFIX, /usr/local por omision, y DESTDIR), make paquete
# (el .deb) y make paquete-windows (el .zip con ensamblador.exe); make
# prueba-paquete, solo como root, instala el .deb con dpkg y lo quita.
# Ademas: make bench (mediciones), make fuzz (fuzzer con tiempo acotado),
# make windows (build-win/ensamblador.exe, compilado desde Linux con
# MinGW-w64) y make test-windows (las pruebas de ese .exe bajo Wine).
#
# Cada orden tiene su carpeta de compilacion y da todas sus opciones en cada
# configuracion, asi que ninguna depende de lo que otra hizo antes (tampoco
# de una configuracion fallida). Lo que cada una necesita lo comprueba e
# instala herramientas/prepara.sh, el mismo guion que usa .ci/run.

.DEFAULT_GOAL := all

BUILD         := build
BUILD_PRUEBAS := build-pruebas
BUILD_SAN     := build-san
JOBS          := $(shell nproc 2>/dev/null || echo 2)
PREPARA       := bash herramientas/prepara.sh
CORRE_PRUEBAS := bash herramientas/corre_pruebas.sh
SAN_ENV       := ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1 \
                 UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1
# make run compila solo el programa: ni pruebas ni saneadores ni -Werror.
OPC_RUN       := -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHC12_PRUEBAS=OFF -DHC12_SANEAR=OFF \
                 -DHC12_ESTRICTO=OFF -DHC12_MEDICIONES=OFF -DHC12_FUZZER=OFF
# make test: todas las pruebas obligatorias y los avisos como errores.
OPC_PRUEBAS   := -DHC12_PRUEBAS=ON -DHC12_PRUEBAS_OBLIGATORIAS=ON -DHC12_ESTRICTO=ON \
                 -DHC12_MEDICIONES=OFF -DHC12_FUZZER=OFF

# make windows: el .exe que se copia a un PC con Windows, estatico y sin -Werror.
BUILD_WIN     := build-win
OPC_WIN       := "-DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/herramientas/mingw-w64.cmake" \
                 -DCMAKE_BUILD_TYPE=Release -DHC12_PRUEBAS=OFF -DHC12_SANEAR=OFF \
                 -DHC12_ESTRICTO=OFF -DHC12_MEDICIONES=OFF -DHC12_FUZZER=OFF

# make test-windows: las pruebas de unidad compiladas para Windows, y los
# conductores de Linux sobre el .exe de make windows; todas corren con Wine.
BUILD_WIN_PRUEBAS   := build-win-pruebas
BUILD_WIN_CONDUCTOR := build-win-conductor
OPC_WIN_PRUEBAS     := "-DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/herramientas/mingw-w64.cmake" \
                       -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHC12_SANEAR=OFF $(OPC_PRUEBAS) \
                       -DHC12_PROGRAMA_WINDOWS=
OPC_WIN_CONDUCTOR   := -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHC12_SANEAR=OFF $(OPC_PRUEBAS) \
                       "-DHC12_PROGRAMA_WINDOWS=$(CURDIR)/$(BUILD_WIN)/ensamblador.exe"

# make install y make uninstall: lo que instalan las reglas de instalacion
# de CMake (el programa y su pagina de manual), en $(DESTDIR)$(PREFIX).
PREFIX        ?= /usr/local
DESTDIR       ?=
VERSION       := $(shell sed -n 's/^project.* VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)

# make paquete: el .deb, compilado como el .exe de Windows (Release, estatico).
BUILD_PAQUETE := build-paquete
OPC_PAQUETE   := -DCMAKE_BUILD_TYPE=Release -DHC12_PRUEBAS=OFF -DHC12_SANEAR=OFF \
                 -DHC12_ESTRICTO=OFF -DHC12_MEDICIONES=OFF -DHC12_FUZZER=OFF \
                 -DHC12_PAQUETE_DEBIAN=ON
ZIP_WINDOWS   := $(BUILD_WIN)/ensamblador-$(VERSION)-windows.zip

.PHONY: all run test bench fuzz windows test-windows clean install uninstall \
        paquete paquete-windows prueba-paquete

all:
	$(PREPARA) programa
	cmake -S . -B $(BUILD) $(OPC_RUN)
	cmake --build $(BUILD) -j $(JOBS)
	@echo "Listo: $(BUILD)/ensamblador (make install lo instala en $(PREFIX))"

# Sin compilacion previa, compila antes; con ella (make && sudo make install)
# no vuelve a configurar, para no dejar archivos de root en build/.
install uninstall:
	@test -f $(BUILD)/CMakeCache.txt || $(MAKE) --no-print-directory all
	cmake --build $(BUILD) -j $(JOBS)
	DESTDIR="$(DESTDIR)" bash herramientas/instala.sh $@ $(BUILD) "$(PREFIX)"

run:
	$(PREPARA) programa
	cmake -S . -B $(BUILD) $(OPC_RUN)
	cmake --build $(BUILD) -j $(JOBS) --target ensamblador
	cd ejemplos && ../$(BUILD)/ensamblador

test:
	$(PREPARA) programa pruebas paquete windows paquete-windows
	cmake -S . -B $(BUILD_PRUEBAS) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHC12_SANEAR=OFF $(OPC_PRUEBAS)
	cmake --build $(BUILD_PRUEBAS) -j $(JOBS)
	$(CORRE_PRUEBAS) $(BUILD_PRUEBAS)
	cmake -S . -B $(BUILD_SAN) -DCMAKE_BUILD_TYPE=Debug -DHC12_SANEAR=ON $(OPC_PRUEBAS)
	cmake --build $(BUILD_SAN) -j $(JOBS)
	$(SAN_ENV) $(CORRE_PRUEBAS) $(BUILD_SAN)
	$(MAKE) --no-print-directory paquete paquete-windows
	bash tests/instalacion/prueba_instalacion.sh $(BUILD_PAQUETE) $(ZIP_WINDOWS)

bench:
	$(PREPARA) programa bench
	bash bench/ejecuta.sh

fuzz:
	$(PREPARA) programa fuzz
	bash fuzz/ejecuta.sh

windows:
	$(PREPARA) windows
	cmake -S . -B $(BUILD_WIN) $(OPC_WIN)
	cmake --build $(BUILD_WIN) -j $(JOBS) --target ensamblador
	@echo "Listo: $(BUILD_WIN)/ensamblador.exe"

paquete:
	$(PREPARA) programa paquete
	cmake -S . -B $(BUILD_PAQUETE) $(OPC_PAQUETE)
	cmake --build $(BUILD_PAQUETE) -j $(JOBS)
	rm -f $(BUILD_PAQUETE)/*.deb
	cd $(BUILD_PAQUETE) && cpack -G DEB
	@echo "Listo: $$(ls $(BUILD_PAQUETE)/*.deb)"

paquete-windows: windows
	$(PREPARA) paquete-windows
	bash herramientas/paquete_windows.sh $(BUILD_WIN)/ensamblador.exe $(ZIP_WINDOWS)
	@echo "Listo: $(ZIP_WINDOWS)"

# Instala el .deb con dpkg, lo prueba desde /usr/bin y lo quita: toca el
# sistema, asi que solo como root (la integracion continua lo corre).
prueba-paquete: paquete
	bash tests/instalacion/prueba_paquete.sh $(BUILD_PAQUETE)

test-windows: windows paquete-windows
	$(PREPARA) programa pruebas windows pruebas-windows
	cmake -S . -B $(BUILD_WIN_PRUEBAS) $(OPC_WIN_PRUEBAS)
	cmake --build $(BUILD_WIN_PRUEBAS) -j $(JOBS)
	cmake -S . -B $(BUILD_WIN_CONDUCTOR) $(OPC_WIN_CONDUCTOR)
	cmake --build $(BUILD_WIN_CONDUCTOR) -j $(JOBS)
	bash herramientas/pruebas_windows.sh $(BUILD_WIN_PRUEBAS) $(BUILD_WIN_CONDUCTOR) $(ZIP_WINDOWS)

clean:
	rm -rf $(BUILD) $(BUILD_PRUEBAS) $(BUILD_SAN) $(BUILD_WIN) $(BUILD_WIN_PRUEBAS) \
	       $(BUILD_WIN_CONDUCTOR) $(BUILD_PAQUETE) build-bench build-fuzz
