// The SDL2 backend: the real program's windows, input and clock.
//
// Supports:
//  [x] borderless windows, hidden until shown; full-screen (the whole display) or centred
//  [x] frames and pointer at the screen's own pixels (the forms scale themselves); windows
//      resized and placed anew when the screen changes
//  [x] a changed screen (another resolution, a monitor plugged in or out) reported once:
//      on X11 from RandR, on Windows from WM_DISPLAYCHANGE and WM_DPICHANGED; on Windows
//      per-monitor DPI aware, sizes in device pixels
//  [x] window title (UTF-8) and icon; windows kept off the taskbar and the window switcher
//  [x] forms composed straight into the window's own surface, in its pixel order (32-bit
//      surfaces; any other format SDL knows composed beside it and converted), damaged
//      rectangles presented only (no SDL_Renderer); a screen without one is an error at start-up
//  [x] a window of one colour filled by the X server, with no surface of its own
//  [x] mouse move, buttons 1-3 and leave; keys the toolkit uses, with Shift/Ctrl/Alt and repeat
//  [x] activation from the window manager's focus, or from a click where no window manager
//      gives focus; the first click on an inactive window still counts
//  [x] the window described as the backdrop: on Windows it owns the windows made after it, which
//      Windows then keeps above it; raises one at a time, however many are asked for
//  [x] close requests, exposure, quit (SIGINT/SIGTERM)
//  [x] arrow and hand cursors; monotonic millisecond clock; blocking event wait
//  [x] memory freed by a re-fit for a new screen given back to the system (glibc)
//  [x] fatal errors in a message box and on stderr
//  [x] SDL's wake-up message to a window already gone is no X error that ends the program
//  [x] Windows: the decimal separator from the user's number format, the languages from the
//      user's display languages
//  [ ] several displays (the windows go to the first one), resizing, text input, touch
// The screen saver is left to the desktop's own settings, as for any ordinary program.
#include "platform/sdl/SdlBackend.h"

#include <SDL.h>

#include <cassert>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/sdl/Glibc.h"
#include "platform/sdl/WindowsLocale.h"
#include "platform/sdl/WindowsScreen.h"
#include "platform/sdl/WindowsStacking.h"
#include "platform/sdl/X11.h"

namespace {

// No timer subsystem: the program asks SDL for the time and waits for events with a timeout,
// neither of which needs it, and its thread, started before the video, would make every read of
// the locale's compose table that the video's start makes take the C library's lock.
constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
// How long a window manager may take to focus a window asked to come to the front before it
// is asked again (one that ignores the request must not keep the window down for good), and
// the pause after a raise before the next.
constexpr std::uint64_t kRaiseAnswerMs = 250;
constexpr std::uint64_t kRaisePauseMs = 50;

// Letters, digits and punctuation by what the layout types (SDL's key codes are the
// characters): see TKey.
TKey KeyOf(SDL_Keycode code)
{
    if (code >= SDLK_F1 && code <= SDLK_F12) return FunctionKey(int(code - SDLK_F1) + 1);
    switch (code) {
    case SDLK_TAB: return TKey::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return TKey::Enter;
    case SDLK_ESCAPE: return TKey::Escape;
    case SDLK_BACKSPACE: return TKey::Backspace;
    case SDLK_INSERT: return TKey::Insert;
    case SDLK_DELETE: return TKey::Delete;
    case SDLK_LEFT: return TKey::Left;
    case SDLK_RIGHT: return TKey::Right;
    case SDLK_UP: return TKey::Up;
    case SDLK_DOWN: return TKey::Down;
    case SDLK_HOME: return TKey::Home;
    case SDLK_END: return TKey::End;
    case SDLK_PAGEUP: return TKey::PageUp;
    case SDLK_PAGEDOWN: return TKey::PageDown;
    default: return code > 0 && code < 0x80 ? KeyTyping(char32_t(code)) : TKey::Other;
    }
}

// SDL moves and resizes a window in two steps: whether to move first, so that the window in
// between still covers all of its old place that the new place covers (a shrinking window moves
// first, a growing one grows first). Wine hears that the backdrop was uncovered only after both
// steps, and raises it above the window wherever that overlaps the new place: the window's
// clicks would then go to the backdrop. One call for both would not help: a window manager
// may itself carry it out as a resize, then a move.
bool MoveFirst(const TRect& from, const TRect& to)
{
    const TRect kept = Intersect(from, to);
    const TRect between = Bounds(to.Left, to.Top, from.Width(), from.Height());
    return !kept.IsEmpty() && Intersect(kept, between) == kept;
}

TShiftState ShiftOf(Uint16 mod)
{
    return {(mod & KMOD_SHIFT) != 0, (mod & KMOD_CTRL) != 0, (mod & KMOD_ALT) != 0};
}

// The order of a 32-bit surface's pixels that forms compose in directly, if it is one. The usual
// X11 and Windows surface is XRGB8888; the top byte is made opaque for those with an alpha.
std::optional<TPixelOrder> DirectOrder(const SDL_Surface* surface)
{
    switch (surface->format->format) {
    case SDL_PIXELFORMAT_RGB888:
    case SDL_PIXELFORMAT_ARGB8888: return TPixelOrder::Argb;
    case SDL_PIXELFORMAT_BGR888:
    case SDL_PIXELFORMAT_ABGR8888: return TPixelOrder::Rgba;
    default: return std::nullopt;
    }
}

// Converts the composed rectangle r to a surface of any other format.
void ConvertRect(const TBitmap& composed, SDL_Surface* surface, const TRect& r)
{
    auto* base = static_cast<Uint8*>(surface->pixels);
    const int bpp = surface->format->BytesPerPixel;
    for (int y = r.Top; y < r.Bottom; ++y) {
        const TColor* src = composed.Row(y) + r.Left;
        Uint8* row = base + std::ptrdiff_t(y) * surface->pitch + std::ptrdiff_t(r.Left) * bpp;
        for (int x = 0; x < r.Width(); ++x, row += bpp) {
            const Uint32 p = SDL_MapRGB(surface->format, RedOf(src[x]), GreenOf(src[x]), BlueOf(src[x]));
            SDL_memcpy(row, &p, bpp);  // the low bytes on a little-endian machine
        }
    }
}

class SdlBackend final : public Backend {
public:
    SdlBackend()
    {
        // SDL on X11 otherwise drops the click that activates a window.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // Plain shared-memory images: a GL context would cost far more memory than the frames.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // Closing a window is the program's decision (a close request), not SDL's.
        SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        // A desktop window, not a game: let the compositor go on compositing.
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // Windows: the program draws at the monitor's own pixels (as its manifest says, and also
        // for a program without one, such as a test), so SDL's sizes stay in pixels.
        SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
        SDL_SetHint(SDL_HINT_WINDOWS_DPI_SCALING, "0");

        PrepareForX11();
        if (SDL_InitSubSystem(kSubsystems) != 0) {
            const char* display = std::getenv("DISPLAY");
            const std::string cause = (display == nullptr || *display == '\0')
                                          ? "DISPLAY is not set"
                                          : std::string("DISPLAY=") + display + ": " + SDL_GetError();
            SDL_QuitSubSystem(kSubsystems);
            throw std::runtime_error("cannot open the display (" + cause + ")");
        }
        if (const std::string problem = DrawingProblem(); !problem.empty()) {
            SDL_QuitSubSystem(kSubsystems);
            throw std::runtime_error("cannot draw on this screen (" + problem +
                                     "); set it to 16 or 24 bits of colour");
        }
        // No text input events: the program reads keys only.
        SDL_StopTextInput();
        screen_ = FirstDisplayBounds();
        screenEvent_ = SDL_RegisterEvents(1);
        WatchX11Screen(screenEvent_);
        arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
        hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    }

    ~SdlBackend() override
    {
        StopWatchingX11Screen();
        for (auto& [id, window] : windows_) SDL_DestroyWindow(window.handle);
        SDL_FreeCursor(arrow_);
        SDL_FreeCursor(hand_);
        SDL_QuitSubSystem(kSubsystems);
        if (SDL_WasInit(0) == 0) SDL_Quit();
    }

    TRect ScreenRect() const override { return screen_; }

    WindowId CreateWindow(const WindowDesc& desc) override
    {
        const TRect place = WindowPlace(desc, ScreenRect());
        const Uint32 flags = SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN | (desc.inTaskbar ? 0 : SDL_WINDOW_SKIP_TASKBAR);
        SDL_Window* window = SDL_CreateWindow(desc.title.c_str(), place.Left, place.Top, place.Width(),
                                              place.Height(), flags);
        if (window == nullptr)
            throw std::runtime_error(std::string("cannot create a window: ") + SDL_GetError());
        if (desc.icon != nullptr && !desc.icon->Empty()) SetIcon(window, *desc.icon);
        ReportScreenChanges(window, screenEvent_);
        const WindowId id = SDL_GetWindowID(window);
        WindowEntry& entry = windows_[id];
        entry.handle = window;
        entry.maximized = desc.maximized;
        if (desc.backdrop && backdrop_ == 0) {
            backdrop_ = id;
        } else if (backdrop_ != 0) {
            KeepAboveBackdrop(window, Window(backdrop_).handle, desc.inTaskbar);
        }
        return id;
    }

    void DestroyWindow(WindowId id) override
    {
        if (id == backdrop_) {
            // Windows would take the windows it owns with it.
            for (auto& [other, window] : windows_)
                if (other != id) LeaveBackdrop(window.handle);
            backdrop_ = 0;
        }
        SDL_DestroyWindow(Window(id).handle);
        windows_.erase(id);
        if (active_ == id) active_ = 0;
        if (raising_ == id) raising_ = 0;
        if (raiseWanted_ == id) raiseWanted_ = 0;
    }

    void ShowWindow(WindowId id) override { SDL_ShowWindow(Window(id).handle); }

    void ResizeWindow(WindowId id, int clientWidth, int clientHeight) override
    {
        const WindowEntry& window = Window(id);
        WindowDesc desc;
        desc.clientWidth = clientWidth;
        desc.clientHeight = clientHeight;
        desc.maximized = window.maximized;
        const TRect place = WindowPlace(desc, ScreenRect());
        int x = 0, y = 0, width = 0, height = 0;
        SDL_GetWindowPosition(window.handle, &x, &y);
        SDL_GetWindowSize(window.handle, &width, &height);
        if (MoveFirst(Bounds(x, y, width, height), place)) {
            SDL_SetWindowPosition(window.handle, place.Left, place.Top);
            SDL_SetWindowSize(window.handle, place.Width(), place.Height());
        } else {
            SDL_SetWindowSize(window.handle, place.Width(), place.Height());
            SDL_SetWindowPosition(window.handle, place.Left, place.Top);
        }
    }

    void RaiseWindow(WindowId id) override
    {
        raiseWanted_ = id;
        RaiseWhenDue();
    }

    // Fetched each time: SDL makes a new surface after the window's size changed.
    TPixels Surface(WindowId id) override
    {
        WindowEntry& window = windows_.at(id);
        SDL_Surface* surface = SDL_GetWindowSurface(window.handle);
        if (surface == nullptr) return {};
        if (const std::optional<TPixelOrder> order = DirectOrder(surface)) {
            window.composed = TBitmap();
            if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return {};
            return TPixels(static_cast<std::uint32_t*>(surface->pixels), surface->w, surface->h, surface->pitch / 4,
                           *order);
        }
        if (window.composed.Width() != surface->w || window.composed.Height() != surface->h)
            window.composed = TBitmap(surface->w, surface->h, clBlack);
        return window.composed;
    }

    void Present(WindowId id, std::span<const TRect> damage) override
    {
        const WindowEntry& window = Window(id);
        SDL_Surface* surface = SDL_GetWindowSurface(window.handle);
        if (surface == nullptr) return;
        const bool direct = DirectOrder(surface).has_value();
        if (direct && SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
        if (!direct && SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
        std::vector<SDL_Rect> shown;
        shown.reserve(damage.size());
        for (const TRect& d : damage) {
            const TRect r = Intersect(d, Bounds(0, 0, surface->w, surface->h));
            if (r.IsEmpty()) continue;
            if (!direct) ConvertRect(window.composed, surface, r);
            shown.push_back({r.Left, r.Top, r.Width(), r.Height()});
        }
        if (!direct && SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
        if (!shown.empty()) SDL_UpdateWindowSurfaceRects(window.handle, shown.data(), int(shown.size()));
    }

    void PresentColor(WindowId id, int width, int height, TColor color) override
    {
        // The X server fills the window itself: no image of the window's size on either side.
        if (FillX11Window(Window(id).handle, RedOf(color), GreenOf(color), BlueOf(color))) return;
        Backend::PresentColor(id, width, height, color);
    }

    void SetCursor(TCursor cursor) override
    {
        SDL_SetCursor(cursor == TCursor::HandPoint ? hand_ : arrow_);
    }

    std::uint64_t NowMs() override { return SDL_GetTicks64(); }

    std::optional<BackendEvent> WaitEvent(int timeoutMs) override
    {
        const std::uint64_t deadline = SDL_GetTicks64() + std::uint64_t(timeoutMs < 0 ? 0 : timeoutMs);
        if (pending_.empty() && refitting_) {
            // Every window has heard of the change, in an earlier call, and fitted itself: the
            // frames of the old size, freed, go back to the system rather than stay with the
            // allocator (a larger screen's would hold tens of megabytes for good).
            refitting_ = false;
            GiveBackFreedMemory();
        }
        while (pending_.empty()) {
            int wait = -1;   // ms, or -1: until an event comes
            if (timeoutMs >= 0) {
                const std::uint64_t now = SDL_GetTicks64();
                wait = now >= deadline ? 0 : int(deadline - now);
            }
            const int raiseIn = RaiseWhenDue();
            const bool forRaise = raiseIn >= 0 && (wait < 0 || raiseIn < wait);
            if (forRaise) wait = raiseIn;
            SDL_Event e;
            const int got = wait < 0 ? SDL_WaitEvent(&e) : wait == 0 ? SDL_PollEvent(&e) : SDL_WaitEventTimeout(&e, wait);
            if (got == 0) {
                if (forRaise) continue;
                return std::nullopt;
            }
            Translate(e);
        }
        const BackendEvent event = pending_.front();
        pending_.pop_front();
        return event;
    }

    void ShowError(const std::string& title, const std::string& message) override
    {
        std::string line = message;
        for (char& c : line)
            if (c == '\n' || c == '\r') c = ' ';
        std::fprintf(stderr, "%s: %s\n", title.c_str(), line.c_str());
        std::fflush(stderr);
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
    }

    // Windows keeps the user's number format in its own settings, not in the C locale.
    std::string DecimalSeparator() const override
    {
        const std::string windows = WindowsDecimalSeparator();
        return windows.empty() ? Backend::DecimalSeparator() : windows;
    }

    std::vector<std::string> UserLanguages() const override { return SdlUserLanguages(); }

private:
    struct WindowEntry {
        SDL_Window* handle = nullptr;
        bool maximized = false;
        TBitmap composed;   // on a surface of another format than DirectOrder's, the frame beside it
    };

    const WindowEntry& Window(WindowId id) const
    {
        const auto it = windows_.find(id);
        assert(it != windows_.end() && "a window this backend created and has not destroyed");
        static const WindowEntry none;  // SDL refuses a null window with an error
        return it == windows_.end() ? none : it->second;
    }

    // Raises the window asked for last once its turn has come, and returns the milliseconds
    // until then, or -1 when no raise waits. A raise costs the window manager a restacking and
    // a focus change, and a storm of clicks on the backdrop asks for one per click: one raise is
    // in flight at a time (until the window has the focus, or the manager has had a while to
    // give it), with a pause after each, and whatever was asked meanwhile becomes one raise.
    int RaiseWhenDue()
    {
        if (raiseWanted_ == 0) return -1;
        const std::uint64_t now = SDL_GetTicks64();
        const std::uint64_t due = raisedAt_ + (raising_ != 0 ? kRaiseAnswerMs : kRaisePauseMs);
        if (raisedAt_ != 0 && now < due) return int(due - now);
        const WindowId id = raiseWanted_;
        raiseWanted_ = 0;
        raising_ = id;
        raisedAt_ = now;
        SDL_Window* window = Window(id).handle;
        SDL_RaiseWindow(window);
        // SDL_RaiseWindow asks the window manager; with none, the focus is set directly.
        SDL_SetWindowInputFocus(window);
        // SDL may have the focus already (from events not yet handed out, or because without a
        // window manager a click moves no focus): no focus event will come, so report it now.
        if (SDL_GetKeyboardFocus() == window) {
            raising_ = 0;
            Activate(id);
        }
        return -1;
    }

    // Why SDL cannot give a window a surface to draw in on this screen (at 8 bits of colour it
    // knows no pixel format for it), or "" when it can. Asked once, of a hidden 1 × 1 window,
    // rather than showing empty windows later.
    static std::string DrawingProblem()
    {
        SDL_Window* probe = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN);
        if (probe == nullptr) return SDL_GetError();
        const std::string problem = SDL_GetWindowSurface(probe) == nullptr ? SDL_GetError() : "";
        SDL_DestroyWindow(probe);
        return problem;
    }

    static TRect FirstDisplayBounds()
    {
        SDL_Rect r{};
        if (SDL_GetDisplayBounds(0, &r) != 0) return {};
        return Bounds(r.x, r.y, r.w, r.h);
    }

    // The first display after a change: on X11, where SDL 2.26 keeps the sizes it read at start-up,
    // as the watch read it.
    static TRect ChangedFirstDisplay()
    {
        if (SDL_Rect first{}; X11FirstDisplay(first)) return Bounds(first.x, first.y, first.w, first.h);
        return FirstDisplayBounds();
    }

    // The screen may have changed: the windows fit themselves anew only when its pixels did (on
    // a monitor whose pixel density alone changed, the program's scale stays as it is).
    void ScreenMayHaveChanged(const TRect& now)
    {
        if (now.IsEmpty() || now == screen_) return;
        screen_ = now;
        Push(BackendEvent::Kind::ScreenChanged, 0);
        refitting_ = true;
    }

    static void SetIcon(SDL_Window* window, const TBitmap& icon)
    {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, icon.Width(), icon.Height(), 32,
                                                        SDL_PIXELFORMAT_ARGB8888);
        if (s == nullptr) return;
        const TPixels pixels(static_cast<std::uint32_t*>(s->pixels), s->w, s->h, s->pitch / 4, TPixelOrder::Argb);
        for (int y = 0; y < icon.Height(); ++y) CopyPixels(icon.Row(y), pixels.Row(y), icon.Width(), pixels);
        SDL_SetWindowIcon(window, s);
        SDL_FreeSurface(s);
    }

    void Push(BackendEvent::Kind kind, WindowId window)
    {
        BackendEvent e;
        e.kind = kind;
        e.window = window;
        pending_.push_back(e);
    }

    void Activate(WindowId window)
    {
        if (active_ == window) return;
        active_ = window;
        Push(BackendEvent::Kind::Activated, window);
    }

    // SDL announces leaving a window with a move to where the pointer crossed the edge, pulled
    // inside the window when no button is held: a place the pointer never was. Such a move
    // comes right before the leave; a real move follows it anyway.
    static bool LeavesNext(Uint32 windowId)
    {
        SDL_Event next;
        return SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 &&
               next.type == SDL_WINDOWEVENT && next.window.event == SDL_WINDOWEVENT_LEAVE &&
               next.window.windowID == windowId;
    }

    void TranslateWindowEvent(const SDL_WindowEvent& w)
    {
        using Kind = BackendEvent::Kind;
        if (!windows_.contains(w.windowID)) return;
        switch (w.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (raising_ == w.windowID) raising_ = 0;
            Activate(w.windowID);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            if (active_ == w.windowID) active_ = 0;
            break;
        case SDL_WINDOWEVENT_LEAVE: Push(Kind::MouseLeave, w.windowID); break;
        case SDL_WINDOWEVENT_CLOSE: Push(Kind::CloseRequested, w.windowID); break;
        case SDL_WINDOWEVENT_EXPOSED: Push(Kind::Exposed, w.windowID); break;
        default: break;
        }
    }

    void Translate(const SDL_Event& e)
    {
        using Kind = BackendEvent::Kind;
        switch (e.type) {
        case SDL_QUIT:
            Push(Kind::Quit, 0);
            return;
        case SDL_WINDOWEVENT:
            TranslateWindowEvent(e.window);
            return;
        case SDL_MOUSEMOTION:
            if (!windows_.contains(e.motion.windowID) || LeavesNext(e.motion.windowID)) return;
            Push(Kind::MouseMove, e.motion.windowID);
            pending_.back().pos = TPoint{e.motion.x, e.motion.y};
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL numbers left, middle, right as 1, 2, 3 like the toolkit; others are ignored.
            if (!windows_.contains(e.button.windowID) || e.button.button > SDL_BUTTON_RIGHT) return;
            // Without a window manager nothing focuses a clicked window: the click activates it.
            if (e.type == SDL_MOUSEBUTTONDOWN) Activate(e.button.windowID);
            Push(e.type == SDL_MOUSEBUTTONDOWN ? Kind::MouseDown : Kind::MouseUp, e.button.windowID);
            BackendEvent& b = pending_.back();
            b.pos = TPoint{e.button.x, e.button.y};
            b.button = e.button.button;
            return;
        }
        case SDL_MOUSEWHEEL: {
            if (!windows_.contains(e.wheel.windowID) || e.wheel.y == 0) return;
            Push(Kind::MouseWheel, e.wheel.windowID);
            BackendEvent& w = pending_.back();
            SDL_GetMouseState(&w.pos.X, &w.pos.Y);   // within the window with the pointer
            w.value = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
            return;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (!windows_.contains(e.key.windowID)) return;
            Push(e.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp, e.key.windowID);
            BackendEvent& k = pending_.back();
            k.key = KeyOf(e.key.keysym.sym);
            k.shift = ShiftOf(e.key.keysym.mod);
            k.repeat = e.key.repeat != 0;
            return;
        }
        default:
            if (e.type == screenEvent_) ScreenMayHaveChanged(ChangedFirstDisplay());
            return;
        }
    }

    std::map<WindowId, WindowEntry> windows_;
    std::deque<BackendEvent> pending_;  // one SDL event can give two of ours (activation + click)
    WindowId active_ = 0;               // the window last reported as Activated
    WindowId backdrop_ = 0;             // the backdrop window, if it is still there
    WindowId raiseWanted_ = 0;          // the window to raise when the turn comes
    WindowId raising_ = 0;              // a window raised and not yet focused
    std::uint64_t raisedAt_ = 0;        // when the last raise was done (SDL ticks)
    TRect screen_;                      // the first display, in pixels, as last heard of
    bool refitting_ = false;            // the windows were told of a new screen, to fit it
    Uint32 screenEvent_ = 0;            // ours: Windows or the X11 watch says the screen may have changed
    SDL_Cursor* arrow_ = nullptr;
    SDL_Cursor* hand_ = nullptr;
};

}  // namespace

std::vector<std::string> SdlUserLanguages()
{
    std::vector<std::string> windows = WindowsUserLanguages();
    return windows.empty() ? LanguagesFromEnvironment([](const char* name) -> const char* { return std::getenv(name); }) : windows;
}

std::unique_ptr<Backend> CreateSdlBackend()
{
    return std::make_unique<SdlBackend>();
}
