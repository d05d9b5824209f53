// The backdrop as the owner of the program's other windows on Windows.
#include "platform/sdl/WindowsStacking.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <windows.h>

namespace {

HWND HandleOf(SDL_Window* window)
{
    if (window == nullptr) return nullptr;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WINDOWS) return nullptr;
    return info.info.win.window;
}

}  // namespace

void KeepAboveBackdrop(SDL_Window* window, SDL_Window* backdrop, bool inTaskbar)
{
    const HWND hwnd = HandleOf(window);
    if (hwnd == nullptr) return;
    // For a top-level window this slot is its owner, despite the name.
    SetWindowLongPtrW(hwnd, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(HandleOf(backdrop)));
    if (inTaskbar) SetWindowLongPtrW(hwnd, GWL_EXSTYLE, GetWindowLongPtrW(hwnd, GWL_EXSTYLE) | WS_EX_APPWINDOW);
}

void LeaveBackdrop(SDL_Window* window)
{
    if (const HWND hwnd = HandleOf(window)) SetWindowLongPtrW(hwnd, GWLP_HWNDPARENT, 0);
}
