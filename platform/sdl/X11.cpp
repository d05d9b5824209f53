// The SDL backend's X11 side.
//
// X errors: SDL sends its wake-up message (a client message, on a second connection of its
// own) to the newest window whenever an event arrives during a wait. When that window is
// destroyed right after, the server may answer with BadWindow, and Xlib reads the answer only
// when SDL closes that connection at shutdown, after it has put back the error handler it found
// at start-up. Installed before SDL starts, our filter is the handler it puts back.
//
// Screen changes: SDL 2.26 reads the monitors' sizes once, at start-up, and later adds or drops
// whole monitors only; a new resolution of a monitor it knows it leaves unread. RandR's
// notifications reach us through SDL's pass-through of X events, and the monitors are read anew.
#include "platform/sdl/X11.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <X11/extensions/Xrandr.h>

#include <memory>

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

void WatchX11Screen(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    // SDL asks only for outputs' changes; a new mode of a lit output changes its CRTC, and the
    // root window's size with it.
    Display* display = info.info.x11.display;
    XRRSelectInput(display, DefaultRootWindow(display),
                   RROutputChangeNotifyMask | RRCrtcChangeNotifyMask | RRScreenChangeNotifyMask);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

namespace {

template <typename T, auto Free>
struct Freeing {
    void operator()(T* p) const { Free(p); }
};
using Resources = std::unique_ptr<XRRScreenResources, Freeing<XRRScreenResources, XRRFreeScreenResources>>;
using OutputInfo = std::unique_ptr<XRROutputInfo, Freeing<XRROutputInfo, XRRFreeOutputInfo>>;
using CrtcInfo = std::unique_ptr<XRRCrtcInfo, Freeing<XRRCrtcInfo, XRRFreeCrtcInfo>>;

// The output's place on the root window, if it is connected and lit.
bool OutputPlace(Display* display, XRRScreenResources* resources, RROutput output, SDL_Rect& place)
{
    const OutputInfo info(XRRGetOutputInfo(display, resources, output));
    if (!info || info->connection == RR_Disconnected || info->crtc == 0) return false;
    const CrtcInfo crtc(XRRGetCrtcInfo(display, resources, info->crtc));
    if (!crtc || crtc->width == 0 || crtc->height == 0) return false;
    place = {crtc->x, crtc->y, int(crtc->width), int(crtc->height)};
    return true;
}

}  // namespace

bool X11ScreenChange(const SDL_SysWMmsg* message, SDL_Rect& first)
{
    if (message == nullptr || message->subsystem != SDL_SYSWM_X11) return false;
    const XEvent& event = message->msg.x11.event;
    Display* display = event.xany.display;
    int eventBase = 0, errorBase = 0;
    if (!XRRQueryExtension(display, &eventBase, &errorBase) ||
        (event.type != eventBase + RRNotify && event.type != eventBase + RRScreenChangeNotify))
        return false;
    const ::Window root = DefaultRootWindow(display);
    const Resources resources(XRRGetScreenResourcesCurrent(display, root));
    if (!resources) return false;
    const RROutput primary = XRRGetOutputPrimary(display, root);
    if (primary != 0 && OutputPlace(display, resources.get(), primary, first)) return true;
    for (int i = 0; i < resources->noutput; ++i)
        if (OutputPlace(display, resources.get(), resources->outputs[i], first)) return true;
    return false;
}
