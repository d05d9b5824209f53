// The SDL backend's X11 side.
//
// X errors: SDL sends its wake-up message (a client message, on a second connection of its
// own) to the newest window whenever an event arrives during a wait. When that window is
// destroyed right after, the server may answer with BadWindow, and Xlib reads the answer only
// when SDL closes that connection at shutdown, after it has put back the error handler it found
// at start-up. Installed before SDL starts, our filter is the handler it puts back.
//
// Screen changes: SDL 2.26 reads the monitors' sizes once, at start-up, and later adds or drops
// whole monitors only; a new resolution of a monitor it knows it leaves unread. Nor do RandR's
// screen and CRTC notifications come through SDL's connection (only those of outputs do, and a
// screen that grows changes no output): a connection of our own hears them, on a thread of its
// own that reads the monitors anew and wakes the program's thread with an SDL event.
#include "platform/sdl/X11.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <X11/extensions/Xrandr.h>

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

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

// The first display as it is now: the primary monitor, or else the first one lit, as SDL chose it
// at start-up.
bool FirstDisplay(Display* display, SDL_Rect& first)
{
    const ::Window root = DefaultRootWindow(display);
    const Resources resources(XRRGetScreenResourcesCurrent(display, root));
    if (!resources) return false;
    const RROutput primary = XRRGetOutputPrimary(display, root);
    if (primary != 0 && OutputPlace(display, resources.get(), primary, first)) return true;
    for (int i = 0; i < resources->noutput; ++i)
        if (OutputPlace(display, resources.get(), resources->outputs[i], first)) return true;
    return false;
}

// The watch on the monitors: its connection, the pipe that tells its thread to end, and the first
// display as the last change left it.
class ScreenWatch {
public:
    ScreenWatch(Display* display, int eventBase, int stopRead, int stopWrite)
        : display_(display), eventBase_(eventBase), stopRead_(stopRead), stopWrite_(stopWrite)
    {
    }

    ~ScreenWatch()
    {
        if (thread_.get_id() == std::this_thread::get_id()) {
            // The X server went away under the watch, and Xlib ends the program from its thread:
            // its connection is broken and the process ends, so nothing is left to close.
            thread_.detach();
            return;
        }
        if (thread_.joinable()) {
            [[maybe_unused]] const ssize_t written = write(stopWrite_, "", 1);
            thread_.join();
        }
        close(stopRead_);
        close(stopWrite_);
        XCloseDisplay(display_);
    }

    void Start(std::uint32_t eventType) { thread_ = std::thread([this, eventType] { Run(eventType); }); }

    std::optional<SDL_Rect> First()
    {
        const std::lock_guard lock(mutex_);
        return first_;
    }

private:
    void Run(std::uint32_t eventType)
    {
        pollfd waits[2] = {{ConnectionNumber(display_), POLLIN, 0}, {stopRead_, POLLIN, 0}};
        for (;;) {
            bool changed = false;
            while (XPending(display_) > 0) {
                XEvent event;
                XNextEvent(display_, &event);
                changed |= event.type == eventBase_ + RRScreenChangeNotify || event.type == eventBase_ + RRNotify;
            }
            // Several notifications for one change (the screen's size, the CRTC, the output) read
            // the monitors once.
            if (changed) {
                if (SDL_Rect first{}; FirstDisplay(display_, first)) {
                    const std::lock_guard lock(mutex_);
                    first_ = first;
                }
                SDL_Event event{};
                event.type = eventType;
                SDL_PushEvent(&event);
            }
            if (poll(waits, 2, -1) < 0 && errno != EINTR) return;
            if (waits[1].revents != 0) return;
        }
    }

    Display* display_;
    int eventBase_;
    int stopRead_, stopWrite_;
    std::thread thread_;
    std::mutex mutex_;
    std::optional<SDL_Rect> first_;  // as the last change left it
};

std::unique_ptr<ScreenWatch> screenWatch;

}  // namespace

void WatchX11Screen(std::uint32_t eventType)
{
    if (screenWatch) return;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return;
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    int stop[2];
    // RandR 1.2 tells of CRTCs and outputs to a client that says it knows that version.
    if (!XRRQueryExtension(display, &eventBase, &errorBase) || !XRRQueryVersion(display, &major, &minor) ||
        pipe(stop) != 0) {
        XCloseDisplay(display);
        return;
    }
    // A new mode of a lit output changes its CRTC, and the root window's size with it.
    XRRSelectInput(display, DefaultRootWindow(display),
                   RROutputChangeNotifyMask | RRCrtcChangeNotifyMask | RRScreenChangeNotifyMask);
    XFlush(display);
    screenWatch = std::make_unique<ScreenWatch>(display, eventBase, stop[0], stop[1]);
    screenWatch->Start(eventType);
}

void StopWatchingX11Screen()
{
    screenWatch.reset();
}

bool X11FirstDisplay(SDL_Rect& first)
{
    if (!screenWatch) return false;
    const std::optional<SDL_Rect> known = screenWatch->First();
    if (known) first = *known;
    return known.has_value();
}
