// Merging a frame's damage: overlaps merged only where that composes no extra pixels, touching
// and distant rectangles kept apart, everything clipped to the frame, and a bound on the count.
#include "platform/graphics/Damage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr TRect kFrame{0, 0, 100, 100};

std::vector<TRect> Merged(const std::vector<TRect>& added, const TRect& bounds = kFrame)
{
    Damage damage;
    for (const TRect& r : added) damage.Add(r);
    return damage.Take(bounds);
}

}  // namespace

TEST(Damage, MergesOnlyWhereNoExtraPixelsAreComposed)
{
    struct Case {
        std::string what;
        std::vector<TRect> added;
        std::vector<TRect> merged;
    };
    const std::vector<Case> cases = {
        {"nothing", {}, {}},
        {"one", {{1, 2, 3, 4}}, {{1, 2, 3, 4}}},
        {"the same twice", {{0, 0, 10, 10}, {0, 0, 10, 10}}, {{0, 0, 10, 10}}},
        {"one inside the other", {{0, 0, 10, 10}, {2, 2, 4, 4}}, {{0, 0, 10, 10}}},
        {"overlapping in a band", {{0, 0, 10, 10}, {5, 0, 15, 10}}, {{0, 0, 15, 10}}},
        // The union (15 × 15) would compose more than the two (2 × 10 × 10): a staircase stays one.
        {"overlapping corners", {{0, 0, 10, 10}, {5, 5, 15, 15}}, {{0, 0, 10, 10}, {5, 5, 15, 15}}},
        {"touching side by side", {{0, 0, 10, 10}, {10, 0, 20, 10}}, {{0, 0, 10, 10}, {10, 0, 20, 10}}},
        {"touching one above the other", {{0, 0, 10, 10}, {0, 10, 10, 20}}, {{0, 0, 10, 10}, {0, 10, 10, 20}}},
        {"far apart", {{0, 0, 10, 10}, {50, 50, 60, 60}}, {{0, 0, 10, 10}, {50, 50, 60, 60}}},
        // The third bridges the first two: merged with one, the result takes in the other too.
        {"a bridge", {{0, 0, 10, 10}, {20, 0, 30, 10}, {5, 0, 25, 10}}, {{0, 0, 30, 10}}},
        {"clipped to the frame", {{-5, -5, 10, 10}, {90, 95, 120, 130}}, {{0, 0, 10, 10}, {90, 95, 100, 100}}},
        {"outside or empty", {{100, 0, 110, 10}, {-10, -10, 0, 0}, {5, 5, 5, 20}, {}}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Merged(c.added), c.merged) << c.what;
}

TEST(Damage, TooManyRectanglesBecomeTheirUnion)
{
    // Distant one-pixel rectangles on a diagonal: none merges with another.
    std::vector<TRect> added;
    for (int i = 0; i < int(Damage::kMostRects); ++i) added.push_back(Bounds(i, i * 2 % 97, 1, 1));
    EXPECT_EQ(Merged(added).size(), Damage::kMostRects) << "at the bound each is composed on its own";

    added.push_back({98, 98, 99, 99});
    EXPECT_EQ(Merged(added), std::vector<TRect>({{0, 0, 99, 99}})) << "one more: all as one";
}

TEST(Damage, TakeLeavesNothingBehind)
{
    Damage damage;
    EXPECT_TRUE(damage.Empty());
    damage.Add({});   // even an empty rectangle asks for a frame
    EXPECT_FALSE(damage.Empty());
    damage.Add({0, 0, 4, 4});
    EXPECT_EQ(damage.Take(kFrame), std::vector<TRect>({{0, 0, 4, 4}}));
    EXPECT_TRUE(damage.Empty());
    EXPECT_TRUE(damage.Take(kFrame).empty());

    damage.Add({0, 0, 4, 4});
    damage.Clear();
    EXPECT_TRUE(damage.Empty());
}
