// What dragging a placed stretch costs a frame, against a tick of the animation, in one run: the
// whole program on the off-screen backend on a 1920 × 1080 screen (the window at 1.8 pixels a
// unit, the panel open) with Halley's comet and its three placed stretches. A tick: the timer at
// the fast speed, the step, its drawing and the frame composed and presented. A drag frame: the
// pointer moved with a handle along the path, the start placed anew, the stretches measured, the
// pixels the moved fan covered or covers drawn anew, the table written, the frame composed and
// presented. Processor time, both the same number of frames; the ratio is the figure to compare.
// Run: build/bench/drag_figures
#include <cstdio>
#include <ctime>

#include "app/ExplorePanel.h"
#include "app/Main.h"
#include "app/Program.h"
#include "platform/forms/Application.h"
#include "platform/offscreen/OffscreenBackend.h"
#include "render/PlacedStretches.h"
#include "sim/Bodies.h"

namespace {

constexpr int kFrames = 300;
constexpr int kFastTickMs = 10;

double ProcessorSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

}  // namespace

int main()
{
    OffscreenBackend backend;
    backend.SetScreenSize(1920, 1080);
    StartProgram(backend, std::nullopt, OrbitChoice{*FindBody("halley"), 0.0, kPlacedAreas});
    Application->MainForm()->Show();
    Application->ProcessMessages();
    const WindowId main = frmMain->Handle();
    const auto presents = [&] { return backend.WindowOf(main).presents; };

    // Ticks at the fast speed, each its frame.
    frmMain->trbRychlost->SetPosition(2);
    Application->ProcessMessages();
    frmMain->btnStartClick(nullptr);
    Application->ProcessMessages();
    int ticks = 0;
    const double tickStart = ProcessorSeconds();
    while (ticks < kFrames) {
        const int before = presents();
        backend.Advance(kFastTickMs);
        Application->ProcessMessages();
        ticks += presents() != before;
    }
    const double tickSeconds = ProcessorSeconds() - tickStart;
    frmMain->btnPauzaClick(nullptr);
    Application->ProcessMessages();

    // The first stretch's handle taken and moved along the path, a frame each move.
    const TControl* handle = nullptr;
    for (const TControl* c : frmMain->Controls())
        if (c->Name() == "shpZacatek1") handle = c;
    const PlacedStretches& placed = *frmMain->Model().Placed();
    const TRect h = frmMain->Scale().Rect(handle->BoundsRect());
    backend.MouseMove(main, h.Left + h.Width() / 2, h.Top + h.Height() / 2);
    backend.MouseDown(main, h.Left + h.Width() / 2, h.Top + h.Height() / 2);
    Application->ProcessMessages();
    const TRect paint = frmMain->imgPaint->BoundsRect();
    int drags = 0;
    const double dragStart = ProcessorSeconds();
    for (int i = 0; drags < kFrames; ++i) {
        const TPoint at = ToCanvas(frmMain->ChosenFrame(), PointAt(placed.Path(), i * 0.7 / kFrames));
        const TPoint screen = frmMain->Scale().Point({paint.Left + at.X, paint.Top + at.Y});
        const int before = presents();
        backend.MouseMove(main, screen.X, screen.Y);
        backend.Advance(kFastTickMs);
        Application->ProcessMessages();
        drags += presents() != before;
    }
    const double dragSeconds = ProcessorSeconds() - dragStart;
    backend.MouseUp(main, 0, 0);
    Application->ProcessMessages();

    std::printf("| frames | a tick's frame | a drag's frame | drag ÷ tick |\n| --- | --- | --- | --- |\n");
    std::printf("| %d | %.2f ms | %.2f ms | %.1f |\n", kFrames, tickSeconds / ticks * 1e3, dragSeconds / drags * 1e3,
                dragSeconds / drags / (tickSeconds / ticks));
    Application->DestroyForms();
    return 0;
}
