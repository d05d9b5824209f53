// The tick's drawing, recorded call by call, against the orbit's reference figures.
#include <gtest/gtest.h>

#include <cmath>

#include "render/OrbitTick.h"
#include "sim/Sectors.h"
#include "tests/support/MainLayout.h"
#include "tests/support/RecordingCanvas.h"

namespace {

using Kind = CanvasCall::Kind;

// A recorded picture to tick against: two canvases that note their calls, the view drawn through
// them and the orbit's state. The view is built from paint and arrow, so both are declared before
// it, as members are initialized in that order.
struct RecordedView {
    RecordingCanvas paint;
    RecordingCanvas arrow;
    OrbitView view{paint, MainLayout::imgPaint, arrow, MainLayout::imgVektor,
                   MainLayout::imgSlunce, MainLayout::shpPlaneta, MainLayout::Color, {}};
    OrbitState state;

    RecordedView()
    {
        PlaceOnCanvas(state, view);
        ClearCanvases(view);
    }

    // Runs ticks up to and including `step`, recording only the calls of that last tick.
    TickResult TickTo(int step)
    {
        TickResult result;
        while (state.stepCount < step - 1) Tick();
        // Clearing just before the last tick leaves that tick's calls alone in the lists. The
        // count returns to 0 at step 543, so a larger step would loop forever, while TickTo(1)
        // right after the closing step starts the next revolution.
        paint.calls.clear();
        arrow.calls.clear();
        return Tick();
    }

    // Moves the marker and arrow rectangles in the view to where the tick placed them, so the next
    // tick is given the updated bounds.
    TickResult Tick()
    {
        TickResult result = OrbitTick(state, view, ",");
        view.markerBounds = Bounds(result.placement.marker.X, result.placement.marker.Y, 25, 25);
        view.arrowBounds = Bounds(result.placement.overlay.X, result.placement.overlay.Y, 300, 300);
        return result;
    }
};

// The width and mode tell the two blue lines apart: 5 in Copy for the trace, 2 in Xor for the
// radius. A failed ASSERT leaves only this helper, before the points are read, and the calling
// test goes on.
void ExpectLine(const CanvasCall& call, TPoint from, TPoint to, int width, TPenMode mode)
{
    ASSERT_EQ(call.kind, Kind::Line);
    EXPECT_EQ(call.points[0], from);
    EXPECT_EQ(call.points[1], to);
    EXPECT_EQ(call.pen.Width, width);
    EXPECT_EQ(call.pen.Mode, mode);
    EXPECT_EQ(call.pen.Style, TPenStyle::Solid);
    EXPECT_EQ(call.pen.Color, TraceBlue);
}

TEST(OrbitTick, CanvasMappingFromTheLayout)
{
    RecordedView r;
    EXPECT_EQ(r.state.sunX, 541);
    EXPECT_EQ(r.state.sunY, 229);
    EXPECT_EQ(r.state.arrowCx, 150);
    EXPECT_EQ(r.state.arrowCy, 150);
    // At 500 pixels per unit, world x 1 lies left of the sun: 541 − 500 = 41.
    EXPECT_EQ(ToCanvas(r.state, {1.0, 0.0}), (TPoint{41, 229}));
}

// The sum is truncated, not the offset alone: 0.0002 gives 541 − 0.1 = 540.9 and so 540. Below
// zero this differs from rounding down: −0.5 becomes 0, not −1.
TEST(OrbitTick, ToCanvasTruncatesTowardZero)
{
    OrbitState s;
    s.sunX = 541;
    s.sunY = 229;
    struct Case { double worldX; int pixelX; } cases[] = {
        {0.0002, 540},      // 540.9
        {1.083, 0},         // −0.5
        {1.085, -1},        // −1.5
        {-0.0009, 541},     // 541.45
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToCanvas(s, {c.worldX, 0.0}).X, c.pixelX) << "world x " << c.worldX;
}

TEST(OrbitTick, ClearingFillsBothCanvasesAndSetsTheTracePen)
{
    RecordedView r;
    ASSERT_EQ(r.paint.calls.size(), 1u);
    EXPECT_EQ(r.paint.calls[0].points[1], (TPoint{769, 441}));
    EXPECT_EQ(r.paint.calls[0].brush.Color, MainLayout::Color);
    EXPECT_EQ(r.paint.Pen.Width, 5);
    EXPECT_EQ(r.paint.Pen.Color, TraceBlue);
    ASSERT_EQ(r.arrow.calls.size(), 1u);
    EXPECT_EQ(r.arrow.calls[0].points[1], (TPoint{300, 300}));
}

TEST(OrbitTick, FirstTickAfterResetSkipsTheErase)
{
    RecordedView r;
    const TickResult result = r.TickTo(1);
    const auto lines = r.paint.Lines();
    ASSERT_EQ(lines.size(), 2u);
    ExpectLine(lines[0], {41, 229}, {41, 230}, 5, TPenMode::Copy);
    ExpectLine(lines[1], {541, 229}, {41, 230}, 2, TPenMode::Xor);
    EXPECT_TRUE(r.paint.Polygons().empty());
    EXPECT_FALSE(result.readout);
    // The radius line is drawn last in Xor, so the pen has to be set back to Copy afterwards.
    EXPECT_EQ(r.paint.Pen.Mode, TPenMode::Copy);
    EXPECT_EQ(r.paint.Pen.Style, TPenStyle::Solid);

    EXPECT_NEAR(r.state.arrowVec.x, -0.2086, 5e-5);
    EXPECT_NEAR(r.state.arrowVec.y, 20.8571, 5e-5);
    EXPECT_EQ(result.placement.marker, (TPoint{37, 234}));
    // The arrow picture is centred on the marker: 12 is half of 25 rounded down and 150 half of
    // 300, which gives (−101, 96).
    EXPECT_EQ(result.placement.overlay, (TPoint{37 + 12 - 150, 234 + 12 - 150}));
}

TEST(OrbitTick, FirstTickArrow)
{
    RecordedView r;
    r.TickTo(1);
    const auto& calls = r.arrow.calls;
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].kind, Kind::FillRect);
    EXPECT_EQ(calls[0].brush.Color, MainLayout::Color);
    ASSERT_EQ(calls[1].kind, Kind::Line);
    EXPECT_EQ(calls[1].points[0], (TPoint{150, 150}));
    // The vector's y of 20.8571 ends the shaft at 150 + 20.8571 = 170.86, cut to 170.
    EXPECT_EQ(calls[1].points[1], (TPoint{150, 170}));
    EXPECT_EQ(calls[1].pen.Width, 2);
    EXPECT_EQ(calls[1].pen.Color, clBlack);
    ASSERT_EQ(calls[2].kind, Kind::Polygon);
    EXPECT_EQ(calls[2].points, (std::vector<TPoint>{{150, 177}, {144, 167}, {156, 166}}));
    EXPECT_EQ(calls[2].pen.Style, TPenStyle::Clear);
    EXPECT_EQ(calls[2].brush.Color, clBlack);
    // The head is filled with a Clear pen to have no outline; left that way, the pen would not
    // draw the next shaft.
    EXPECT_EQ(r.arrow.Pen.Style, TPenStyle::Solid);
}

TEST(OrbitTick, FirstSectorStepFillsItsTriangle)
{
    RecordedView r;
    const TickResult result = r.TickTo(151);
    const auto polygons = r.paint.Polygons();
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0].points, (std::vector<TPoint>{{541, 229}, {192, 395}, {194, 396}}));
    EXPECT_EQ(polygons[0].pen.Style, TPenStyle::Clear);
    EXPECT_EQ(polygons[0].brush.Color, kSectors[0].color);
    ASSERT_TRUE(result.readout);
    EXPECT_EQ(result.readout->sector, 0);
    // A sector ends at 0,100 T after 54 steps, so one step is about 0.00185 T, rounded to 0,002.
    EXPECT_EQ(result.readout->text, "0,002 T");
    EXPECT_EQ(r.state.sectorStep, 1);

    // Erase of the previous radius line, then the fill, the trace and the new radius line.
    ASSERT_EQ(r.paint.calls.size(), 4u);
    // The same ends, width and mode as when it was drawn, so the second Xor restores the pixels.
    // It must come before the fill, which would change the pixels under the line.
    ExpectLine(r.paint.calls[0], {541, 229}, {192, 395}, 2, TPenMode::Xor);
    EXPECT_EQ(r.paint.calls[1].kind, Kind::Polygon);
    ExpectLine(r.paint.calls[2], {192, 395}, {194, 396}, 5, TPenMode::Copy);
    ExpectLine(r.paint.calls[3], {541, 229}, {194, 396}, 2, TPenMode::Xor);
}

TEST(OrbitTick, PerihelionPassage)
{
    RecordedView r;
    const TickResult result = r.TickTo(271);
    const auto lines = r.paint.Lines();
    ASSERT_EQ(lines.size(), 3u);
    ExpectLine(lines[1], {612, 235}, {612, 226}, 5, TPenMode::Copy);
    EXPECT_EQ(result.placement.marker, (TPoint{608, 230}));
    const CanvasCall shaft = r.arrow.Lines().at(0);
    const int dx = shaft.points[1].X - shaft.points[0].X;
    const int dy = shaft.points[1].Y - shaft.points[0].Y;
    // Cutting both coordinates to whole pixels can change the length by up to about 1.41, hence
    // the tolerance of 1.5.
    EXPECT_NEAR(std::hypot(dx, dy), 146, 1.5);
    EXPECT_LT(dy, -140);   // up the screen
    EXPECT_EQ(result.readout->sector, 1);
}

TEST(OrbitTick, ClosingStepRemovesItsRadiusLineAndResets)
{
    RecordedView r;
    const TickResult result = r.TickTo(543);
    const auto lines = r.paint.Lines();
    ASSERT_EQ(lines.size(), 4u);
    ExpectLine(lines[1], {41, 226}, {41, 227}, 5, TPenMode::Copy);
    ExpectLine(lines[2], {541, 229}, {41, 227}, 2, TPenMode::Xor);
    // Repeating the line just drawn cancels it. The first tick of the next revolution skips the
    // erase, so a line left here would stay on the canvas.
    ExpectLine(lines[3], {541, 229}, {41, 227}, 2, TPenMode::Xor);
    EXPECT_FALSE(result.readout);
    EXPECT_EQ(r.state.stepCount, 0);
    EXPECT_EQ(r.paint.Pen.Mode, TPenMode::Copy);

    // The next revolution starts again without an erase.
    r.TickTo(1);
    EXPECT_EQ(r.paint.Lines().size(), 2u);
}

TEST(OrbitTick, StepsOutsideTheSectorsLeaveTheBrushAlone)
{
    RecordedView r;
    // Set after the constructor's clearing, so that only a tick could replace this colour.
    r.paint.Brush.Color = 0x123456;
    for (int step = 1; step <= 150; ++step) {
        r.TickTo(step);
        ASSERT_TRUE(r.paint.Polygons().empty()) << "step " << step;
    }
    EXPECT_EQ(r.paint.Brush.Color, 0x123456u);
}

TEST(OrbitTick, ReadoutsCountUpThenHold)
{
    RecordedView r;
    std::string last[3];
    for (int step = 1; step <= 543; ++step) {
        const TickResult result = r.TickTo(step);
        // Later texts replace earlier ones, so the last reading of each sector remains; a sector
        // never read out stays empty and fails the check.
        if (result.readout) last[result.readout->sector] = result.readout->text;
    }
    for (const auto& text : last) EXPECT_EQ(text, "0,100 T");
}

}  // namespace
