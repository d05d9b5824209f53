// Screen changes on Windows, from the window's own messages: Windows sends both to the window
// procedure directly, so SDL's message hook never sees them.
#include "platform/sdl/WindowsScreen.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <windows.h>
#include <commctrl.h>

#include <array>

namespace {

// Wine sends no WM_DISPLAYCHANGE when the X screen takes another resolution, though the metrics
// follow it. A look at them this often, cheap and rare enough to leave an idle processor idle,
// tells the program's windows as Windows would have.
constexpr UINT kLookEveryMs = 2000;

// The primary monitor's size and the rectangle of all monitors, as Windows measures them now.
using Screens = std::array<int, 6>;
Screens MeasuredScreens()
{
    return {GetSystemMetrics(SM_CXSCREEN),        GetSystemMetrics(SM_CYSCREEN),
            GetSystemMetrics(SM_XVIRTUALSCREEN),  GetSystemMetrics(SM_YVIRTUALSCREEN),
            GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}
Screens lastTold;   // as when the windows last heard of a change

struct DisplayChange {
    WPARAM bitsPerPixel;
    LPARAM size;
};

BOOL CALLBACK TellOfDisplayChange(HWND window, LPARAM change)
{
    const auto& c = *reinterpret_cast<const DisplayChange*>(change);
    SendMessageW(window, WM_DISPLAYCHANGE, c.bitsPerPixel, c.size);
    return TRUE;
}

void CALLBACK LookAtScreens(HWND, UINT, UINT_PTR, DWORD)
{
    const Screens now = MeasuredScreens();
    if (now == lastTold) return;
    const HDC screen = GetDC(nullptr);
    const DisplayChange change{WPARAM(GetDeviceCaps(screen, BITSPIXEL)), MAKELPARAM(now[0], now[1])};
    ReleaseDC(nullptr, screen);
    // To each of the program's windows, as Windows sends it to every top-level window.
    EnumThreadWindows(GetCurrentThreadId(), TellOfDisplayChange, reinterpret_cast<LPARAM>(&change));
}

LRESULT CALLBACK Listen(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR eventType)
{
    if (message == WM_DISPLAYCHANGE || message == WM_DPICHANGED) {
        if (message == WM_DISPLAYCHANGE) lastTold = MeasuredScreens();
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
    // One look for all the windows, on the thread that runs them: SDL's loop dispatches it.
    static const bool looking = [] {
        lastTold = MeasuredScreens();
        return SetTimer(nullptr, 0, kLookEveryMs, LookAtScreens) != 0;
    }();
    (void)looking;
}
