// Prints what a window shows in words: the text of each of its visible controls, one a line as
// "<class>: <text>" (a message box's "Static: <its message>" and "Button: OK"), in UTF-8. Waits up
// to twenty seconds for a visible window of exactly that title; status 1 if none came.
// Usage: window-texts <title>
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

struct Search {
    const wchar_t* title;
    HWND found = nullptr;
};

std::string Utf8(const std::wstring& text)
{
    std::string bytes(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr)), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr);
    bytes.pop_back();   // the terminating zero
    return bytes;
}

std::wstring TextOf(HWND window)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

BOOL CALLBACK Match(HWND window, LPARAM parameter)
{
    auto& search = *reinterpret_cast<Search*>(parameter);
    if (IsWindowVisible(window) && TextOf(window) == search.title) {
        search.found = window;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK Print(HWND control, LPARAM)
{
    if (!IsWindowVisible(control)) return TRUE;
    wchar_t className[64] = L"";
    GetClassNameW(control, className, 64);
    std::printf("%s: %s\n", Utf8(className).c_str(), Utf8(TextOf(control)).c_str());
    return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t* argv[])
{
    if (argc != 2) {
        std::fputs("usage: window-texts <title>\n", stderr);
        return 125;
    }
    Search search{argv[1]};
    for (int tries = 0; tries < 100 && search.found == nullptr; ++tries) {
        EnumWindows(Match, reinterpret_cast<LPARAM>(&search));
        if (search.found == nullptr) Sleep(200);
    }
    if (search.found == nullptr) {
        std::fprintf(stderr, "window-texts: no window \"%s\"\n", Utf8(argv[1]).c_str());
        return 1;
    }
    EnumChildWindows(search.found, Print, 0);
    return 0;
}
