// Resizing by area averaging: coverage-weighted means, colours kept where there is nothing to
// mix, sharp blocks when enlarged, and a redone part that equals resizing the whole picture.
#include "platform/graphics/AreaAverager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A source's size and the size it is shown at.
struct Resize {
    int sourceWidth, sourceHeight, width, height;
};

// Destination rectangle r of the resized source, written into `shown` (of the destination's size).
void ResizeInto(const TBitmap& source, const Resize& s, const TRect& r, TBitmap& shown)
{
    const TAreaAverager averager(s.sourceWidth, s.sourceHeight, s.width, s.height);
    for (int y = r.Top; y < r.Bottom; ++y) averager.Row(source, y, r.Left, r.Right, shown.Row(y) + r.Left);
}

// The destination pixels that show any part of source rectangle r: r scaled, rounded outward.
TRect Touched(const TRect& r, const Resize& s)
{
    const auto from = [](int c, int source, int shown) { return c * shown / source; };
    const auto to = [](int c, int source, int shown) { return (c * shown + source - 1) / source; };
    return {from(r.Left, s.sourceWidth, s.width), from(r.Top, s.sourceHeight, s.height),
            to(r.Right, s.sourceWidth, s.width), to(r.Bottom, s.sourceHeight, s.height)};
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

std::string Name(const Resize& s)
{
    return std::to_string(s.sourceWidth) + " x " + std::to_string(s.sourceHeight) + " to " + std::to_string(s.width) +
           " x " + std::to_string(s.height);
}

// Shrinks by common fractions and by a hair, a tiny odd one, one kept at its size; enlargements
// by a whole and a fractional factor, and one each way.
const Resize kResizes[] = {
    {800, 600, 640, 480}, {800, 600, 666, 500}, {800, 600, 798, 599}, {800, 600, 320, 240}, {7, 5, 5, 3},
    {9, 9, 9, 9},         {10, 10, 30, 30},     {32, 32, 57, 57},     {203, 33, 365, 59},  {12, 9, 7, 20},
};

}  // namespace

TEST(AreaAverager, OneColourStaysThatColour)
{
    for (const Resize& s : kResizes)
        for (const TColor colour : {clWhite, TColor(0xEFF7F7), TColor(0x5B99F7), TColor(0x010203)}) {
            SCOPED_TRACE(Name(s));
            EXPECT_EQ(ResizeByAreaAverage(TBitmap(s.sourceWidth, s.sourceHeight, colour), s.width, s.height),
                      TBitmap(s.width, s.height, colour));
        }
}

TEST(AreaAverager, CheckerOfBlackAndWhiteAveragesToGrey)
{
    TBitmap checker(8, 6, clBlack);
    for (int y = 0; y < 6; ++y)
        for (int x = (y + 1) % 2; x < 8; x += 2) checker.Pixel(x, y) = clWhite;
    // Each screen pixel covers two white and two black pixels: 510 / 4 rounds to 128.
    EXPECT_EQ(ResizeByAreaAverage(checker, 4, 3), TBitmap(4, 3, clGray));
}

// Five source pixels onto four: destination pixel x covers source pixels 1.25·x to 1.25·(x+1),
// so a white column at source x = 1 is a quarter of destination pixel 0 (of its 1.25 pixels: a
// fifth) and three quarters of destination pixel 1 (three fifths).
TEST(AreaAverager, EachSourcePixelCountsAsMuchAsItIsCovered)
{
    TBitmap line(5, 1, clBlack);
    line.Pixel(1, 0) = clWhite;
    TBitmap want(4, 1, clBlack);
    want.Pixel(0, 0) = RGB(51, 51, 51);
    want.Pixel(1, 0) = RGB(153, 153, 153);
    EXPECT_EQ(ResizeByAreaAverage(line, 4, 1), want);
}

// Enlarged, each source pixel is a block: two source pixels onto five, so destination pixels
// 0-1 are the first, 3-4 the second, and pixel 2, half of each, their mean.
TEST(AreaAverager, EnlargingMakesBlocksBlendedOnlyWhereTheyMeet)
{
    TBitmap pair(2, 1, clBlack);
    pair.Pixel(1, 0) = clWhite;
    TBitmap want(5, 1, clBlack);
    want.Pixel(2, 0) = RGB(128, 128, 128);
    want.Pixel(3, 0) = want.Pixel(4, 0) = clWhite;
    EXPECT_EQ(ResizeByAreaAverage(pair, 5, 1), want);

    const TBitmap source = Pattern(3, 2, 1);
    const TBitmap tripled = ResizeByAreaAverage(source, 9, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 9; ++x) ASSERT_EQ(tripled.Pixel(x, y), source.Pixel(x / 3, y / 3)) << x << ", " << y;
}

// Redoing the destination pixels a changed source part touches gives what resizing the whole
// changed source gives, so no seam or stale edge is left.
TEST(AreaAverager, RedoingAChangedPartEqualsResizingTheWhole)
{
    for (const Resize& s : kResizes) {
        SCOPED_TRACE(Name(s));
        const int w = s.sourceWidth, h = s.sourceHeight;
        const TBitmap before = Pattern(w, h, 1);
        TBitmap after = before;
        const TRect damage[] = {Bounds(1, 1, 1, 1), Bounds(w / 3, h / 4, w / 5 + 1, 3), Bounds(w - 3, h - 2, 3, 2),
                                Bounds(0, h / 2, 2, h / 2), Bounds(w / 2, 0, 1, 1)};
        const TBitmap changed = Pattern(w, h, 100);
        for (const TRect& d : damage)
            for (int y = d.Top; y < d.Bottom; ++y)
                for (int x = d.Left; x < d.Right; ++x) after.Pixel(x, y) = changed.Pixel(x, y);

        TBitmap shown = ResizeByAreaAverage(before, s.width, s.height);
        for (const TRect& d : damage) ResizeInto(after, s, Touched(d, s), shown);
        EXPECT_EQ(shown, ResizeByAreaAverage(after, s.width, s.height));
    }
}
