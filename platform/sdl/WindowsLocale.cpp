// The Windows user's number format, read from Windows (the C run-time's locale ignores it).
#include "platform/sdl/WindowsLocale.h"

#include <windows.h>

std::string WindowsDecimalSeparator()
{
    wchar_t separator[8] = {};
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8) <= 1) return ".";
    char utf8[32] = {};
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, separator, -1, utf8, sizeof utf8, nullptr, nullptr);
    return bytes > 1 ? std::string(utf8) : ".";
}
