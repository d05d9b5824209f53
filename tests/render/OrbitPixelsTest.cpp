// The tick on real pixels: the radius line leaves nothing behind, and the sectors' areas agree.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/graphics/BitmapCanvas.h"
#include "platform/graphics/PngFile.h"
#include "render/OrbitTick.h"
#include "sim/Sectors.h"
#include "tests/support/MainLayout.h"

namespace {

// Passes calls through to a bitmap canvas, leaving out what `keep` rejects.
class FilteringCanvas final : public TCanvas {
public:
    enum class Keep { All, NoRadiusLines, FillsOnly };

    FilteringCanvas(TBitmap& bitmap, Keep keep) : target_(bitmap), keep_(keep) {}

    void FillRect(const TRect& rect) override { Sync().FillRect(rect); }
    void MoveTo(int x, int y) override { Sync().MoveTo(x, y); }
    void LineTo(int x, int y) override
    {
        const bool radius = Pen.Mode == TPenMode::Xor;
        if (keep_ == Keep::All || (keep_ == Keep::NoRadiusLines && !radius)) Sync().LineTo(x, y);
        else target_.MoveTo(x, y);
    }
    void Polygon(std::span<const TPoint> points) override { Sync().Polygon(points); }
    void Draw(int x, int y, const TBitmap& picture) override { Sync().Draw(x, y, picture); }

private:
    TBitmapCanvas& Sync()
    {
        target_.Pen = Pen;
        target_.Brush = Brush;
        return target_;
    }

    TBitmapCanvas target_;
    Keep keep_;
};

// Draws one whole revolution from a cleared canvas at the scale and returns the orbit bitmap.
TBitmap Revolution(FilteringCanvas::Keep keep, TDeviceScale scale = {})
{
    TBitmap paintBitmap(scale.Px(MainLayout::imgPaint.Width()), scale.Px(MainLayout::imgPaint.Height()));
    TBitmap arrowBitmap(scale.Px(MainLayout::imgVektor.Width()), scale.Px(MainLayout::imgVektor.Height()));
    FilteringCanvas paint(paintBitmap, keep);
    FilteringCanvas arrow(arrowBitmap, FilteringCanvas::Keep::All);
    OrbitView view{paint, MainLayout::imgPaint, arrow, MainLayout::imgVektor,
                   MainLayout::imgSlunce, MainLayout::shpPlaneta, MainLayout::Color, scale};
    OrbitState state;
    PlaceOnCanvas(state, view);
    ClearCanvases(view);
    do OrbitTick(state, view, ",");
    while (state.stepCount != 0);
    return paintBitmap;
}

std::map<TColor, int> Areas(const TBitmap& bitmap)
{
    std::map<TColor, int> area;
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x) ++area[bitmap.Pixel(x, y)];
    return area;
}

// The scales of the screens classrooms have, from a small projector to 3840 × 2160.
class OrbitPixels : public ::testing::TestWithParam<double> {};

INSTANTIATE_TEST_SUITE_P(Scales, OrbitPixels, ::testing::Values(0.8, 1.0, 4.0 / 3.0, 1.8, 2.0, 3.6));

TEST_P(OrbitPixels, ARevolutionLeavesNoRadiusLineResidue)
{
    const TDeviceScale scale{GetParam()};
    const TBitmap drawn = Revolution(FilteringCanvas::Keep::All, scale);
    const TBitmap withoutRadius = Revolution(FilteringCanvas::Keep::NoRadiusLines, scale);
    if (scale.IsOne()) SavePng(drawn, ZAKON_TEST_OUTPUT "/orbit-revolution.png");

    int differing = 0;
    for (int y = 0; y < drawn.Height(); ++y)
        for (int x = 0; x < drawn.Width(); ++x) differing += drawn.Pixel(x, y) != withoutRadius.Pixel(x, y);
    EXPECT_EQ(differing, 0);

    // Nothing of the exclusive-or mix of the radius line with anything on the canvas remains.
    std::set<TColor> mixes;
    for (const TColor under : {MainLayout::Color, TraceBlue, kSectors[0].color, kSectors[1].color, kSectors[2].color})
        mixes.insert(under ^ TraceBlue);
    int mixed = 0;
    for (int y = 0; y < drawn.Height(); ++y)
        for (int x = 0; x < drawn.Width(); ++x) mixed += mixes.count(drawn.Pixel(x, y));
    EXPECT_EQ(mixed, 0);
}

// At any scale the sectors are as large as the law says, s² times their area at the designed
// size, and as equal to each other.
TEST_P(OrbitPixels, SectorsSweepEqualAreas)
{
    const double factor = GetParam();
    std::map<TColor, int> area = Areas(Revolution(FilteringCanvas::Keep::FillsOnly, {factor}));
    std::map<TColor, int> designed = Areas(Revolution(FilteringCanvas::Keep::FillsOnly));

    // 54 steps of 0.00125 world units² each, at 500 pixels per unit.
    const double expected = 54 * 0.00125 * 500 * 500 * factor * factor;
    for (const Sector& sector : kSectors) {
        EXPECT_NEAR(area[sector.color], expected, 0.03 * expected) << std::hex << sector.color;
        EXPECT_NEAR(area[sector.color], designed[sector.color] * factor * factor, 0.02 * expected)
            << std::hex << sector.color;
    }
}

}  // namespace
