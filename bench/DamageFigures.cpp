// How closely the frame's damage follows what changes: one revolution at the fast speed on the
// off-screen backend, on screens where the window is drawn at 1, 1.8, 3.6 and 5.4 device pixels
// a unit (and at 1.8 with the panel "Prozkoumat" open, and with the first law shown), counting for each frame the pixels that
// differ from the frame before and the pixels and rectangles presented.
// Run: build/bench/damage_figures, or build/bench/damage_figures --frames <width> <height>: the
// rectangles the window presents in a revolution on a screen of that size, a line a tick of the
// fast speed, "x y w h" a rectangle, empty at a tick that presents nothing (what
// bench/bare_window replays a tick apart, at the program's own rate).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/ExplorePanel.h"
#include "app/Main.h"
#include "app/Program.h"
#include "platform/forms/Application.h"
#include "platform/graphics/Damage.h"
#include "platform/offscreen/OffscreenBackend.h"

namespace {

constexpr int kFastTickMs = 10;   // the fast speed's timer, as the message loop runs it
// The message loop composes at most every FramePeriodMs, at a tick: a frame every so many ticks,
// showing them all. Here each tick is composed on its own, so their damage is joined as the
// window's would be.
constexpr int kTicksAFrame = (FramePeriodMs + kFastTickMs - 1) / kFastTickMs;

struct Screen {
    const char* name;
    int width;
    int height;
    bool panel;
    bool firstLaw = false;
};

struct Frame {
    std::int64_t changed = 0;
    std::int64_t presented = 0;
    std::vector<TRect> rects;
    TRect window;   // the window's frame, the bounds of its damage
};

std::int64_t Differing(const TBitmap& a, const TBitmap& b)
{
    if (a.Width() != b.Width() || a.Height() != b.Height()) return std::int64_t(b.Width()) * b.Height();
    std::int64_t n = 0;
    for (int y = 0; y < a.Height(); ++y) {
        const TColor* p = a.Row(y);
        const TColor* q = b.Row(y);
        for (int x = 0; x < a.Width(); ++x) n += p[x] != q[x];
    }
    return n;
}

std::vector<Frame> Revolution(const Screen& screen)
{
    OffscreenBackend backend;
    backend.SetScreenSize(screen.width, screen.height);
    StartProgram(backend);
    Application->MainForm()->Show();
    Application->ProcessMessages();
    const WindowId main = frmMain->Handle();
    auto click = [&](const TControl* control) {
        const TRect r = frmMain->Scale().Rect(control->BoundsRect());
        backend.Click(main, r.Left + r.Width() / 2, r.Top + r.Height() / 2);
        Application->ProcessMessages();
    };
    if (screen.panel) click(frmMain->Explore().btnProzkoumat);
    if (screen.firstLaw) frmMain->SetFirstLaw(true);
    frmMain->trbRychlost->SetFocus();
    backend.KeyPress(main, TKey::End);
    Application->ProcessMessages();
    click(frmMain->btnStart);

    std::vector<Frame> frames;
    TBitmap before = backend.Frame(main);
    do {
        const int presents = backend.WindowOf(main).presents;
        backend.Advance(kFastTickMs);
        Application->ProcessMessages();
        const OffscreenBackend::Window& window = backend.WindowOf(main);
        if (window.presents == presents) continue;
        Frame f;
        f.changed = Differing(before, window.frame);
        f.rects = window.lastDamage;
        f.window = {0, 0, window.frame.Width(), window.frame.Height()};
        for (const TRect& r : window.lastDamage) f.presented += std::int64_t(r.Width()) * r.Height();
        frames.push_back(f);
        before = window.frame;
    } while (frmMain->Model().Orbit().Tick() != 0);
    Application->DestroyForms();
    return frames;
}

// The revolution's frames as the window's message loop presents them, a line a tick.
void PrintWindowsFrames(int width, int height)
{
    const std::vector<Frame> ticks = Revolution({"", width, height, false});
    for (std::size_t first = 0; first < ticks.size(); first += kTicksAFrame) {
        Damage joined;
        const std::size_t end = std::min(ticks.size(), first + kTicksAFrame);
        for (std::size_t t = first; t < end; ++t)
            for (const TRect& r : ticks[t].rects) joined.Add(r);
        for (std::size_t quiet = first + 1; quiet < end; ++quiet) std::printf("\n");
        for (const TRect& r : joined.Take(ticks[first].window)) std::printf("%d %d %d %d ", r.Left, r.Top, r.Width(), r.Height());
        std::printf("\n");
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--frames") == 0) {
        PrintWindowsFrames(std::atoi(argv[2]), std::atoi(argv[3]));
        return 0;
    }
    const Screen screens[] = {
        {"1 (800 × 600)", 800, 600, false},
        {"1.8 (1920 × 1080)", 1920, 1080, false},
        {"1.8, the panel open", 1920, 1080, true},
        {"1.8, the first law shown", 1920, 1080, false, true},
        {"3.6 (3840 × 2160)", 3840, 2160, false},
        {"5.4 (5760 × 3240)", 5760, 3240, false},
    };
    std::printf("| scale | frames | presented ÷ changed pixels | rectangles a frame, mean | most | frames at the bound (%zu) |\n",
                Damage::kMostRects);
    std::printf("| --- | --- | --- | --- | --- | --- |\n");
    for (const Screen& screen : screens) {
        const std::vector<Frame> frames = Revolution(screen);
        std::int64_t changed = 0, presented = 0;
        std::size_t rects = 0, most = 0, atBound = 0;
        for (const Frame& f : frames) {
            changed += f.changed;
            presented += f.presented;
            rects += f.rects.size();
            most = std::max(most, f.rects.size());
            atBound += f.rects.size() >= Damage::kMostRects;
        }
        std::printf("| %s | %zu | %.2f | %.1f | %zu | %zu |\n", screen.name, frames.size(),
                    changed ? double(presented) / double(changed) : 0.0, double(rects) / double(frames.size()), most,
                    atBound);
    }
    return 0;
}
