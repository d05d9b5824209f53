// The browser backend: Emscripten's HTML5 events in, frames out to the page's canvas. Its page
// side is WebPage.js (the canvas and the page around it) and WebTwin.js (the accessibility
// twin); the sound is WebAudio.cpp. It supports:
//  - the viewport in device pixels (CSS pixels × devicePixelRatio) as the screen, shrunk to the
//    largest canvas there is room for; a resize, a turned tablet or a new devicePixelRatio
//    (zoom, another monitor) tells the windows to fit anew
//  - one <canvas> for the window that is not maximised, centred on the page, its pixels the
//    device's (its CSS size is its size over devicePixelRatio), resized with the window; the
//    maximised window is the page's black background and gets the clicks beside the canvas
//  - frames composed straight into the canvas's pixels in the program's memory, opaque RGBA,
//    and the damaged rectangles only put from there with putImageData
//  - mouse, touch (the first finger works the mouse, two zoom the page; a touch the browser
//    cancels does nothing) and keys, in device pixels
//  - the browser owns the loop: one turn per animation frame while work is due, none at all
//    while nothing is (no timer running, no event); the first turn shows the first frame at
//    once, the next ones wait until the page has unpacked the files looked up late
//  - the clock (performance.now), the page's title and icon, the hand cursor
//  - the decimal separator of the browser's language, and its languages (navigator.languages)
//  - screen readers and keyboards: the main window mirrored in the page as real buttons, a
//    check box, a slider and the picture in words over the canvas, its caption and
//    announcements in live regions
//  - errors shown on the page
//  - full screen: a control on the page, and the F key, which the program does not use
//  - on a touch screen held upright, a line under the picture: turned, it would be larger
//  - the end of the program: the picture goes and the page, in the program's words, offers to
//    start it again
#include "platform/web/WebBackend.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <iterator>
#include <utility>
#include <string>
#include <string_view>
#include <vector>

extern "C" {
void zakon_page_create_canvas(int width, int height);
void zakon_page_place_canvas();
void zakon_page_resize_canvas(int width, int height);
void zakon_page_watch_screen();
void zakon_page_show_canvas(int shown);
void zakon_page_remove_canvas();
void zakon_page_present(const std::uint32_t* pixels, int width, int height, const int* rects, int count);
int zakon_page_locate(double clientX, double clientY, int* x, int* y);
void zakon_page_viewport(int* width, int* height);
void zakon_page_set_title(const char* title);
void zakon_page_set_icon(const TColor* pixels, int width, int height);
void zakon_page_set_cursor(int hand);
char* zakon_page_decimal_separator();
char* zakon_page_languages();
void zakon_page_show_error(const char* title, const char* message);
void zakon_page_set_ended_texts(const char* message, const char* restart);
void zakon_page_set_full_screen_texts(const char* enter, const char* leave);
void zakon_page_create_full_screen_control();
int zakon_page_takes_key(const char* key);
int zakon_page_can_full_screen();
void zakon_page_set_turn_text(const char* text);
void zakon_page_ended();
void zakon_page_when_loaded(void (*callback)(void*), void* arg);
void zakon_twin_create();
void zakon_twin_remove();
void zakon_twin_begin();
void zakon_twin_node(const char* id, int role, const char* name, int enabled, int checked, int value, int min,
                     int max, const char* valueText, const char* options, int live, int focused, int x, int y,
                     int w, int h, int group, const char* keys);
void zakon_twin_change(const char* id, int role, const char* name, int enabled, int checked, int value, int min,
                       int max, const char* valueText, const char* options, int live, int focused, int x, int y,
                       int w, int h, const char* keys);
void zakon_twin_settle();
void zakon_twin_end();
int zakon_twin_takes_key(const char* key);
void zakon_twin_announce(const char* text);
}

namespace {

class WebBackend;
WebBackend* theBackend = nullptr;   // for the page's calls into the program

class WebBackend final : public Backend {
public:
    WebBackend()
    {
        theBackend = this;
        const char* document = EMSCRIPTEN_EVENT_TARGET_DOCUMENT;
        emscripten_set_mousedown_callback(document, this, false, &WebBackend::OnMouse);
        emscripten_set_mouseup_callback(document, this, false, &WebBackend::OnMouse);
        emscripten_set_mousemove_callback(document, this, false, &WebBackend::OnMouse);
        emscripten_set_mouseleave_callback(document, this, false, &WebBackend::OnMouse);
        emscripten_set_wheel_callback(document, this, false, &WebBackend::OnWheel);
        emscripten_set_touchstart_callback(document, this, false, &WebBackend::OnTouch);
        emscripten_set_touchmove_callback(document, this, false, &WebBackend::OnTouch);
        emscripten_set_touchend_callback(document, this, false, &WebBackend::OnTouch);
        emscripten_set_touchcancel_callback(document, this, false, &WebBackend::OnTouch);
        emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false, &WebBackend::OnKey);
        emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false, &WebBackend::OnKey);
        zakon_page_watch_screen();
    }

    // The viewport in device pixels, shrunk to its shape's largest that a canvas holds: a larger
    // canvas the browser leaves blank (Chromium: 32 767 pixels a side, 2^28 in all), and the
    // program keeps a few frame-sized copies in its memory, which ends at 2 GiB. A window fitted
    // to that is drawn at the largest scale there is room for, and a smaller viewport later
    // fits it anew.
    TRect ScreenRect() const override
    {
        int width = 0, height = 0;
        zakon_page_viewport(&width, &height);
        const double over = std::max({std::sqrt(double(width) * height / kMostCanvasPixels),
                                      double(width) / kMostCanvasSide, double(height) / kMostCanvasSide});
        if (over > 1) {
            width = int(width / over);
            height = int(height / over);
        }
        return {0, 0, width, height};
    }

    WindowId CreateWindow(const WindowDesc& desc) override
    {
        const WindowId id = nextId_++;
        if (desc.backdrop) {
            backdrop_ = id;
        } else {
            canvas_ = id;
            canvasSize_ = {desc.clientWidth, desc.clientHeight};
            zakon_page_create_canvas(desc.clientWidth, desc.clientHeight);
            zakon_twin_create();
            zakon_page_create_full_screen_control();   // after the twin: last in the Tab order
            zakon_page_place_canvas();
        }
        zakon_page_set_title(desc.title.c_str());
        if (desc.icon && !desc.icon->Empty())
            zakon_page_set_icon(desc.icon->Row(0), desc.icon->Width(), desc.icon->Height());
        return id;
    }

    void DestroyWindow(WindowId window) override
    {
        if (window == canvas_) {
            zakon_twin_remove();
            twin_.clear();
            zakon_page_remove_canvas();
            canvas_ = 0;
        }
        if (window == backdrop_) backdrop_ = 0;
    }

    void ShowWindow(WindowId window) override
    {
        if (window == canvas_) zakon_page_show_canvas(1);
    }

    // The backdrop is the page itself, whatever its size.
    void ResizeWindow(WindowId window, int clientWidth, int clientHeight) override
    {
        if (window != canvas_) return;
        zakon_page_resize_canvas(clientWidth, clientHeight);
        canvasSize_ = {clientWidth, clientHeight};
        opaque_.clear();
    }

    // Reported once however many changes the browser reports before the next turn.
    void ScreenChanged()
    {
        const bool queued = std::any_of(events_.begin(), events_.end(), [](const BackendEvent& e) {
            return e.kind == BackendEvent::Kind::ScreenChanged;
        });
        if (ended_ || queued) return;
        BackendEvent event;
        event.kind = BackendEvent::Kind::ScreenChanged;   // for every window: no window's own
        events_.push_back(event);
        RequestTurn(0);
    }

    // The canvas is always in front of the page.
    void RaiseWindow(WindowId) override {}

    // The canvas takes RGBA with an opaque alpha: the form composes in that order into the
    // pixels the page puts from, which keep what the canvas shows. The backdrop is the page's
    // own black and has none.
    TPixels Surface(WindowId window) override
    {
        if (window != canvas_) return {};
        const auto [width, height] = canvasSize_;
        if (opaque_.size() != std::size_t(width) * height)
            opaque_.assign(std::size_t(width) * height, kOpaque);   // a new canvas is black
        return TPixels(opaque_.data(), width, height, width, TPixelOrder::Rgba);
    }

    // The page puts each rectangle straight from memory: a tick's rectangles are small and far
    // apart, and the rectangle around them all would copy many times their pixels. One call
    // into the page takes them all.
    void Present(WindowId window, std::span<const TRect> damage) override
    {
        if (window != canvas_) return;
        const auto [width, height] = canvasSize_;
        presented_.clear();
        for (const TRect& r : damage) {
            const TRect clipped = Intersect(r, {0, 0, width, height});
            if (clipped.IsEmpty()) continue;
            presented_.insert(presented_.end(), {clipped.Left, clipped.Top, clipped.Width(), clipped.Height()});
        }
        if (!presented_.empty())
            zakon_page_present(opaque_.data(), width, height, presented_.data(), int(presented_.size() / 4));
    }

    // The backdrop is the page's own black: no frame to make for it.
    void PresentColor(WindowId window, int width, int height, TColor color) override
    {
        if (window == canvas_) Backend::PresentColor(window, width, height, color);
    }

    void SetCursor(TCursor cursor) override { zakon_page_set_cursor(cursor == TCursor::HandPoint); }

    bool MirrorsAccessibility() const override { return true; }
    // Building the description costs a good part of a frame: a running picture's twin is
    // brought up to date a few times a second.
    int DescribePeriodMs() const override { return kDescribePeriodMs; }

    // The page keeps its twin of the main window in step: one element a node, in this order.
    // While the controls and their order stay, only the nodes that changed are told again.
    void Describe(WindowId window, std::span<const TAccessible> nodes) override
    {
        if (window != canvas_) return;
        const bool sameControls = std::equal(nodes.begin(), nodes.end(), twin_.begin(), twin_.end(),
                                             [](const TAccessible& a, const TAccessible& b) {
                                                 return a.id == b.id && a.role == b.role;
                                             });
        if (!sameControls) zakon_twin_begin();
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            const TAccessible& n = nodes[i];
            if (sameControls && n == twin_[i]) continue;
            // A list's rows, one a line.
            std::string options;
            for (const std::string& option : n.options) options += (options.empty() ? "" : "\n") + option;
            // The keys as the page names them, for aria-keyshortcuts.
            std::string keys;
            for (const TKey key : n.keys) keys += (keys.empty() ? "" : " ") + KeyName(key);
            // The same controls keep their groups: only a new description tells them.
            if (sameControls) {
                zakon_twin_change(n.id.c_str(), int(n.role), n.name.c_str(), n.enabled, n.checked, n.value, n.min,
                                  n.max, n.valueText.c_str(), options.c_str(), n.live, n.focused, n.bounds.Left,
                                  n.bounds.Top, n.bounds.Width(), n.bounds.Height(), keys.c_str());
                twin_[i] = n;
            } else {
                zakon_twin_node(n.id.c_str(), int(n.role), n.name.c_str(), n.enabled, n.checked, n.value, n.min,
                                n.max, n.valueText.c_str(), options.c_str(), n.live, n.focused, n.bounds.Left,
                                n.bounds.Top, n.bounds.Width(), n.bounds.Height(), n.group, keys.c_str());
            }
        }
        if (sameControls) {
            zakon_twin_settle();
        } else {
            zakon_twin_end();
            twin_.assign(nodes.begin(), nodes.end());
        }
    }

    void Announce(const std::string& text) override { zakon_twin_announce(text.c_str()); }

    // A request from the twin's element `index`, in the order last described.
    void TwinRequest(int index, TAccessAction action, int value)
    {
        if (index < 0 || std::size_t(index) >= twin_.size()) return;
        BackendEvent event;
        event.kind = BackendEvent::Kind::Accessible;
        event.window = canvas_;
        event.target = twin_[std::size_t(index)].id;
        event.action = action;
        event.value = value;
        Post(event);
    }

    std::uint64_t NowMs() override { return std::uint64_t(emscripten_get_now()); }

    // The browser delivers events to the callbacks; the loop's turns only collect them.
    std::optional<BackendEvent> WaitEvent(int) override
    {
        if (events_.empty()) return std::nullopt;
        BackendEvent event = events_.front();
        events_.pop_front();
        return event;
    }

    void ShowError(const std::string& title, const std::string& message) override
    {
        zakon_page_show_error(title.c_str(), message.c_str());
    }

    void SetEndedTexts(const std::string& message, const std::string& restart) override
    {
        zakon_page_set_ended_texts(message.c_str(), restart.c_str());
    }

    void SetFullScreenTexts(const std::string& enter, const std::string& leave) override
    {
        zakon_page_set_full_screen_texts(enter.c_str(), leave.c_str());
    }

    void SetTurnText(const std::string& text) override { zakon_page_set_turn_text(text.c_str()); }

    // Alt+F4 closes the browser's window, not the page; F is the page's full screen where it has one.
    bool AltF4Closes() const override { return false; }
    bool FKeyFullScreen() const override { return zakon_page_can_full_screen() != 0; }

    void TakeKeys(std::span<const TKey> keys) override { commandKeys_.assign(keys.begin(), keys.end()); }

    // The first turn shows the first frame at once; only then does the page unpack the files
    // the program looks up late. The next turns wait until it has, so that no lookup finds them
    // missing; events that come meanwhile wait in the queue.
    void HostLoop(LoopTurn turn) override
    {
        turn_ = std::move(turn);
        RequestTurn(0);
        emscripten_exit_with_live_runtime();   // main returns to the browser, the program lives on
    }

    std::vector<std::string> UserLanguages() const override
    {
        char* text = zakon_page_languages();
        std::vector<std::string> languages;
        for (std::string_view rest = text; !rest.empty();) {
            const std::size_t line = rest.find('\n');
            if (line != 0) languages.emplace_back(rest.substr(0, line));
            rest = line == std::string_view::npos ? std::string_view() : rest.substr(line + 1);
        }
        std::free(text);
        return languages;
    }

    // Asked once: the browser's first look at a language's number format takes a while, so the
    // page looks it up before the first event after the first frame (OnPageLoaded).
    std::string DecimalSeparator() const override
    {
        if (decimalSeparator_.empty()) {
            char* text = zakon_page_decimal_separator();
            decimalSeparator_ = text;
            std::free(text);
        }
        return decimalSeparator_;
    }

private:
    // Schedules the next turn: on the next animation frame when it is due by then, else after
    // `ms` first, or (ms < 0) not until an event comes. A fast timer thus costs one animation
    // frame callback per tick, with no timeout task in between.
    void RequestTurn(int ms)
    {
        if (ended_ || ms < 0 || frameRequested_) return;
        if (turned_ && !pageLoaded_) {
            turnAwaitsPage_ = true;
            return;
        }
        if (ms <= kFrameMs) {
            if (timeout_) emscripten_clear_timeout(timeout_);
            timeout_ = 0;
            frameRequested_ = true;
            emscripten_request_animation_frame(&WebBackend::OnFrame, this);
        } else if (!timeout_) {
            timeout_ = emscripten_set_timeout(&WebBackend::OnTimeout, ms, this);
        }
    }

    static void OnTimeout(void* self)
    {
        auto* backend = static_cast<WebBackend*>(self);
        backend->timeout_ = 0;
        backend->RequestTurn(0);
    }

    static void OnPageLoaded(void* self)
    {
        auto* backend = static_cast<WebBackend*>(self);
        backend->pageLoaded_ = true;
        backend->DecimalSeparator();
        if (backend->turnAwaitsPage_) backend->RequestTurn(0);   // the turn also finds the timers due
    }

    static EM_BOOL OnFrame(double, void* self)
    {
        auto* backend = static_cast<WebBackend*>(self);
        backend->frameRequested_ = false;
        const bool first = !backend->turned_;
        backend->turned_ = true;
        const int next = backend->turn_();
        if (first) zakon_page_when_loaded(&WebBackend::OnPageLoaded, backend);
        if (next == kLoopEnded) {
            backend->ended_ = true;
            zakon_page_ended();
        } else {
            backend->RequestTurn(next);
        }
        return EM_FALSE;
    }

    void Post(BackendEvent event)
    {
        if (ended_ || !event.window) return;
        events_.push_back(event);
        RequestTurn(0);
    }

    // A pointer at page coordinates (CSS pixels): over the canvas it belongs to the main window,
    // elsewhere to the backdrop, in device pixels of either; leaving the canvas is a MouseLeave
    // for it.
    void Pointer(BackendEvent::Kind kind, double clientX, double clientY, int button)
    {
        BackendEvent event;
        event.kind = kind;
        event.button = button;
        const bool overCanvas = zakon_page_locate(clientX, clientY, &event.pos.X, &event.pos.Y) && canvas_;
        if (pointerOverCanvas_ && !overCanvas) Leave();
        pointerOverCanvas_ = overCanvas;
        event.window = overCanvas ? canvas_ : backdrop_;
        Post(event);
    }

    void Leave()
    {
        BackendEvent leave;
        leave.kind = BackendEvent::Kind::MouseLeave;
        leave.window = canvas_;
        pointerOverCanvas_ = false;
        Post(leave);
    }

    // A notch a wheel event, whatever the browser's pixels or lines; the page does not scroll
    // under the window, so the browser's own use of the wheel (Ctrl zooms) is left to it.
    static EM_BOOL OnWheel(int, const EmscriptenWheelEvent* e, void* self)
    {
        auto* backend = static_cast<WebBackend*>(self);
        if (e->deltaY == 0 || e->mouse.ctrlKey) return EM_FALSE;
        BackendEvent event;
        event.kind = BackendEvent::Kind::MouseWheel;
        event.value = e->deltaY < 0 ? 1 : -1;
        if (!zakon_page_locate(e->mouse.clientX, e->mouse.clientY, &event.pos.X, &event.pos.Y) || !backend->canvas_)
            return EM_FALSE;
        event.window = backend->canvas_;
        backend->Post(event);
        return EM_FALSE;
    }

    static int Button(unsigned short domButton) { return domButton == 1 ? 2 : domButton == 2 ? 3 : 1; }

    static EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* self)
    {
        auto* backend = static_cast<WebBackend*>(self);
        switch (type) {
        case EMSCRIPTEN_EVENT_MOUSEDOWN:
            backend->Pointer(BackendEvent::Kind::MouseDown, e->clientX, e->clientY, Button(e->button));
            break;
        case EMSCRIPTEN_EVENT_MOUSEUP:
            backend->Pointer(BackendEvent::Kind::MouseUp, e->clientX, e->clientY, Button(e->button));
            break;
        case EMSCRIPTEN_EVENT_MOUSEMOVE:
            backend->Pointer(BackendEvent::Kind::MouseMove, e->clientX, e->clientY, 1);
            break;
        case EMSCRIPTEN_EVENT_MOUSELEAVE:
            if (backend->pointerOverCanvas_) backend->Leave();
            break;
        }
        return EM_FALSE;
    }

    // The first finger down works the mouse. The browser keeps its pinch zoom (the page's CSS
    // takes over touch only on the slider, for its drag); the lifted finger's event is taken, so
    // that the browser makes no mouse events of its own from the tap. A touch the browser
    // cancels (it took the gesture over, for a zoom or a scroll) is no tap: the control it
    // pressed lets go without acting.
    static EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* self)
    {
        auto* backend = static_cast<WebBackend*>(self);
        for (int i = 0; i < e->numTouches; ++i) {
            const EmscriptenTouchPoint& t = e->touches[i];
            if (!t.isChanged) continue;
            if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
                if (backend->finger_ >= 0) continue;
                backend->finger_ = t.identifier;
                backend->Pointer(BackendEvent::Kind::MouseMove, t.clientX, t.clientY, 1);
                backend->Pointer(BackendEvent::Kind::MouseDown, t.clientX, t.clientY, 1);
            } else if (t.identifier == backend->finger_) {
                if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
                    backend->Pointer(BackendEvent::Kind::MouseMove, t.clientX, t.clientY, 1);
                } else {
                    backend->finger_ = -1;
                    if (type == EMSCRIPTEN_EVENT_TOUCHCANCEL) backend->CancelPress();
                    else backend->Pointer(BackendEvent::Kind::MouseUp, t.clientX, t.clientY, 1);
                    if (backend->pointerOverCanvas_) backend->Leave();   // the finger is gone
                }
            }
        }
        return type == EMSCRIPTEN_EVENT_TOUCHEND ? EM_TRUE : EM_FALSE;
    }

    // The press on the window the pointer was last over ends without a release.
    void CancelPress()
    {
        BackendEvent event;
        event.kind = BackendEvent::Kind::MouseCancel;
        event.window = pointerOverCanvas_ ? canvas_ : backdrop_;
        Post(event);
    }

    // The keys the page names by a word, as its key events and aria-keyshortcuts name them.
    struct NamedKey {
        const char* name;
        TKey key;
    };
    static constexpr NamedKey kNamedKeys[] = {
        {"Tab", TKey::Tab},         {"Enter", TKey::Enter},           {"Escape", TKey::Escape},
        {"Backspace", TKey::Backspace}, {"Insert", TKey::Insert},     {"Delete", TKey::Delete},
        {"ArrowLeft", TKey::Left},  {"ArrowRight", TKey::Right},      {"ArrowUp", TKey::Up},
        {"ArrowDown", TKey::Down},  {"Home", TKey::Home},             {"End", TKey::End},
        {"PageUp", TKey::PageUp},   {"PageDown", TKey::PageDown}};

    // The key by the name the page gives it: a named key, or the character it types (letters,
    // digits and punctuation by what the layout types: see TKey).
    static TKey Key(const char* key)
    {
        for (const NamedKey& k : kNamedKeys)
            if (std::strcmp(key, k.name) == 0) return k.key;
        if (key[0] == 'F' && key[1] != '\0') {
            char* end = nullptr;
            const long number = std::strtol(key + 1, &end, 10);
            if (*end == '\0') return FunctionKey(int(number));
        }
        return key[0] != '\0' && key[1] == '\0' ? KeyTyping(char32_t(static_cast<unsigned char>(key[0]))) : TKey::Other;
    }

    // The page's name of the key: "ArrowRight", "F1", "E", "Space".
    static std::string KeyName(TKey key)
    {
        for (const NamedKey& k : kNamedKeys)
            if (k.key == key) return k.name;
        if (const int number = FunctionKeyNumber(key)) return "F" + std::to_string(number);
        if (key == TKey::Space) return "Space";
        const char c = KeyCharacter(key);
        return c ? std::string(1, c) : std::string();
    }

    bool Takes(TKey key) const
    {
        return ControlsKey(key) || std::find(commandKeys_.begin(), commandKeys_.end(), key) != commandKeys_.end();
    }

    // Keys go to the main window. The ones it uses do not also scroll the page or move focus.
    // Where the focus is on the twin, the keys its element answers itself (Tab, and Space,
    // Enter or the arrows as the element takes them) stay the page's: the element's own
    // events then reach the program as a screen reader's would. So do those the page's
    // full-screen control answers while it has the focus.
    static EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void* self)
    {
        if (zakon_twin_takes_key(e->key) || zakon_page_takes_key(e->key)) return EM_FALSE;
        auto* backend = static_cast<WebBackend*>(self);
        BackendEvent event;
        event.kind = type == EMSCRIPTEN_EVENT_KEYDOWN ? BackendEvent::Kind::KeyDown : BackendEvent::Kind::KeyUp;
        event.window = backend->canvas_;
        event.key = Key(e->key);
        event.shift = {bool(e->shiftKey), bool(e->ctrlKey), bool(e->altKey)};
        event.repeat = e->repeat != 0;
        if (event.key == TKey::Other || event.key == TKey::F4 || !backend->Takes(event.key)) return EM_FALSE;
        // With Ctrl, Alt or the system key a character or a function key is the browser's
        // (Ctrl+P prints, Ctrl+F5 reloads).
        if ((e->ctrlKey || e->altKey || e->metaKey) && (KeyCharacter(event.key) > ' ' || FunctionKeyNumber(event.key) > 0))
            return EM_FALSE;
        backend->Post(event);
        return EM_TRUE;
    }

    static constexpr double kMostCanvasPixels = 1 << 26;   // 256 MiB a frame-sized copy
    static constexpr int kMostCanvasSide = 16384;
    static constexpr int kFrameMs = 16;                      // between animation frames at 60 Hz
    static constexpr int kDescribePeriodMs = 250;
    static constexpr std::uint32_t kOpaque = 0xFF000000u;   // alpha 255, the fourth byte in memory

    WindowId nextId_ = 1;
    WindowId canvas_ = 0;
    WindowId backdrop_ = 0;
    std::vector<TKey> commandKeys_;   // besides the controls' own, the keys the program takes
    std::vector<TAccessible> twin_;   // the controls of the twin's elements as last told, in its order
    std::pair<int, int> canvasSize_;       // width and height, device pixels
    std::vector<std::uint32_t> opaque_;   // the canvas's pixels as the page puts them
    std::vector<int> presented_;          // a frame's rectangles for the page: x, y, w, h each
    mutable std::string decimalSeparator_;
    std::deque<BackendEvent> events_;
    LoopTurn turn_;
    bool frameRequested_ = false;
    bool turned_ = false;           // the first turn has run
    bool pageLoaded_ = false;       // the page has unpacked what the program looks up late
    bool turnAwaitsPage_ = false;   // a turn was due before that
    long timeout_ = 0;
    bool ended_ = false;
    bool pointerOverCanvas_ = false;
    long finger_ = -1;
};

}  // namespace

// Called by the page's twin: an element asks its control for `action` (TAccessAction's order).
extern "C" EMSCRIPTEN_KEEPALIVE void zakon_twin_request(int index, int action, int value)
{
    if (theBackend) theBackend->TwinRequest(index, TAccessAction(action), value);
}

// Called by the page when the viewport changed size or density.
extern "C" EMSCRIPTEN_KEEPALIVE void zakon_screen_changed()
{
    if (theBackend) theBackend->ScreenChanged();
}

std::unique_ptr<Backend> CreateWebBackend()
{
    return std::make_unique<WebBackend>();
}
