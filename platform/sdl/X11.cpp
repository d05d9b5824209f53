// The SDL backend's X11 side.
//
// X errors: SDL sends its wake-up message (a client message, on a second connection of its
// own) to the newest window whenever an event arrives during a wait. When that window is
// destroyed right after, the server may answer with BadWindow, and Xlib reads the answer only
// when SDL closes that connection at shutdown, after it has put back the error handler it found
// at start-up. Installed before SDL starts, our filter is the handler it puts back.
#include "platform/sdl/X11.h"

#include <SDL.h>

#ifdef SDL_VIDEO_DRIVER_X11
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace {

XErrorHandler fatalHandler = nullptr;   // Xlib's default handler: prints the error and exits

int FilterXErrors(Display* display, XErrorEvent* error)
{
    if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
    return fatalHandler(display, error);
}

}  // namespace

void PrepareForX11()
{
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (fatalHandler != nullptr) return;  // once: SDL keeps it from one start to the next
    // SDL makes Xlib thread-safe when it starts; this comes before it, so first.
    XInitThreads();
    fatalHandler = XSetErrorHandler(FilterXErrors);
}

// A channel value (0-255) in a true- or direct-colour visual's pixel, where its mask says.
unsigned long Channel(int value, unsigned long mask)
{
    int shift = 0;
    while (shift < 32 && ((mask >> shift) & 1) == 0) ++shift;
    const unsigned long most = mask >> shift;
    return (static_cast<unsigned long>(value) * most + 127) / 255 << shift;
}

bool FillX11Window(SDL_Window* window, int red, int green, int blue)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    Display* display = info.info.x11.display;
    const ::Window xwindow = info.info.x11.window;
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, xwindow, &attributes) == 0 || attributes.visual == nullptr) return false;
    const Visual& visual = *attributes.visual;
    // SDL gives direct-colour windows a colour map that is a straight ramp, like true colour.
    if (visual.c_class != TrueColor && visual.c_class != DirectColor) return false;
    XSetWindowBackground(display, xwindow, Channel(red, visual.red_mask) | Channel(green, visual.green_mask) |
                                               Channel(blue, visual.blue_mask));
    XClearWindow(display, xwindow);
    XFlush(display);
    return true;
}
#else
void PrepareForX11() {}
bool FillX11Window(SDL_Window*, int, int, int) { return false; }
#endif
