// A frame of dragging the planet in time against an animation tick, in the whole program on
// the off-screen backend at 1920 × 1080 with the panel open (the window drawn at 1.8): a tick
// at the fast speed (the step, its drawing, the readouts, the frame composed), and a frame of a
// drag along the path (the pointer's move, the nearest tick found, the picture taken back,
// put back from one kept or drawn on, the readouts, the frame composed): a hand's pace, 9 ticks
// a frame back and forth, a jump of half the revolution in one frame, and the first such jump.
// On the default orbit and on Halley's comet. And
// the lesson alone: the orbit at a tick replayed from the aphelion, or taken from the ticks kept.
// Run: build/bench/drag_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "app/Main.h"
#include "app/Program.h"
#include "platform/forms/Application.h"
#include "platform/offscreen/OffscreenBackend.h"
#include "sim/Bodies.h"

namespace {

// The program, its panel open on the orbit (argument 0: the default orbit, 1: Halley's comet).
struct Program {
    OffscreenBackend backend;

    explicit Program(const benchmark::State& bench)
    {
        backend.SetScreenSize(1920, 1080);
        const OrbitChoice choice = bench.range(0) == 0 ? OrbitChoice{} : OrbitChoice{*FindBody("halley"), 0.0, 0};
        StartProgram(backend, std::nullopt, choice);
        Application->MainForm()->Show();
        Application->ProcessMessages();
        frmMain->trbRychlost->SetPosition(2);
    }
    ~Program() { Application->DestroyForms(); }

    // The planet's centre on the screen at a tick, where the pointer takes it.
    TPoint PlanetAt(int tick)
    {
        frmMain->MoveTo(tick);
        const TRect r = frmMain->Scale().Rect(frmMain->shpPlaneta->BoundsRect());
        return {r.Left + r.Width() / 2, r.Top + r.Height() / 2};
    }
};

void AnimationTick(benchmark::State& bench)
{
    Program program(bench);
    frmMain->btnStartClick(nullptr);
    for (auto _ : bench) {
        const int before = frmMain->Model().Orbit().Tick();
        while (frmMain->Model().Orbit().Tick() == before) {
            // Straight to the tick, as the window's loop sleeps until its timer is due.
            const std::uint64_t now = program.backend.NowMs();
            program.backend.Advance(std::max(frmMain->tmrMain->DueMs(), now + 1) - now);
            Application->ProcessMessages();
        }
    }
}
BENCHMARK(AnimationTick)->Arg(0)->Arg(1);

// The pointer pressed on the planet and moved from one tick's place to the next of `ticks`.
void Drag(benchmark::State& bench, const std::vector<int>& ticks)
{
    Program program(bench);
    std::vector<TPoint> places;
    for (const int tick : ticks) places.push_back(program.PlanetAt(tick));
    frmMain->MoveTo(ticks.front());
    Application->ProcessMessages();
    const WindowId main = frmMain->Handle();
    program.backend.MouseDown(main, places.front().X, places.front().Y);
    Application->ProcessMessages();
    std::size_t i = 0;
    for (auto _ : bench) {
        i = (i + 1) % places.size();
        program.backend.MouseMove(main, places[i].X, places[i].Y);
        Application->ProcessMessages();
    }
    if (frmMain->Model().CurrentMotion() != Motion::Paused) bench.SkipWithError("the drag did not hold the planet");
}

// Back and forth between ticks 100 and 400, 9 ticks a frame.
void DragAtAHandsPace(benchmark::State& bench)
{
    std::vector<int> ticks;
    for (int t = 100; t < 400; t += 9) ticks.push_back(t);
    for (int t = 400; t > 100; t -= 9) ticks.push_back(t);
    Drag(bench, ticks);
}
BENCHMARK(DragAtAHandsPace)->Arg(0)->Arg(1);

// Half the revolution in one frame, back and forth, the ends a tick further each time: 100 and
// 370, 101 and 371, … 115 and 385.
void DragJump(benchmark::State& bench)
{
    std::vector<int> ticks;
    for (int t = 100; t < 116; ++t) ticks.insert(ticks.end(), {t, t + 270});
    Drag(bench, ticks);
}
BENCHMARK(DragJump)->Arg(0)->Arg(1);

// The first such jump, from 100 to 370, where the picture has not been yet: every tick between
// drawn, the pictures kept on the way. Each time in a program of its own.
void DragFirstJump(benchmark::State& bench)
{
    TPoint from, to;
    {
        Program places(bench);
        from = places.PlanetAt(100);
        to = places.PlanetAt(370);
    }
    for (auto _ : bench) {
        bench.PauseTiming();
        {
            Program program(bench);
            frmMain->MoveTo(100);
            Application->ProcessMessages();
            const WindowId main = frmMain->Handle();
            program.backend.MouseDown(main, from.X, from.Y);
            Application->ProcessMessages();
            bench.ResumeTiming();
            program.backend.MouseMove(main, to.X, to.Y);
            Application->ProcessMessages();
            bench.PauseTiming();
            if (frmMain->Model().Time() != 370) bench.SkipWithError("the jump did not reach tick 370");
        }
        bench.ResumeTiming();
    }
}
BENCHMARK(DragFirstJump)->Arg(0)->Arg(1)->Iterations(20);

// The lesson alone, as a move needs it: the orbit at tick 270 replayed from the aphelion, against
// taken from the revolution's ticks kept (made once for the orbit, at the first move).
OrbitChoice ChoiceOf(const benchmark::State& bench)
{
    return bench.range(0) == 0 ? OrbitChoice{} : OrbitChoice{*FindBody("halley"), 0.0, 0};
}

void ModelReplayed(benchmark::State& bench)
{
    Lesson lesson;
    lesson.Choose(ChoiceOf(bench));
    for (auto _ : bench) {
        lesson.Start();
        for (int i = 0; i < 270; ++i) lesson.Tick();
        benchmark::DoNotOptimize(lesson.Orbit().Live());
    }
}
BENCHMARK(ModelReplayed)->Arg(0)->Arg(1);

void ModelKept(benchmark::State& bench)
{
    Lesson lesson;
    lesson.Choose(ChoiceOf(bench));
    lesson.MoveTo(1);
    for (auto _ : bench) {
        lesson.MoveTo(270);
        benchmark::DoNotOptimize(lesson.Orbit().Live());
    }
}
BENCHMARK(ModelKept)->Arg(0)->Arg(1);

}  // namespace
