// The placed stretches drawn in part: where a stretch moved, the canvas comes out pixel for pixel
// as the whole canvas drawn anew, at three scales, with the planet's trace and radius line on it.
#include <gtest/gtest.h>

#include <vector>

#include "platform/graphics/BitmapCanvas.h"
#include "render/PlacedStretches.h"
#include "sim/Bodies.h"
#include "tests/support/MainLayout.h"

namespace {

struct Canvas {
    TDeviceScale scale;
    TBitmap paintBitmap{scale.Px(MainLayout::imgPaint.Width()), scale.Px(MainLayout::imgPaint.Height())};
    TBitmap arrowBitmap{1, 1};
    TBitmapCanvas paint{paintBitmap};
    TBitmapCanvas arrow{arrowBitmap};
    OrbitView view{paint, MainLayout::imgPaint, arrow, MainLayout::imgVektor,
                   MainLayout::imgSlunce, MainLayout::shpPlaneta, MainLayout::Color, scale};
};

int Differing(const TBitmap& a, const TBitmap& b)
{
    int n = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) n += a.Pixel(x, y) != b.Pixel(x, y);
    return n;
}

// Moved again and again, over the top, onto another, two at once, and as the planet goes on
// between the moves (its trace longer, its radius line elsewhere, down and up from the sun, then
// gone at the close).
TEST(PlacedStretchesDrawing, AMovedStretchDrawnInPartIsTheWholeDrawnAnew)
{
    const RevolutionPath path = RevolutionPathOf({*FindBody("halley"), 0.0, kPlacedAreas});
    const SweptFrame frame = FitSweptOrbit(path.choice.eccentricity, MainLayout::imgPaint, {0, 80.0, 12.0});
    const std::vector<AreaSpan> before{{0.95, 1.05, 0x009FE6}, {0.2, 0.3, 0x882233}, {0.45, 0.55, 0x739E00}};
    struct Move {
        int stretch;
        double to;
        double traced;
    };
    // The second over the top and onto the third, a step along, the first two at once.
    const std::vector<std::vector<Move>> moves{{{1, 0.72, 0.4}},  {{1, 0.5, 0.4}},  {{1, 0.503, 0.45}},
                                               {{0, 0.1, 0.45}, {1, 0.02, 0.45}}, {{2, 0.6, 0.7}},
                                               {{2, 0.75, 0.7}}, {{2, 0.9, 1.0}}};
    // Below 1 the lines are a pixel thin.
    for (const double factor : {0.6, 1.0, 1.8}) {
        SCOPED_TRACE(::testing::Message() << "at " << factor);
        Canvas part{{factor}};
        const PathOnCanvas onCanvas = PathOnCanvasOf(path, frame, part.scale);
        std::vector<AreaSpan> spans = before;
        const auto planetAt = [&](double traced) {
            return PlanetSoFar{traced, traced < 1.0 ? std::optional<Vec2>(PointAt(path, traced)) : std::nullopt};
        };
        StretchesOnCanvas shown = DrawPlacedStretches(onCanvas, spans, planetAt(0.4), part.view);
        for (const std::vector<Move>& move : moves) {
            for (const Move& m : move) spans[std::size_t(m.stretch)] = {m.to, m.to + 0.1, spans[std::size_t(m.stretch)].color};
            const PlanetSoFar planet = planetAt(move.front().traced);
            // The planet's ticks draw on the canvas between the moves, as the whole drawn anew has
            // it; what `shown` knows of the lines is the planet's before.
            if (planet.traced != shown.planet.traced) DrawPlacedStretches(onCanvas, shown.spans, planet, part.view);
            MovePlacedStretches(onCanvas, spans, planet, shown, part.view);
            Canvas whole{{factor}};
            DrawPlacedStretches(onCanvas, spans, planet, whole.view);
            SCOPED_TRACE(::testing::Message() << "stretch " << move.front().stretch << " moved to " << move.front().to);
            EXPECT_EQ(Differing(part.paintBitmap, whole.paintBitmap), 0);
            EXPECT_GT(Differing(part.paintBitmap, Canvas{{factor}}.paintBitmap), 1000) << "something is drawn";
        }
    }
}

}  // namespace
