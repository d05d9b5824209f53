// One tick and one whole revolution, against one plain fill of the whole 300 × 300 velocity
// overlay as the yardstick. Run: build/bench/tick_bench
#include <benchmark/benchmark.h>

#include "platform/graphics/BitmapCanvas.h"
#include "render/OrbitTick.h"
#include "tests/support/MainWindowGeometry.h"

namespace {

struct Scene {
    TBitmap paintBitmap{kPaintBounds.Width(), kPaintBounds.Height()};
    TBitmap arrowBitmap{kArrowBounds.Width(), kArrowBounds.Height()};
    TBitmapCanvas paint{paintBitmap};
    TBitmapCanvas arrow{arrowBitmap};
    OrbitView view{paint, kPaintBounds, arrow, kArrowBounds, kSunBounds, kMarkerBounds, kFormColor};
    OrbitState state;

    Scene()
    {
        PlaceOnCanvas(state, view);
        ClearCanvases(view);
    }
};

// Two colours in turn: a fill of the colour the overlay already has would rewrite nothing.
void OverlayFill(benchmark::State& bench)
{
    Scene scene;
    TColor colour = 0;
    for (auto _ : bench) {
        scene.arrow.Brush.Color = colour ^= 1;
        scene.arrow.FillRect({0, 0, kArrowBounds.Width(), kArrowBounds.Height()});
        benchmark::DoNotOptimize(scene.arrowBitmap.Row(0));
    }
}
BENCHMARK(OverlayFill);

// Averaged over the whole orbit, since ticks in the sectors also fill a triangle.
void Tick(benchmark::State& bench)
{
    Scene scene;
    for (auto _ : bench) benchmark::DoNotOptimize(OrbitTick(scene.state, scene.view, ","));
}
BENCHMARK(Tick);

void Revolution(benchmark::State& bench)
{
    Scene scene;
    for (auto _ : bench) {
        do OrbitTick(scene.state, scene.view, ",");
        while (scene.state.stepCount != 0);
    }
}
BENCHMARK(Revolution)->Unit(benchmark::kMillisecond);

}  // namespace
