# Las dos ordenes del LEEME:
#   make run    compila y arranca el ensamblador en ejemplos/ (teclee DEMO.ASM)
#   make test   compila y corre todas las pruebas, y otra vez con ASan y UBSan
# Ademas: make bench (mediciones) y make fuzz (fuzzer con tiempo acotado).

BUILD      := build
BUILD_SAN  := build-san
JOBS       := $(shell nproc 2>/dev/null || echo 2)
SAN_ENV    := ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1 \
              UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1

.PHONY: run test bench fuzz clean

run:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS) --target ensamblador
	cd ejemplos && ../$(BUILD)/ensamblador

test:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHC12_PRUEBAS_OBLIGATORIAS=ON
	cmake --build $(BUILD) -j $(JOBS)
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	cmake -S . -B $(BUILD_SAN) -DCMAKE_BUILD_TYPE=Debug -DHC12_SANEAR=ON -DHC12_PRUEBAS_OBLIGATORIAS=ON
	cmake --build $(BUILD_SAN) -j $(JOBS)
	$(SAN_ENV) ctest --test-dir $(BUILD_SAN) --output-on-failure -j $(JOBS)

bench:
	bash bench/ejecuta.sh

fuzz:
	bash fuzz/ejecuta.sh

clean:
	rm -rf $(BUILD) $(BUILD_SAN) build-bench build-fuzz
