// Conversiones de texto para la API de Windows, que toma y da UTF-16: dentro
// del programa todo texto es UTF-8. Solo lo incluyen los archivos de Windows
// de esta carpeta.
#pragma once

#include <string>
#include <string_view>

#include <windows.h>

namespace hc12 {

// utf16_de: el texto de esa pagina de codigos (UTF-8 por omision) en UTF-16;
// false si no es un texto valido de esa pagina.
inline bool utf16_de(std::string_view texto, std::wstring& r, UINT pagina = CP_UTF8) {
    r.clear();
    if (texto.empty()) return true;
    const DWORD estricto = pagina == CP_UTF8 ? MB_ERR_INVALID_CHARS : 0;
    const int n = MultiByteToWideChar(pagina, estricto, texto.data(), static_cast<int>(texto.size()),
                                      nullptr, 0);
    if (n <= 0) return false;
    r.resize(static_cast<std::size_t>(n));
    return MultiByteToWideChar(pagina, estricto, texto.data(), static_cast<int>(texto.size()),
                               r.data(), n) == n;
}

// utf8_de: el texto UTF-16 en UTF-8 (una mitad de par suelta da U+FFFD).
inline std::string utf8_de(std::wstring_view texto) {
    if (texto.empty()) return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, texto.data(), static_cast<int>(texto.size()),
                                      nullptr, 0, nullptr, nullptr);
    if (n <= 0) return {};
    std::string r(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, texto.data(), static_cast<int>(texto.size()), r.data(), n,
                        nullptr, nullptr);
    return r;
}

}  // namespace hc12
