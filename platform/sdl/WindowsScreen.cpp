// Screen changes on Windows, from the window's own messages: Windows sends both to the window
// procedure directly, so SDL's message hook never sees them.
#include "platform/sdl/WindowsScreen.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <windows.h>
#include <commctrl.h>

namespace {

LRESULT CALLBACK Listen(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR eventType)
{
    if (message == WM_DISPLAYCHANGE || message == WM_DPICHANGED) {
        SDL_Event e{};
        e.type = Uint32(eventType);
        SDL_PushEvent(&e);
    } else if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(hwnd, Listen, id);
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

}  // namespace

void ReportScreenChanges(SDL_Window* window, std::uint32_t eventType)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WINDOWS) return;
    SetWindowSubclass(info.info.win.window, Listen, 1, eventType);
}
