// Merging a frame's damage: overlaps merged only where that composes no extra pixels, touching
// and distant rectangles kept apart, everything clipped to the frame, and a bound on the count
// that merges the nearest first; and a picture's damage gathered row by row.
#include "platform/graphics/Damage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics/RowDamage.h"

namespace {

constexpr TRect kFrame{0, 0, 100, 100};
constexpr TRect kBig{0, 0, 1000, 1000};

std::vector<TRect> Merged(const std::vector<TRect>& added, const TRect& bounds = kFrame)
{
    Damage damage;
    for (const TRect& r : added) damage.Add(r);
    return damage.Take(bounds);
}

std::int64_t Area(const std::vector<TRect>& rects)
{
    std::int64_t area = 0;
    for (const TRect& r : rects) area += std::int64_t(r.Width()) * r.Height();
    return area;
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

TEST(Damage, TooManyRectanglesMergeTheNearestFirstNeverIntoOne)
{
    // Squares on a grid, too far apart to merge.
    std::vector<TRect> added;
    for (int i = 0; i < int(Damage::kMostRects); ++i) added.push_back(Bounds(i % 8 * 120, i / 8 * 120, 40, 40));
    EXPECT_EQ(Merged(added, kBig).size(), Damage::kMostRects) << "at the bound each is composed on its own";

    // One more: the rows of the grid merge, each on its own, but the grid does not become one.
    added.push_back(Bounds(950, 950, 40, 40));
    const std::vector<TRect> merged = Merged(added, kBig);
    EXPECT_LE(merged.size(), Damage::kMostRects);
    EXPECT_GE(merged.size(), 9u);
    EXPECT_LT(Area(merged), 1000 * 1000 / 3) << "far less than their union";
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

TEST(RowDamage, RowsThatLineUpBecomeOneRectangleAndAGapOrAJumpSplitsThem)
{
    struct Case {
        std::string what;
        std::vector<TRect> added;
        std::vector<TRect> taken;
    };
    const std::vector<Case> cases = {
        {"nothing", {}, {}},
        {"a rectangle", {{10, 5, 50, 9}}, {{10, 5, 50, 9}}},
        {"the extent of each row", {{10, 5, 20, 6}, {40, 5, 50, 6}}, {{10, 5, 50, 6}}},
        {"a staircase of small steps", {{0, 0, 10, 1}, {2, 1, 12, 2}, {4, 2, 14, 3}}, {{0, 0, 14, 3}}},
        {"a row between left out", {{0, 0, 10, 1}, {0, 2, 10, 3}}, {{0, 0, 10, 1}, {0, 2, 10, 3}}},
        // The rows' extents are 10 pixels each: joined with the wide one they would waste more.
        {"a jump far to the side", {{0, 0, 10, 2}, {2000, 2, 2010, 3}}, {{0, 0, 10, 2}, {2000, 2, 2010, 3}}},
    };
    for (const Case& c : cases) {
        RowDamage rows;
        for (const TRect& r : c.added) rows.Add(r);
        EXPECT_EQ(rows.Take(), c.taken) << c.what;
        EXPECT_TRUE(rows.Empty()) << c.what;
        EXPECT_TRUE(rows.Take().empty()) << c.what;
    }

    // A long staircase: each rectangle holds at most kRectCost pixels outside the rows.
    RowDamage rows;
    for (int y = 0; y < 500; ++y) rows.Add({y, y, y + 4, y + 1});
    const std::vector<TRect> steps = rows.Take();
    EXPECT_GT(steps.size(), 1u);
    EXPECT_LE(Area(steps), 500 * 4 + std::int64_t(steps.size()) * Damage::kRectCost);
}
