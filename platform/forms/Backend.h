// The seam between the toolkit and a window system: windows, input, the clock and presenting
// frames. The SDL2 backend serves the real program; the off-screen backend is its twin for tests.
#pragma once

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/forms/Accessible.h"
#include "platform/forms/Key.h"
#include "platform/forms/UserLanguages.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Pixels.h"

using WindowId = std::uint32_t;

enum class TCursor { Default, HandPoint };


struct TShiftState {
    bool Shift = false;
    bool Ctrl = false;
    bool Alt = false;
};

struct BackendEvent {
    enum class Kind {
        MouseMove,        // pos in the window's client pixels
        MouseDown,        // pos, button
        MouseUp,          // pos, button
        MouseLeave,       // the pointer left the window
        MouseCancel,      // the system took the press over (a touch became a zoom): no click
        MouseWheel,       // pos, value: notches turned, positive away from the user (scrolling up)
        KeyDown,          // key, shift
        KeyUp,            // key, shift
        Activated,        // the window became the active one (focus from the window manager or a click)
        CloseRequested,   // the window manager asks to close the window (e.g. Alt+F4)
        Exposed,          // the window's contents were lost: present all of it again
        Quit,             // the session asks the whole program to end
        Accessible,       // a screen reader asks `action` (with `value`) of the control `target`
        ScreenChanged,    // the screen changed size or pixel density: every window fits itself
                          // anew (reported once, for no window in particular)
    };
    Kind kind = Kind::MouseMove;
    WindowId window = 0;
    TPoint pos;
    int button = 1;       // 1 left, 2 middle, 3 right
    TKey key = TKey::Other;
    TShiftState shift;
    bool repeat = false;  // KeyDown: the key is held and the system repeats it
    std::string target;   // a control's id in the window's description
    TAccessAction action = TAccessAction::Press;
    int value = 0;
};

struct WindowDesc {
    std::string title;
    int clientWidth = 0;           // in device pixels: the form draws at the screen's own pixels
    int clientHeight = 0;
    bool maximized = false;        // covers the whole screen (no border), else centred on it
    const TBitmap* icon = nullptr;  // optional window icon
    bool inTaskbar = true;  // listed in the taskbar and the window switcher
    bool backdrop = false;  // the program's backdrop: its other windows stay in front of it
};

// Where the window appears on the screen, in screen pixels: the whole screen when maximised,
// else its client area centred on the screen.
inline TRect WindowPlace(const WindowDesc& desc, const TRect& screen)
{
    if (desc.maximized) return screen;
    return Bounds(screen.Left + (screen.Width() - desc.clientWidth) / 2,
                  screen.Top + (screen.Height() - desc.clientHeight) / 2, desc.clientWidth, desc.clientHeight);
}

// One turn of a message loop that the host runs (see Backend::HostLoop): handles the events
// waiting, fires the timers that are due and presents the changed windows. Returns the
// milliseconds until the next turn is due, -1 when only an event can make one necessary, or
// kLoopEnded once the program has ended.
using LoopTurn = std::function<int()>;
inline constexpr int kLoopEnded = -2;

class Backend {
public:
    virtual ~Backend() = default;

    // The screen the windows appear on, in pixels.
    virtual TRect ScreenRect() const = 0;

    // Creates a borderless window, hidden until ShowWindow.
    virtual WindowId CreateWindow(const WindowDesc& desc) = 0;
    virtual void DestroyWindow(WindowId window) = 0;
    virtual void ShowWindow(WindowId window) = 0;
    // Gives the window a new client size, placed as CreateWindow places it (on a screen that
    // has changed, centred again; a maximised window covers the screen anew); its contents are
    // lost until the next Present.
    virtual void ResizeWindow(WindowId window, int clientWidth, int clientHeight) = 0;
    // Brings the window to the front of the stacking order and gives it the keyboard focus.
    virtual void RaiseWindow(WindowId window) = 0;

    // The window's client pixels, which the form composes its frame straight into, in the
    // order the window system keeps them: as many as the window has now (fewer than asked for
    // while the window system has not yet given it its new size). What is drawn there stays
    // until the window's contents are lost (Exposed). Drawn on until the next Present.
    virtual TPixels Surface(WindowId window) = 0;
    // Shows the damaged rectangles of the surface (none: only ends the drawing on it).
    virtual void Present(WindowId window, std::span<const TRect> damage) = 0;
    // Shows the window, width × height client pixels, in one colour all over. Where the window
    // system can fill a window itself, a screen-sized window then needs no surface of its own.
    virtual void PresentColor(WindowId window, int /*width*/, int /*height*/, TColor color)
    {
        const TPixels surface = Surface(window);
        const std::uint32_t pixel = surface.Native(color);
        for (int y = 0; y < surface.Height(); ++y) std::fill(surface.Row(y), surface.Row(y) + surface.Width(), pixel);
        const TRect all = surface.BoundsRect();
        Present(window, {&all, 1});
    }

    virtual void SetCursor(TCursor cursor) = 0;

    // Screen readers. A backend that mirrors the windows in the platform's accessibility
    // interface gets each window's description whenever it changes, and the program's
    // announcements (a result worth hearing once); the others need not care.
    virtual bool MirrorsAccessibility() const { return false; }
    // While only the timers change the windows (an animation), their description is built at
    // most once in this many milliseconds; 0: at every frame. After an event, and at the last
    // frame before the timers stop or leave a longer pause, it is built at once.
    virtual int DescribePeriodMs() const { return 0; }
    virtual void Describe(WindowId, std::span<const TAccessible>) {}
    virtual void Announce(const std::string&) {}

    // Milliseconds on a monotonic clock.
    virtual std::uint64_t NowMs() = 0;

    // The next event, waiting at most timeoutMs (negative: until one comes); nullopt on time-out.
    // Blocks without using the processor while nothing happens.
    virtual std::optional<BackendEvent> WaitEvent(int timeoutMs) = 0;

    // Tells the user about an error the program cannot go on from (a message box where possible).
    virtual void ShowError(const std::string& title, const std::string& message) = 0;

    // Who owns the message loop. Where the host does (a browser), the backend takes the turn,
    // calls it from the host's loop whenever it is due, and does not return: the program lives
    // on in the host. On a desktop it returns at once and the application loops itself.
    virtual void HostLoop(LoopTurn) {}

    // What a host that outlives the program (a page) shows once it has ended, in the program's
    // words: a line, and the caption of the button that starts it again.
    virtual void SetEndedTexts(const std::string& /*message*/, const std::string& /*restart*/) {}

    // What a host that can show the program in full screen (a page) names its control for it, in
    // the program's words: to enter full screen, and to leave it.
    virtual void SetFullScreenTexts(const std::string& /*enter*/, const std::string& /*leave*/) {}

    // What a host on a screen the user may turn (a page on a phone held upright) says where
    // turning it would show the windows larger, in the program's words.
    virtual void SetTurnText(const std::string& /*text*/) {}

    // The keys the host itself gives the windows, for a list of keys to name: on a desktop
    // Alt+F4 closes a window (CloseRequested); in a page it closes the browser's, and F may put
    // the page in full screen.
    virtual bool AltF4Closes() const { return true; }
    virtual bool FKeyFullScreen() const { return false; }

    // The keys the windows' commands answer besides the controls' own (ControlsKey). A host
    // that shares the keyboard with the program (a page) keeps every other key for itself.
    virtual void TakeKeys(std::span<const TKey>) {}

    // The languages the user asks programs to speak, in their order of preference, as the system
    // names them ("sk_SK.UTF-8", "en-GB"); empty when it names none. By default from the POSIX
    // environment, for systems whose user settings live there (UserLanguages.h).
    virtual std::vector<std::string> UserLanguages() const
    {
        return LanguagesFromEnvironment([](const char* name) -> const char* { return std::getenv(name); });
    }

    // The decimal separator of the user's number format. By default that of the C library's
    // numeric locale (after setlocale), for systems whose user settings live there.
    virtual std::string DecimalSeparator() const
    {
        const char* point = std::localeconv()->decimal_point;
        return point != nullptr && *point != '\0' ? point : ".";
    }
};
