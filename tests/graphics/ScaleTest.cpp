// Scaled client areas: their size on the screen, the pointer mapped back to the client pixel it
// points at, and damaged rectangles mapped to the screen pixels they touch.
#include "platform/graphics/Scale.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
    int clientWidth, clientHeight;
    TScale scale;
    int shownWidth, shownHeight;
};

std::string Name(const Case& c)
{
    return std::to_string(c.clientWidth) + " x " + std::to_string(c.clientHeight) + " at " +
           std::to_string(c.scale.screen) + "/" + std::to_string(c.scale.client);
}

// Whole scales, fractions that divide evenly, and ones whose lengths are rounded down.
const Case kCases[] = {
    {800, 600, 1, 800, 600},        {800, 600, 3, 2400, 1800},     {800, 600, {4, 5}, 640, 480},
    {800, 600, {5, 6}, 666, 500},   {800, 600, {599, 600}, 798, 599}, {800, 600, {2, 5}, 320, 240},
    {7, 5, {3, 4}, 5, 3},           {3, 1, {1, 3}, 1, 1},
};

}  // namespace

TEST(Scale, IsKeptInLowestTerms)
{
    EXPECT_TRUE(TScale(640, 800) == TScale(4, 5));
    EXPECT_TRUE(TScale(6, 3) == TScale(2));
    EXPECT_TRUE(TScale(6, 3).IsWhole());
    EXPECT_FALSE(TScale(500, 600).IsWhole());
}

TEST(Scale, ShownSizeIsTheClientSizeScaledAndRoundedDown)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(Name(c));
        const TScaling s = Scaling(c.clientWidth, c.clientHeight, c.scale);
        EXPECT_EQ(s.shownWidth, c.shownWidth);
        EXPECT_EQ(s.shownHeight, c.shownHeight);
        EXPECT_EQ(s.ToScreen(Bounds(0, 0, c.clientWidth, c.clientHeight)), Bounds(0, 0, c.shownWidth, c.shownHeight))
            << "the whole client area is the whole shown area";
    }
}

// Every screen pixel of the area maps to a client pixel that is shown on it; one step outside
// the area maps outside the client area, on every side.
TEST(Scale, PointerReachesTheClientPixelShownUnderIt)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(Name(c));
        const TScaling s = Scaling(c.clientWidth, c.clientHeight, c.scale);
        const bool whole = c.scale.IsWhole();
        for (int y = 0; y < s.shownHeight; ++y)
            for (int x = 0; x < s.shownWidth; ++x) {
                const TPoint p = s.ToClient({x, y});
                const TRect shown = s.ToScreen(Bounds(p.X, p.Y, 1, 1));
                if (!Bounds(0, 0, c.clientWidth, c.clientHeight).Contains(p) || !shown.Contains({x, y})) {
                    ADD_FAILURE() << "screen (" << x << ", " << y << ") maps to client (" << p.X << ", " << p.Y
                                  << "), shown at " << shown.Left << ", " << shown.Top << " … " << shown.Right
                                  << ", " << shown.Bottom;
                    return;
                }
                if (whole) {
                    // A whole scale shows a client pixel as a block of exactly that many pixels.
                    EXPECT_EQ(shown.Width(), c.scale.screen);
                    EXPECT_EQ(shown.Height(), c.scale.screen);
                }
            }
        // Shrunk, no two screen pixels in a row point at the same client pixel.
        for (int x = 1; x < s.shownWidth; ++x)
            EXPECT_GT(s.ToClient({x, 0}).X, s.ToClient({x - 1, 0}).X - (whole ? 1 : 0)) << "at x " << x;
        const TPoint before = s.ToClient({-1, -1});
        EXPECT_LT(before.X, 0);
        EXPECT_LT(before.Y, 0);
        const TPoint after = s.ToClient({s.shownWidth, s.shownHeight});
        EXPECT_GE(after.X, c.clientWidth);
        EXPECT_GE(after.Y, c.clientHeight);
    }
}

TEST(Scale, CornersMapToTheClientCorners)
{
    struct Corner {
        TScale scale;
        TPoint screen, client;
    };
    const Corner corners[] = {
        {{4, 5}, {0, 0}, {0, 0}},       {{4, 5}, {639, 479}, {799, 599}}, {{4, 5}, {-1, -1}, {-1, -1}},
        {{4, 5}, {640, 480}, {800, 600}}, {{5, 6}, {665, 499}, {799, 599}}, {{5, 6}, {-1, 500}, {-1, 600}},
        {3, {2399, 1799}, {799, 599}},  {3, {-1, -3}, {-1, -1}},          {3, {-4, 2400}, {-2, 800}},
    };
    for (const Corner& c : corners) {
        const TPoint got = Scaling(800, 600, c.scale).ToClient(c.screen);
        EXPECT_EQ(got, c.client) << c.scale.screen << "/" << c.scale.client << " at (" << c.screen.X << ", "
                                 << c.screen.Y << "): (" << got.X << ", " << got.Y << ")";
    }
}

// A damaged rectangle repaints every screen pixel it shows in part: its edges round outward.
TEST(Scale, DamageCoversTheScreenPixelsItTouches)
{
    struct Damage {
        TScale scale;
        TRect client, screen;
    };
    const Damage damages[] = {
        {{4, 5}, Bounds(5, 10, 5, 5), Bounds(4, 8, 4, 4)},       // on whole screen pixels
        {{4, 5}, Bounds(1, 1, 1, 1), Bounds(0, 0, 2, 2)},        // a pixel inside two screen pixels
        {{4, 5}, Bounds(0, 0, 3, 3), Bounds(0, 0, 3, 3)},        // 0 … 2.4
        {{4, 5}, Bounds(795, 595, 5, 5), Bounds(636, 476, 4, 4)},
        {{5, 6}, Bounds(799, 599, 1, 1), Bounds(665, 499, 1, 1)},
        {3, Bounds(10, 20, 3, 2), Bounds(30, 60, 9, 6)},
        {{4, 5}, TRect{}, TRect{}},
    };
    for (const Damage& d : damages) {
        const TRect got = Scaling(800, 600, d.scale).ToScreen(d.client);
        EXPECT_EQ(got, d.screen) << d.scale.screen << "/" << d.scale.client << " of (" << d.client.Left << ", "
                                 << d.client.Top << ", " << d.client.Right << ", " << d.client.Bottom << "): ("
                                 << got.Left << ", " << got.Top << ", " << got.Right << ", " << got.Bottom << ")";
    }
}
