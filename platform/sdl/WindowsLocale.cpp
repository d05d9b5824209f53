// The Windows user's number format and languages, read from Windows (the C run-time's locale ignores them).
#include "platform/sdl/WindowsLocale.h"

#include <windows.h>

#include <cwchar>

std::string WindowsDecimalSeparator()
{
    wchar_t separator[8] = {};
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8) <= 1) return ".";
    char utf8[32] = {};
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, separator, -1, utf8, sizeof utf8, nullptr, nullptr);
    return bytes > 1 ? std::string(utf8) : ".";
}

std::vector<std::string> WindowsUserLanguages()
{
    // A list of names, each ending in a zero, the list in another.
    ULONG count = 0, characters = 0;
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &characters) || characters == 0) return {};
    std::vector<wchar_t> names(characters);
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &characters)) return {};
    std::vector<std::string> languages;
    for (const wchar_t* name = names.data(); name < names.data() + names.size() && *name != L'\0'; name += wcslen(name) + 1) {
        char utf8[LOCALE_NAME_MAX_LENGTH * 4] = {};
        if (WideCharToMultiByte(CP_UTF8, 0, name, -1, utf8, sizeof utf8, nullptr, nullptr) > 1) languages.emplace_back(utf8);
    }
    return languages;
}
