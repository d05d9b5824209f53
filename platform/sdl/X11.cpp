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
#else
void PrepareForX11() {}
#endif
