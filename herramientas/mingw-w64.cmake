# Compilacion cruzada para Windows de 64 bits con MinGW-w64 desde Linux
# (paquete g++-mingw-w64-x86-64-posix). La usa make windows:
#   cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=herramientas/mingw-w64.cmake
# Con el MinGW de MSYS2 en Windows el mismo proyecto se compila sin este
# archivo: alli el compilador ya es el de Windows.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_AR x86_64-w64-mingw32-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB x86_64-w64-mingw32-gcc-ranlib-posix CACHE FILEPATH "")

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Un .exe que se copia solo: libstdc++, libgcc y winpthread van dentro y no
# hace falta ninguna DLL de MinGW (solo KERNEL32 y msvcrt, que trae Windows).
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT "-s")

# Las pruebas compiladas para Windows corren bajo Wine.
find_program(HC12_WINE NAMES wine wine64)
if(HC12_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${HC12_WINE})
endif()
