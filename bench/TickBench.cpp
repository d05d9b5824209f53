// One tick and one whole revolution, against one plain fill of the whole velocity overlay as the
// yardstick, at the designed size (the argument 10: a scale of 1.0) and as drawn on a 3840 × 2160
// screen (36: 3.6, a 1080 × 1080 overlay); and a tick of Halley's comet in twelve areas, the
// chosen orbit that takes the most steps a tick. Run: build/bench/tick_bench
#include <benchmark/benchmark.h>

#include "platform/graphics/BitmapCanvas.h"
#include "render/OrbitTick.h"
#include "render/SweptTick.h"
#include "sim/Bodies.h"
#include "tests/support/MainLayout.h"

namespace {

struct Scene {
    TDeviceScale scale;
    TBitmap paintBitmap{scale.Px(MainLayout::imgPaint.Width()), scale.Px(MainLayout::imgPaint.Height())};
    TBitmap arrowBitmap{scale.Px(MainLayout::imgVektor.Width()), scale.Px(MainLayout::imgVektor.Height())};
    TBitmapCanvas paint{paintBitmap};
    TBitmapCanvas arrow{arrowBitmap};
    OrbitView view{paint, MainLayout::imgPaint, arrow, MainLayout::imgVektor,
                   MainLayout::imgSlunce, MainLayout::shpPlaneta, MainLayout::Color, scale};
    OrbitState state;

    // The benchmark's argument is the scale in tenths.
    explicit Scene(const benchmark::State& bench) : scale{bench.range(0) / 10.0}
    {
        PlaceOnCanvas(state, view);
        ClearCanvases(view);
    }
};

// Two colours in turn: a fill of the colour the overlay already has would rewrite nothing.
void OverlayFill(benchmark::State& bench)
{
    Scene scene(bench);
    TColor colour = 0;
    for (auto _ : bench) {
        scene.arrow.Brush.Color = colour ^= 1;
        scene.arrow.FillRect(scene.arrowBitmap.BoundsRect());
        benchmark::DoNotOptimize(scene.arrowBitmap.Row(0));
    }
}
BENCHMARK(OverlayFill)->Arg(10)->Arg(36);

// Averaged over the whole orbit, since ticks in the sectors also fill a triangle.
void Tick(benchmark::State& bench)
{
    Scene scene(bench);
    for (auto _ : bench) benchmark::DoNotOptimize(OrbitTick(scene.state, scene.view, ","));
}
BENCHMARK(Tick)->Arg(10)->Arg(36);

// Averaged over the whole orbit likewise; every tick of it fills one or two areas.
void HalleyTick(benchmark::State& bench)
{
    Scene scene(bench);
    SweptOrbit orbit = MakeSweptOrbit({*FindBody("halley"), 0.0, 12});
    const SweptFrame frame = FitSweptOrbit(orbit.eccentricity, MainLayout::imgPaint,
                                           {MainLayout::lblVyklad.Bottom, ArrowReach(MainLayout::imgVektor),
                                            MainLayout::shpPlaneta.Height() / 2.0});
    for (auto _ : bench) {
        StepSweptOrbit(orbit);
        benchmark::DoNotOptimize(DrawSweptTick(orbit, frame, scene.view));
    }
}
BENCHMARK(HalleyTick)->Arg(10)->Arg(36);

void Revolution(benchmark::State& bench)
{
    Scene scene(bench);
    for (auto _ : bench) {
        do OrbitTick(scene.state, scene.view, ",");
        while (scene.state.stepCount != 0);
    }
}
BENCHMARK(Revolution)->Arg(10)->Arg(36)->Unit(benchmark::kMillisecond);

}  // namespace
