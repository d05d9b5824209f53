// The placed stretches drawn in part: where a stretch moved, the canvas comes out pixel for pixel
// as the whole canvas drawn anew, at both scales, with the planet's trace and radius line on it.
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

TEST(PlacedStretchesDrawing, AMovedStretchDrawnInPartIsTheWholeDrawnAnew)
{
    const RevolutionPath path = RevolutionPathOf({*FindBody("halley"), 0.0, kPlacedAreas});
    const SweptFrame frame = FitSweptOrbit(path.choice.eccentricity, MainLayout::imgPaint, {0, 80.0, 12.0});
    const std::vector<AreaSpan> before{{0.95, 1.05, 0x009FE6}, {0.2, 0.3, 0x882233}, {0.45, 0.55, 0x739E00}};
    // The second moved over the top, and onto the third.
    for (const double moved : {0.72, 0.5}) {
        for (const double factor : {1.0, 1.8}) {
            SCOPED_TRACE(::testing::Message() << "moved to " << moved << " at " << factor);
            std::vector<AreaSpan> after = before;
            after[1] = {moved, moved + 0.1, before[1].color};
            const PlanetSoFar planet{0.4, PointAt(path, 0.4)};
            Canvas part{{factor}}, whole{{factor}};
            const PathOnCanvas onCanvas = PathOnCanvasOf(path, frame, part.scale);
            DrawPlacedStretches(onCanvas, before, planet, part.view);
            DrawPlacedStretches(onCanvas, after, planet, part.view,
                                Union(FanBounds(onCanvas, before[1]), FanBounds(onCanvas, after[1])));
            DrawPlacedStretches(onCanvas, after, planet, whole.view);
            EXPECT_EQ(Differing(part.paintBitmap, whole.paintBitmap), 0);
            EXPECT_GT(Differing(part.paintBitmap, Canvas{{factor}}.paintBitmap), 1000) << "something is drawn";
        }
    }
}

}  // namespace
