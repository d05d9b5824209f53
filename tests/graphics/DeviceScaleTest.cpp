#include "platform/graphics/DeviceScale.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr double kScales[] = {0.25, 0.8, 1.0, 4.0 / 3.0, 1.8, 2.0, 3.6, 8.0};

}  // namespace

// Every device pixel belongs to exactly one unit's pixels, and each unit maps back to itself;
// negative pixels (a drag out of the window) too.
TEST(DeviceScale, UnitIsTheExactInverseOfPx)
{
    for (const double factor : kScales) {
        SCOPED_TRACE("scale " + std::to_string(factor));
        const TDeviceScale scale{factor};
        for (int px = -40; px < 3000; ++px) {
            const int unit = scale.Unit(px);
            EXPECT_LE(scale.Px(unit), px);
            EXPECT_GT(scale.Px(unit + 1), px);
        }
        if (factor >= 1) {
            for (int unit = -10; unit < 800; ++unit) EXPECT_EQ(scale.Unit(scale.Px(unit)), unit);
        }
    }
}

// Shapes that share an edge in units share it in pixels, and the scaled window fills the
// rounded size exactly.
TEST(DeviceScale, RectanglesTileWithoutGapsOrOverlaps)
{
    for (const double factor : kScales) {
        const TDeviceScale scale{factor};
        const TRect left = scale.Rect({8, 16, 777, 457});
        const TRect right = scale.Rect({777, 16, 786, 457});
        EXPECT_EQ(left.Right, right.Left) << factor;
        EXPECT_EQ(scale.Rect({0, 0, 800, 600}), (TRect{0, 0, scale.Px(800), scale.Px(600)})) << factor;
        EXPECT_GE(scale.Pen(1), 1) << factor;
    }
    EXPECT_EQ(TDeviceScale{1.8}.Rect({647, 480, 779, 505}), (TRect{1165, 864, 1402, 909}));
    EXPECT_EQ(TDeviceScale{1.8}.Pen(5), 9);
    EXPECT_EQ(TDeviceScale{0.25}.Pen(2), 1);
}

TEST(DeviceScale, ToLayoutCoversThePixels)
{
    const TDeviceScale scale{1.8};
    const TRect units = scale.ToLayout(TRect{100, 50, 103, 52});
    EXPECT_LE(scale.Px(units.Left), 100);
    EXPECT_GE(scale.Px(units.Right), 103);
    EXPECT_LE(scale.Px(units.Top), 50);
    EXPECT_GE(scale.Px(units.Bottom), 52);
    EXPECT_TRUE(scale.ToLayout(TRect{}).IsEmpty());
}

TEST(DeviceScale, FittingScaleTakesTheTighterDirection)
{
    struct Case {
        int width, height;
        double factor;
    };
    for (const Case& c : {Case{1920, 1080, 1.8}, Case{1280, 800, 4.0 / 3.0}, Case{3840, 2160, 3.6},
                          Case{640, 480, 0.8}, Case{800, 600, 1.0}, Case{2400, 1800, 3.0}})
        EXPECT_DOUBLE_EQ(FittingScale({0, 0, c.width, c.height}, 800, 600).factor, c.factor) << c.width;
    EXPECT_TRUE(FittingScale({}, 800, 600).IsOne()) << "no screen: as designed";
}
