// Shrinking by area averaging: coverage-weighted means, colours kept where there is nothing to
// mix, and a repainted damaged part that equals shrinking the whole frame.
#include "platform/graphics/AreaAverager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Screen rectangle r of the shrunk frame, written into `shown` (the shown area's size).
void ShrinkInto(const TBitmap& frame, const TScaling& scaling, const TRect& r, TBitmap& shown)
{
    const TAreaAverager averager(scaling);
    for (int y = r.Top; y < r.Bottom; ++y) averager.Row(frame, y, r.Left, r.Right, shown.Row(y) + r.Left);
}

TBitmap Shrunk(const TBitmap& frame, const TScaling& scaling)
{
    TBitmap shown(scaling.shownWidth, scaling.shownHeight, clBlack);
    ShrinkInto(frame, scaling, shown.BoundsRect(), shown);
    return shown;
}

// A colour of its own for every pixel, each channel different, so a mix-up of places or
// channels shows.
TBitmap Pattern(int width, int height, int seed)
{
    TBitmap b(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            b.Pixel(x, y) = RGB(std::uint8_t(x * 7 + y * 3 + seed), std::uint8_t(x * 13 + y * 29 + 2 * seed),
                                std::uint8_t(x * y + 5 * seed));
    return b;
}

std::string Name(const TScaling& s)
{
    return std::to_string(s.clientWidth) + " x " + std::to_string(s.clientHeight) + " to " +
           std::to_string(s.shownWidth) + " x " + std::to_string(s.shownHeight);
}

const TScaling kShrinks[] = {
    Scaling(800, 600, {4, 5}), Scaling(800, 600, {5, 6}), Scaling(800, 600, {599, 600}),
    Scaling(800, 600, {2, 5}), Scaling(7, 5, {3, 4}),     Scaling(9, 9, 1),
};

}  // namespace

TEST(AreaAverager, OneColourStaysThatColour)
{
    for (const TScaling& s : kShrinks)
        for (const TColor colour : {clWhite, TColor(0xEFF7F7), TColor(0x5B99F7), TColor(0x010203)}) {
            SCOPED_TRACE(Name(s));
            EXPECT_EQ(Shrunk(TBitmap(s.clientWidth, s.clientHeight, colour), s),
                      TBitmap(s.shownWidth, s.shownHeight, colour));
        }
}

TEST(AreaAverager, CheckerOfBlackAndWhiteAveragesToGrey)
{
    TBitmap checker(8, 6, clBlack);
    for (int y = 0; y < 6; ++y)
        for (int x = (y + 1) % 2; x < 8; x += 2) checker.Pixel(x, y) = clWhite;
    // Each screen pixel covers two white and two black pixels: 510 / 4 rounds to 128.
    EXPECT_EQ(Shrunk(checker, Scaling(8, 6, {1, 2})), TBitmap(4, 3, clGray));
}

// Five client pixels onto four screen pixels: screen pixel x covers client pixels 1.25·x to
// 1.25·(x+1), so a white column at client x = 1 is a quarter of screen pixel 0 (of its 1.25
// pixels: a fifth) and three quarters of screen pixel 1 (three fifths).
TEST(AreaAverager, EachClientPixelCountsAsMuchAsItIsCovered)
{
    TBitmap line(5, 1, clBlack);
    line.Pixel(1, 0) = clWhite;
    TBitmap want(4, 1, clBlack);
    want.Pixel(0, 0) = RGB(51, 51, 51);
    want.Pixel(1, 0) = RGB(153, 153, 153);
    EXPECT_EQ(Shrunk(line, Scaling(5, 1, {4, 5})), want);
}

// The animation repaints the screen pixels its damaged rectangles touch: what they show then
// equals the whole new frame shrunk, so no seam or stale edge is left.
TEST(AreaAverager, RepaintingTheDamageEqualsShrinkingTheWholeFrame)
{
    for (const TScaling& s : kShrinks) {
        SCOPED_TRACE(Name(s));
        const int w = s.clientWidth, h = s.clientHeight;
        const TBitmap before = Pattern(w, h, 1);
        TBitmap after = before;
        const TRect damage[] = {Bounds(1, 1, 1, 1), Bounds(w / 3, h / 4, w / 5 + 1, 3), Bounds(w - 3, h - 2, 3, 2),
                                Bounds(0, h / 2, 2, h / 2), Bounds(w / 2, 0, 1, 1)};
        const TBitmap changed = Pattern(w, h, 100);
        for (const TRect& d : damage)
            for (int y = d.Top; y < d.Bottom; ++y)
                for (int x = d.Left; x < d.Right; ++x) after.Pixel(x, y) = changed.Pixel(x, y);

        TBitmap shown = Shrunk(before, s);
        for (const TRect& d : damage) ShrinkInto(after, s, s.ToScreen(d), shown);
        EXPECT_EQ(shown, Shrunk(after, s));
    }
}
