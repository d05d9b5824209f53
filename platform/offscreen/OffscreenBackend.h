// The off-screen backend, the SDL2 backend's twin for tests. It supports:
//  - windows with their place on the screen, the last presented frame (SavePng it to look
//    at), the damage of each Present, the stacking order and the cursor last set; injected
//    mouse positions are in the window's pixels;
//  - a screen of 1280 × 800 unless set, which a test may change as a display change would;
//    the decimal separator of the C locale unless set;
//  - a clock that only moves when the test advances it, or when WaitEvent would wait;
//  - events injected by the test, each due at a time (now by default);
//  - screen readers: each window's last description, the announcements, and requests injected
//    as a screen reader would make them.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/forms/Backend.h"

class OffscreenBackend final : public Backend {
public:
    struct Window {
        WindowDesc desc;
        TRect place;                    // on the screen, in screen pixels
        bool shown = false;
        TBitmap frame;                  // the last presented frame
        std::vector<TRect> lastDamage;  // the rectangles of the last Present
        int presents = 0;
        std::vector<TAccessible> described;
    };
    struct Error {
        std::string title;
        std::string message;
    };

    void SetScreenSize(int width, int height) { screen_ = {0, 0, width, height}; }
    // The screen changes size (a projector plugged in, a new resolution): one ScreenChanged.
    void ChangeScreen(int width, int height);
    void SetDecimalSeparator(std::string separator) { decimalSeparator_ = std::move(separator); }
    // The keys the host gives, a desktop's by default: a page's has no Alt+F4 and may have F.
    void SetHostKeys(bool altF4Closes, bool fKeyFullScreen)
    {
        altF4Closes_ = altF4Closes;
        fKeyFullScreen_ = fKeyFullScreen;
    }

    // Moves the clock on.
    void Advance(std::uint64_t ms) { now_ += ms; }

    // Queues an event, due `delayMs` from now (WaitEvent moves the clock to it when waiting).
    void Post(BackendEvent event, std::uint64_t delayMs = 0);
    void MouseMove(WindowId window, int x, int y);
    void MouseDown(WindowId window, int x, int y);
    void MouseUp(WindowId window, int x, int y);
    // A move there, a press and a release.
    void Click(WindowId window, int x, int y);
    // The wheel turned `notches` at a point, positive away from the user.
    void Wheel(WindowId window, int x, int y, int notches);
    void MouseLeave(WindowId window);
    // `repeat`: the system's repeat of a key held down.
    void KeyDown(WindowId window, TKey key, TShiftState shift = {}, bool repeat = false);
    void KeyUp(WindowId window, TKey key, TShiftState shift = {});
    // A press and a release.
    void KeyPress(WindowId window, TKey key, TShiftState shift = {});
    void CloseRequest(WindowId window);
    void Activate(WindowId window);
    // A screen reader's request of the control with that id.
    void Accessible(WindowId window, const std::string& target, TAccessAction action, int value = 0);

    const Window& WindowOf(WindowId window) const;
    const TBitmap& Frame(WindowId window) const { return WindowOf(window).frame; }
    bool SaveFrame(WindowId window, const std::string& path) const;
    // The windows shown, back to front.
    const std::vector<WindowId>& Stacking() const { return stacking_; }
    TCursor Cursor() const { return cursor_; }
    const std::vector<Error>& Errors() const { return errors_; }
    // The window's description as last told, and the program's announcements so far.
    const std::vector<TAccessible>& Described(WindowId window) const { return WindowOf(window).described; }
    // The node of that id in it, nullptr when there is none.
    const TAccessible* Node(WindowId window, const std::string& id) const;
    const std::vector<std::string>& Announcements() const { return announcements_; }
    // How often WaitEvent was called: a loop that polls calls it far more often than one that waits.
    int Waits() const { return waits_; }

    TRect ScreenRect() const override { return screen_; }
    WindowId CreateWindow(const WindowDesc& desc) override;
    void DestroyWindow(WindowId window) override;
    void ShowWindow(WindowId window) override;
    void ResizeWindow(WindowId window, int clientWidth, int clientHeight) override;
    void RaiseWindow(WindowId window) override;
    // The surface is the window's frame, in TColor's order.
    TPixels Surface(WindowId window) override;
    void Present(WindowId window, std::span<const TRect> damage) override;
    // Kept as a frame of that colour, as the window system would show it.
    void PresentColor(WindowId window, int width, int height, TColor color) override;
    void SetCursor(TCursor cursor) override { cursor_ = cursor; }
    bool MirrorsAccessibility() const override { return true; }
    int DescribePeriodMs() const override { return describePeriodMs_; }
    void SetDescribePeriodMs(int ms) { describePeriodMs_ = ms; }
    void Describe(WindowId window, std::span<const TAccessible> nodes) override;
    void Announce(const std::string& text) override { announcements_.push_back(text); }
    std::uint64_t NowMs() override { return now_; }
    // Returns the first event due within the time-out, moving the clock to it; with none,
    // moves the clock by the time-out. Waiting for ever with nothing queued throws.
    std::optional<BackendEvent> WaitEvent(int timeoutMs) override;
    void ShowError(const std::string& title, const std::string& message) override;
    bool AltF4Closes() const override { return altF4Closes_; }
    bool FKeyFullScreen() const override { return fKeyFullScreen_; }
    std::string DecimalSeparator() const override
    {
        return decimalSeparator_.empty() ? Backend::DecimalSeparator() : decimalSeparator_;
    }

private:
    struct Queued {
        std::uint64_t due;
        BackendEvent event;
    };
    Window& Get(WindowId window);

    TRect screen_{0, 0, 1280, 800};
    std::string decimalSeparator_;   // empty: the C locale's
    bool altF4Closes_ = true;
    int describePeriodMs_ = 0;   // described at every frame
    bool fKeyFullScreen_ = false;
    std::uint64_t now_ = 0;
    std::deque<Queued> queue_;   // in due order, posting order among equals
    std::map<WindowId, Window> windows_;
    std::vector<WindowId> stacking_;
    WindowId nextId_ = 1;
    TCursor cursor_ = TCursor::Default;
    std::vector<Error> errors_;
    std::vector<std::string> announcements_;
    int waits_ = 0;
};
