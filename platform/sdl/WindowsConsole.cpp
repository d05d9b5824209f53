// The message box in place of the error output a program without a console lacks.
#include "platform/sdl/WindowsConsole.h"

#include <windows.h>

#include <string>

namespace {

std::wstring Wide(std::string_view text)
{
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    std::wstring wide(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), static_cast<int>(wide.size()));
    return wide;
}

// Started from a shortcut, the program gets no standard handles; a redirection gives it a file
// or a pipe.
bool ErrorOutputReachesNoOne()
{
    const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    return error == nullptr || error == INVALID_HANDLE_VALUE || GetFileType(error) == FILE_TYPE_UNKNOWN;
}

}  // namespace

void ShowWhereNoErrorOutput(std::string_view title, std::string_view text)
{
    if (!ErrorOutputReachesNoOne()) return;
    while (!text.empty() && text.back() == '\n') text.remove_suffix(1);
    MessageBoxW(nullptr, Wide(text).c_str(), Wide(title).c_str(), MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}
