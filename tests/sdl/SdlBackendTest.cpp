// The SDL2 backend on a real X server: where windows appear, what a screenshot shows after a
// present, how X input arrives as backend events, and that an idle wait does not spin.
// Needs DISPLAY (tools/with-xserver.sh provides one, with or without a window manager);
// input is sent with xdotool and the screen read back with ImageMagick's import.
#include "platform/sdl/SdlBackend.h"
#include "tests/sdl/XDisplay.h"

#include <gtest/gtest.h>

#include <pthread.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/support/Process.h"

namespace {

using Kind = BackendEvent::Kind;

constexpr TColor kFormColor = 0xEFF7F7;

std::string Output(const std::string& command)
{
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

void Xdotool(const std::string& arguments)
{
    ASSERT_EQ(std::system(("xdotool " + arguments).c_str()), 0) << arguments;
}

// The X id of a window with that title (as window managers read it, UTF-8), or "".
std::string WindowNamed(const std::string& title)
{
    const std::string tree = Output("xwininfo -root -tree");
    const std::size_t at = tree.find(" \"" + title + "\"");
    if (at == std::string::npos) return "";
    const std::size_t start = tree.rfind("0x", at);
    return tree.substr(start, at - start);
}

bool WindowManagerRunning()
{
    return Output("xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null").find("window id") != std::string::npos;
}

// The whole screen as the X server has it.
TBitmap Screenshot()
{
    const std::string ppm = Output("import -window root -depth 8 ppm:- 2>/dev/null");
    std::size_t at = 0;
    const auto number = [&] {
        while (at < ppm.size() && std::isspace(static_cast<unsigned char>(ppm[at]))) ++at;
        std::size_t end = at;
        while (end < ppm.size() && std::isdigit(static_cast<unsigned char>(ppm[end]))) ++end;
        const int value = std::stoi(ppm.substr(at, end - at));
        at = end;
        return value;
    };
    if (ppm.compare(0, 2, "P6") != 0) throw std::runtime_error("import gave no PPM screenshot");
    at = 2;
    const int width = number(), height = number();
    number();  // maximum value, 255
    ++at;      // the single white space before the samples
    TBitmap shot(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x, at += 3)
            shot.Pixel(x, y) = RGB(std::uint8_t(ppm[at]), std::uint8_t(ppm[at + 1]), std::uint8_t(ppm[at + 2]));
    return shot;
}

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

class SdlBackend : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!HasXDisplay()) GTEST_SKIP() << kNoXDisplay;
        backend = CreateSdlBackend();
        screen = backend->ScreenRect();
    }

    // The full-screen backdrop and the centred 800 × 600 window, shown and presented.
    void OpenBothWindows()
    {
        backdrop = backend->CreateWindow({.title = "backdrop", .maximized = true, .backdrop = true});
        main = backend->CreateWindow({"2. tesvarův zákon", 800, 600, false});
        backdropFrame = TBitmap(screen.Width(), screen.Height(), clBlack);
        mainFrame = TBitmap(800, 600, kFormColor);
        ShowAndPresent();
    }

    // Shows both windows, the main one in front, and presents their frames whole.
    void ShowAndPresent()
    {
        backend->ShowWindow(backdrop);
        backend->ShowWindow(main);
        backend->RaiseWindow(main);
        Settle();
        PresentAll(backdrop, backdropFrame);
        PresentAll(main, mainFrame);
    }

    // Copies the frame's damaged rectangles into the window's surface and presents them, as a
    // form's compose paints into it.
    void PresentFrame(WindowId window, const TBitmap& frame, std::span<const TRect> damage)
    {
        const TPixels surface = backend->Surface(window);
        for (const TRect& d : damage) {
            const TRect r = Intersect(d, Intersect(frame.BoundsRect(), surface.BoundsRect()));
            for (int y = r.Top; y < r.Bottom; ++y) CopyPixels(frame.Row(y) + r.Left, surface.Row(y) + r.Left, r.Width(), surface);
        }
        backend->Present(window, damage);
    }

    void PresentAll(WindowId window, const TBitmap& frame)
    {
        const TRect all = frame.BoundsRect();
        PresentFrame(window, frame, {&all, 1});
    }

    // Handles events until none comes for a while, keeping them.
    void Settle(int quietMs = 300)
    {
        while (auto e = backend->WaitEvent(quietMs)) seen.push_back(*e);
    }

    // The first event that matches, keeping those before it; nullopt after a few seconds.
    std::optional<BackendEvent> WaitFor(const std::function<bool(const BackendEvent&)>& match)
    {
        const std::uint64_t deadline = backend->NowMs() + 5000;
        while (backend->NowMs() < deadline) {
            const auto e = backend->WaitEvent(int(deadline - backend->NowMs()));
            if (!e) break;
            seen.push_back(*e);
            if (match(*e)) return e;
        }
        return std::nullopt;
    }

    std::optional<BackendEvent> WaitFor(Kind kind, WindowId window)
    {
        return WaitFor([=](const BackendEvent& e) { return e.kind == kind && e.window == window; });
    }

    TPoint MainOrigin() const
    {
        return {screen.Left + (screen.Width() - 800) / 2, screen.Top + (screen.Height() - 600) / 2};
    }

    std::unique_ptr<Backend> backend;
    TRect screen;
    WindowId backdrop = 0;
    WindowId main = 0;
    TBitmap backdropFrame;
    TBitmap mainFrame;
    std::vector<BackendEvent> seen;
};

}  // namespace

TEST(SdlBackendStart, FailsWithTheCauseWhenThereIsNoDisplay)
{
    const char* saved = std::getenv("DISPLAY");
    const std::string restore = saved != nullptr ? saved : "";
    struct Case {
        const char* display;  // nullptr: unset
        const char* mentions;
    };
    for (const Case& c : {Case{nullptr, "DISPLAY is not set"}, Case{":97531", "DISPLAY=:97531"}}) {
        SetEnvironment("DISPLAY", c.display);
        try {
            CreateSdlBackend();
            ADD_FAILURE() << "a backend without a display";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
            EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos) << "one line";
        }
    }
    if (saved != nullptr) SetEnvironment("DISPLAY", restore.c_str());
}

TEST_F(SdlBackend, WindowsSitWhereTheProgramPutsThem)
{
    const TBitmap before = Screenshot();
    ASSERT_EQ(before.BoundsRect(), Bounds(0, 0, screen.Right, screen.Bottom)) << "the screen is the X screen";

    backdrop = backend->CreateWindow({.title = "backdrop", .maximized = true, .backdrop = true});
    main = backend->CreateWindow({"2. tesvarův zákon", 800, 600, false});
    backdropFrame = TBitmap(screen.Width(), screen.Height(), clBlack);
    // Markers in the backdrop's corners and the main window's corners, in colours whose
    // channels differ so that a swap of red and blue shows.
    for (const TPoint p : {TPoint{0, 0}, TPoint{screen.Width() - 1, screen.Height() - 1}})
        backdropFrame.Pixel(p.X, p.Y) = 0x00336699;
    mainFrame = TBitmap(800, 600, kFormColor);
    mainFrame.Pixel(0, 0) = 0x0000FF00;
    mainFrame.Pixel(799, 599) = 0x00FF8000;
    for (int y = 50; y < 80; ++y)
        for (int x = 100; x < 140; ++x) mainFrame.Pixel(x, y) = clRed;
    ShowAndPresent();

    const TBitmap shot = Screenshot();
    const TPoint o = MainOrigin();
    EXPECT_EQ(shot.Pixel(0, 0), 0x00336699u);
    EXPECT_EQ(shot.Pixel(screen.Width() - 1, screen.Height() - 1), 0x00336699u);
    EXPECT_EQ(shot.Pixel(1, 1), clBlack);
    EXPECT_EQ(shot.Pixel(o.X, o.Y), 0x0000FF00u) << "main window's top-left corner";
    EXPECT_EQ(shot.Pixel(o.X + 799, o.Y + 599), 0x00FF8000u) << "main window's bottom-right corner";
    EXPECT_EQ(shot.Pixel(o.X - 1, o.Y), clBlack) << "no border around the main window";
    EXPECT_EQ(shot.Pixel(o.X + 800, o.Y + 599), clBlack);
    EXPECT_EQ(shot.Pixel(o.X + 1, o.Y + 1), kFormColor);
    EXPECT_EQ(shot.Pixel(o.X + 100, o.Y + 50), clRed);
    EXPECT_EQ(shot.Pixel(o.X + 139, o.Y + 79), clRed);
    EXPECT_EQ(shot.Pixel(o.X + 140, o.Y + 79), kFormColor);
}

TEST_F(SdlBackend, PresentShowsOnlyTheDamagedRectangles)
{
    OpenBothWindows();
    TBitmap changed(800, 600, 0x00123456);
    const TRect damage[] = {Bounds(10, 20, 30, 40), Bounds(700, 500, 100, 100), Bounds(790, -5, 50, 10)};
    PresentFrame(main, changed, damage);

    const TBitmap shot = Screenshot();
    const TPoint o = MainOrigin();
    EXPECT_EQ(shot.Pixel(o.X + 10, o.Y + 20), 0x00123456u);
    EXPECT_EQ(shot.Pixel(o.X + 39, o.Y + 59), 0x00123456u);
    EXPECT_EQ(shot.Pixel(o.X + 40, o.Y + 59), kFormColor);
    EXPECT_EQ(shot.Pixel(o.X + 9, o.Y + 20), kFormColor);
    EXPECT_EQ(shot.Pixel(o.X + 799, o.Y + 599), 0x00123456u);
    EXPECT_EQ(shot.Pixel(o.X + 799, o.Y + 0), 0x00123456u) << "a rectangle partly outside is clipped";
    EXPECT_EQ(shot.Pixel(o.X + 799, o.Y + 5), kFormColor);
    EXPECT_EQ(shot.Pixel(o.X + 400, o.Y + 300), kFormColor);
}

namespace {

// How many pixels of the window's place on the screenshot differ from `frame`, reporting the first.
int DifferencesFrom(const TBitmap& shot, TPoint origin, const TBitmap& frame)
{
    int differences = 0;
    for (int y = 0; y < frame.Height(); ++y)
        for (int x = 0; x < frame.Width(); ++x) {
            const TColor want = frame.Pixel(x, y);
            const TColor got = shot.Pixel(origin.X + x, origin.Y + y);
            if (got != want && differences++ == 0)
                ADD_FAILURE() << "window pixel (" << x << ", " << y << ") is " << std::hex << got << ", not " << want;
        }
    return differences;
}

// A colour of its own for every pixel, with channels that differ so a swap shows.
TBitmap Gradient(int width, int height)
{
    TBitmap frame(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) frame.Pixel(x, y) = RGB(std::uint8_t(x), std::uint8_t(y), std::uint8_t(x + y));
    return frame;
}

}  // namespace

// The frame is shown pixel for pixel, the pointer arrives in the window's pixels, and a resized
// window is centred on the screen again at its new size.
TEST_F(SdlBackend, WindowShowsItsFramePixelForPixelAndResizesCentred)
{
    backdrop = backend->CreateWindow({.title = "backdrop", .maximized = true, .backdrop = true});
    const WindowDesc desc{"pixels", 200, 150, false};
    main = backend->CreateWindow(desc);
    const TRect place = WindowPlace(desc, screen);
    backdropFrame = TBitmap(screen.Width(), screen.Height(), clBlack);
    mainFrame = Gradient(200, 150);
    ShowAndPresent();
    const TPoint o{place.Left, place.Top};
    TBitmap shot = Screenshot();
    EXPECT_EQ(DifferencesFrom(shot, o, mainFrame), 0);
    for (const TPoint p : {TPoint{o.X - 1, o.Y}, TPoint{o.X + 200, o.Y + 149}, TPoint{o.X + 199, o.Y + 150}})
        EXPECT_EQ(shot.Pixel(p.X, p.Y), clBlack) << "the window is 200 × 150, at (" << p.X << ", " << p.Y << ")";

    // Only the damaged rectangles change; one reaching out of the frame is clipped.
    const TBitmap changed(200, 150, 0x00123456);
    const TRect damage[] = {Bounds(10, 20, 3, 2), Bounds(195, -5, 10, 10)};
    PresentFrame(main, changed, damage);
    for (const TRect& d : damage) {
        const TRect r = Intersect(d, mainFrame.BoundsRect());
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x) mainFrame.Pixel(x, y) = 0x00123456;
    }
    EXPECT_EQ(DifferencesFrom(Screenshot(), o, mainFrame), 0);

    Xdotool("mousemove " + std::to_string(o.X + 50) + " " + std::to_string(o.Y + 40));
    EXPECT_TRUE(WaitFor([&](const BackendEvent& e) {
        return e.kind == Kind::MouseMove && e.window == main && e.pos == TPoint{50, 40};
    })) << "no move to (50, 40)";
    Xdotool("mousedown 1 mousemove " + std::to_string(o.X - 1) + " " + std::to_string(o.Y + 40) + " mouseup 1");
    const auto up = WaitFor(Kind::MouseUp, main);
    ASSERT_TRUE(up);
    EXPECT_EQ(up->pos, (TPoint{-1, 40})) << "one pixel left of the window is outside it";

    backend->ResizeWindow(main, 360, 270);
    const TRect resized = WindowPlace({"pixels", 360, 270, false}, screen);
    mainFrame = Gradient(360, 270);
    Settle();
    // The backdrop uncovered on the way is exposed: shown again, as a form does.
    PresentAll(backdrop, backdropFrame);
    PresentAll(main, mainFrame);
    shot = Screenshot();
    EXPECT_EQ(DifferencesFrom(shot, {resized.Left, resized.Top}, mainFrame), 0);
    EXPECT_EQ(shot.Pixel(resized.Left - 1, resized.Top), clBlack);
    EXPECT_EQ(shot.Pixel(resized.Right, resized.Bottom - 1), clBlack);
}

TEST_F(SdlBackend, ShowingAWindowExposesIt)
{
    main = backend->CreateWindow({"exposed", 200, 100, false});
    backend->ShowWindow(main);
    EXPECT_TRUE(WaitFor(Kind::Exposed, main));
}

TEST_F(SdlBackend, TitleAndIconReachTheWindowSystem)
{
    TBitmap icon(16, 16, clRed);
    main = backend->CreateWindow({"2. tesvarův zákon", 320, 200, false, &icon});
    backend->ShowWindow(main);
    Settle();
    const std::string id = WindowNamed("2. tesvarův zákon");
    ASSERT_FALSE(id.empty()) << "no window with the UTF-8 title";
    EXPECT_NE(Output("xprop -id " + id + " _NET_WM_ICON").find("Icon (16 x 16)"), std::string::npos);
}

TEST_F(SdlBackend, StartUpActivatesTheBackdropThenTheRaisedMainWindow)
{
    // The program's start: the backdrop is shown; its activation shows and raises the main
    // window at once, before the focus events of the showing have been handed out.
    backdrop = backend->CreateWindow({.title = "backdrop", .maximized = true, .backdrop = true});
    main = backend->CreateWindow({"2. tesvarův zákon", 800, 600, false});
    backend->ShowWindow(backdrop);
    backend->RaiseWindow(backdrop);
    ASSERT_TRUE(WaitFor(Kind::Activated, backdrop));
    backend->ShowWindow(main);
    backend->RaiseWindow(main);
    EXPECT_TRUE(WaitFor(Kind::Activated, main));
    Settle();
    BackendEvent last{};
    for (const BackendEvent& e : seen)
        if (e.kind == Kind::Activated) last = e;
    EXPECT_EQ(last.window, main) << "the main window stays the active one";
}

TEST_F(SdlBackend, MouseArrivesInClientPixels)
{
    OpenBothWindows();
    const TPoint o = MainOrigin();
    seen.clear();
    Xdotool("mousemove " + std::to_string(o.X + 123) + " " + std::to_string(o.Y + 45));
    const auto move = WaitFor([&](const BackendEvent& e) {
        return e.kind == Kind::MouseMove && e.window == main && e.pos == TPoint{123, 45};
    });
    EXPECT_TRUE(move) << "no move to (123, 45) in the main window";

    for (const int button : {1, 3, 2}) {
        SCOPED_TRACE(button);
        Xdotool("click " + std::to_string(button));
        const auto down = WaitFor(Kind::MouseDown, main);
        ASSERT_TRUE(down);
        EXPECT_EQ(down->button, button);
        EXPECT_EQ(down->pos, (TPoint{123, 45}));
        const auto up = WaitFor(Kind::MouseUp, main);
        ASSERT_TRUE(up);
        EXPECT_EQ(up->button, button);
    }

    // A drag out of the window: it keeps the pointer until the release, outside coordinates
    // and all (a track bar's thumb follows, a pressed button lets go).
    seen.clear();
    Xdotool("mousedown 1 mousemove " + std::to_string(o.X - 30) + " " + std::to_string(o.Y + 45) + " mouseup 1");
    const auto up = WaitFor(Kind::MouseUp, main);
    ASSERT_TRUE(up) << "the release goes to the window the press was in";
    EXPECT_EQ(up->pos, (TPoint{-30, 45}));
    const auto dragged = std::find_if(seen.begin(), seen.end(), [&](const BackendEvent& e) {
        return e.kind == Kind::MouseMove && e.window == main && e.pos == TPoint{-30, 45};
    });
    EXPECT_NE(dragged, seen.end()) << "no move outside the window while the button was held";

    // Out of the main window onto the backdrop, through its top-left corner.
    Xdotool("mousemove " + std::to_string(o.X + 3) + " " + std::to_string(o.Y + 3));
    ASSERT_TRUE(WaitFor(Kind::MouseMove, main));
    seen.clear();
    Xdotool("mousemove " + std::to_string(o.X - 20) + " " + std::to_string(o.Y - 20));
    EXPECT_TRUE(WaitFor(Kind::MouseLeave, main));
    EXPECT_TRUE(WaitFor([&](const BackendEvent& e) {
        return e.kind == Kind::MouseMove && e.window == backdrop && e.pos == TPoint{o.X - 20, o.Y - 20};
    })) << "the backdrop's client area is the screen";
    for (const BackendEvent& e : seen)
        EXPECT_FALSE(e.kind == Kind::MouseMove && e.window == main)
            << "a move in the window it left, to (" << e.pos.X << ", " << e.pos.Y << ")";
}

TEST_F(SdlBackend, ClickOnTheInactiveBackdropActivatesItEveryTime)
{
    OpenBothWindows();
    const TPoint o = MainOrigin();
    // The program's answer to the backdrop's activation: the main window in front again.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        seen.clear();
        Xdotool("mousemove " + std::to_string(o.X / 2) + " " + std::to_string(o.Y / 2) + " click 1");
        const auto down = WaitFor(Kind::MouseDown, backdrop);
        ASSERT_TRUE(down) << "the activating click itself counts";
        bool activatedFirst = false;
        for (const BackendEvent& e : seen) {
            if (e.kind == Kind::MouseDown) break;
            activatedFirst = activatedFirst || (e.kind == Kind::Activated && e.window == backdrop);
        }
        EXPECT_TRUE(activatedFirst) << "Activated comes before the click";
        backend->RaiseWindow(main);
        EXPECT_TRUE(WaitFor(Kind::Activated, main)) << "the raised window is the active one again";
        Settle();
    }
    // The main window is in front and has the keyboard.
    seen.clear();
    Xdotool("key Escape");
    const auto key = WaitFor(Kind::KeyDown, main);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->key, TKey::Escape);
    EXPECT_EQ(Screenshot().Pixel(o.X + 1, o.Y + 1), kFormColor);
}

TEST_F(SdlBackend, KeysArriveWithTheirModifiers)
{
    OpenBothWindows();
    struct Case {
        const char* keys;
        TKey key;
        TShiftState shift;
    };
    const std::vector<Case> cases = {
        {"Tab", TKey::Tab, {}},
        {"shift+Tab", TKey::Tab, {true, false, false}},
        {"space", TKey::Space, {}},
        {"Return", TKey::Enter, {}},
        {"KP_Enter", TKey::Enter, {}},
        {"Left", TKey::Left, {}},
        {"Right", TKey::Right, {}},
        {"Up", TKey::Up, {}},
        {"Down", TKey::Down, {}},
        {"Home", TKey::Home, {}},
        {"End", TKey::End, {}},
        {"Prior", TKey::PageUp, {}},
        {"Next", TKey::PageDown, {}},
        {"ctrl+a", TKey::Other, {false, true, false}},
        {"F4", TKey::F4, {}},
        {"F1", TKey::F1, {}},
        {"F5", TKey::F5, {}},
        {"p", TKey::P, {}},
        {"shift+a", TKey::A, {true, false, false}},
        {"b", TKey::B, {}},
        {"e", TKey::E, {}},
        {"2", TKey::Digit2, {}},
        {"period", TKey::Period, {}},
        {"z", TKey::Z, {}},
        {"o", TKey::O, {}},
        {"0", TKey::Digit0, {}},
        {"9", TKey::Digit9, {}},
        {"F12", TKey::F12, {}},
        {"minus", TKey::Minus, {}},
        {"comma", TKey::Comma, {}},
        {"bracketleft", TKey::LeftBracket, {}},
        {"BackSpace", TKey::Backspace, {}},
        {"Delete", TKey::Delete, {}},
        {"Insert", TKey::Insert, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Xdotool(std::string("key ") + c.keys);
        const auto down = WaitFor([&](const BackendEvent& e) { return e.kind == Kind::KeyDown && e.key == c.key; });
        ASSERT_TRUE(down);
        EXPECT_EQ(down->window, main);
        EXPECT_EQ(down->shift.Shift, c.shift.Shift);
        EXPECT_EQ(down->shift.Ctrl, c.shift.Ctrl);
        EXPECT_EQ(down->shift.Alt, c.shift.Alt);
        EXPECT_TRUE(WaitFor([&](const BackendEvent& e) { return e.kind == Kind::KeyUp && e.key == c.key; }));
    }
}

TEST_F(SdlBackend, AltF4IsACloseRequestOrAKey)
{
    OpenBothWindows();
    Xdotool("key alt+F4");
    if (WindowManagerRunning()) {
        // The window manager turns it into a close request for the focused window.
        EXPECT_TRUE(WaitFor(Kind::CloseRequested, main));
    } else {
        // With none, the toolkit sees the key and decides.
        const auto down = WaitFor([](const BackendEvent& e) { return e.kind == Kind::KeyDown && e.key == TKey::F4; });
        ASSERT_TRUE(down);
        EXPECT_EQ(down->window, main);
        EXPECT_TRUE(down->shift.Alt);
    }
}

TEST_F(SdlBackend, InterruptSignalAsksToQuit)
{
    OpenBothWindows();
    Settle();
    // Sent to this thread, as a terminal's Ctrl+C reaches the program's only thread.
    const pthread_t waiter = pthread_self();
    std::thread interrupter([waiter] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        pthread_kill(waiter, SIGINT);
    });
    const auto e = backend->WaitEvent(-1);  // no time-out: only the signal ends the wait
    interrupter.join();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->kind, Kind::Quit);
}

TEST_F(SdlBackend, IdleWaitSleeps)
{
    OpenBothWindows();
    Settle();
    const std::uint64_t start = backend->NowMs();
    const double cpuStart = CpuSeconds();
    const auto e = backend->WaitEvent(2000);
    const double cpu = CpuSeconds() - cpuStart;
    const std::uint64_t waited = backend->NowMs() - start;
    EXPECT_FALSE(e) << "nothing happened, yet an event came";
    EXPECT_GE(waited, 1999u) << "returned before the time-out";
    const double share = cpu / (double(waited) / 1000.0);
    std::cout << "idle wait: " << waited << " ms, processor " << cpu * 1000 << " ms (" << share * 100 << " %)\n";
    RecordProperty("IdleCpuPercent", std::to_string(share * 100));
    EXPECT_LT(share, 0.10) << "the wait spins instead of sleeping";
}

TEST_F(SdlBackend, ShowErrorWritesOneLineAndShowsABox)
{
    // The box blocks until dismissed, as for a fatal error: a helper presses Return in it once
    // it is on the screen, and as a last resort closes its connection so the test cannot hang.
    std::atomic<bool> shown = false;
    std::thread dismisser([&shown] {
        for (int tries = 0; tries < 100; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            const std::string id = WindowNamed("Chyba zkoušky");
            if (id.empty()) {
                if (shown) return;  // dismissed
                continue;
            }
            if (Output("xwininfo -id " + id).find("IsViewable") == std::string::npos) continue;
            shown = true;
            Output("xdotool windowfocus " + id + " sleep 0.1 key Return 2>&1");
        }
        const std::string id = WindowNamed("Chyba zkoušky");
        if (!id.empty()) Output("xdotool windowkill " + id + " 2>&1");
    });
    testing::internal::CaptureStderr();
    backend->ShowError("Chyba zkoušky", "Obrázek nelze načíst:\nSND_KOMENT");
    const std::string err = testing::internal::GetCapturedStderr();
    dismisser.join();
    EXPECT_TRUE(shown) << "no message box on the screen";
    EXPECT_EQ(err, "Chyba zkoušky: Obrázek nelze načíst: SND_KOMENT\n");
}

namespace {

// The X server's first output that is lit, and its mode, from xrandr (e.g. "screen", "1280x800").
std::pair<std::string, std::string> LitOutput()
{
    const std::string out = Output("xrandr 2>/dev/null");
    const std::size_t connected = out.find(" connected");
    if (connected == std::string::npos) return {};
    const std::size_t start = out.rfind('\n', connected) + 1;
    const std::size_t current = out.find('*', connected);
    if (current == std::string::npos) return {};
    const std::size_t modeStart = out.rfind('\n', current) + 1;
    std::string mode = out.substr(modeStart, current - modeStart);
    mode = mode.substr(mode.find_first_not_of(' '));
    return {out.substr(start, connected - start), mode.substr(0, mode.find(' '))};
}

}  // namespace

// A monitor given another resolution (xrandr): it is reported once, for all the windows, the
// screen is the new one, and the backdrop and a centred window resized to it fill and sit in it;
// and given the first one back, a larger one, that is reported too.
TEST_F(SdlBackend, ANewResolutionIsReportedOnce)
{
    const auto [output, mode] = LitOutput();
    if (output.empty()) GTEST_SKIP() << "xrandr finds no lit output on this X server";
    OpenBothWindows();
    Settle();
    seen.clear();

    // Xvfb's screen can shrink below its size at start, not grow beyond it.
    const int width = screen.Width() - 160, height = screen.Height() - 120;
    const std::string name = "zakon-test-" + std::to_string(width) + "x" + std::to_string(height);
    const std::string timing = std::to_string(width) + " " + std::to_string(width + 8) + " " + std::to_string(width + 16) +
                               " " + std::to_string(width + 24) + " " + std::to_string(height) + " " +
                               std::to_string(height + 1) + " " + std::to_string(height + 2) + " " +
                               std::to_string(height + 3);
    Output("xrandr --newmode " + name + " 60 " + timing + " 2>&1");
    Output("xrandr --addmode " + output + " " + name + " 2>&1");
    ASSERT_EQ(std::system(("xrandr --output " + output + " --mode " + name).c_str()), 0);
    struct Restore {
        std::string output, mode, name;
        ~Restore()
        {
            std::system(("xrandr --output " + output + " --mode " + mode).c_str());
            std::system(("xrandr --delmode " + output + " " + name + " && xrandr --rmmode " + name).c_str());
        }
    } restore{output, mode, name};

    EXPECT_TRUE(WaitFor(Kind::ScreenChanged, 0)) << "the change was not reported, for every window at once";
    const TRect changed = backend->ScreenRect();
    EXPECT_EQ(changed, Bounds(0, 0, width, height));

    backend->ResizeWindow(backdrop, changed.Width(), changed.Height());
    backend->ResizeWindow(main, 200, 150);
    backdropFrame = TBitmap(changed.Width(), changed.Height(), clBlack);
    backdropFrame.Pixel(changed.Width() - 1, changed.Height() - 1) = 0x00336699;
    mainFrame = Gradient(200, 150);
    Settle();
    PresentAll(backdrop, backdropFrame);
    PresentAll(main, mainFrame);
    const TBitmap shot = Screenshot();
    ASSERT_EQ(shot.BoundsRect(), changed) << "the X screen has the new size";
    EXPECT_EQ(shot.Pixel(changed.Width() - 1, changed.Height() - 1), 0x00336699u) << "the backdrop reaches the corner";
    const TRect place = WindowPlace({"pixels", 200, 150, false}, changed);
    EXPECT_EQ(DifferencesFrom(shot, {place.Left, place.Top}, mainFrame), 0);
    EXPECT_EQ(shot.Pixel(place.Left - 1, place.Top), clBlack);

    seen.clear();
    Settle();
    for (const BackendEvent& e : seen)
        EXPECT_NE(e.kind, Kind::ScreenChanged) << "told again of a screen that stayed as it was";

    // Back to the first resolution: a screen that grows is told as well.
    ASSERT_EQ(std::system(("xrandr --output " + output + " --mode " + mode).c_str()), 0);
    EXPECT_TRUE(WaitFor(Kind::ScreenChanged, 0)) << "the growth was not reported";
    EXPECT_EQ(backend->ScreenRect(), screen);
}
