// The drawing surface on real pixels: pen modes, exclusive-or drawn twice restoring the bitmap,
// clipping, filling, copying pictures and the changed area.
#include "platform/graphics/BitmapCanvas.h"
#include "platform/graphics/RowDamage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

// Any non-zero 24-bit value changes every Noise pixel it is exclusive-ored with, so a line drawn
// with it can never leave noise looking untouched.
constexpr TColor kTraceBlue = 0xF7995B;

// The standard fixes the sequence of mt19937, so a given size and seed yield the same bitmap on
// every run and platform. The mask keeps values to 24 bits, the range of the colour constants used
// here.
TBitmap Noise(int width, int height, unsigned seed)
{
    TBitmap bitmap(width, height);
    std::mt19937 random(seed);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) bitmap.Pixel(x, y) = random() & 0xFFFFFF;
    return bitmap;
}

// '.' for the paper colour, '#' for anything else.
std::string Art(const TBitmap& bitmap, TColor paper = clBlack)
{
    // Each row ends in a line break, the last one too, so an expected picture must end with "\n"
    // as well.
    std::string art;
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) art += bitmap.Pixel(x, y) == paper ? '.' : '#';
        art += '\n';
    }
    return art;
}

// The extents of the pixels that differ, row by row, as the canvas hands them out.
std::vector<TRect> ChangedRows(const TBitmap& before, const TBitmap& after)
{
    // Each differing pixel goes in as a 1 × 1 half-open rectangle and RowDamage does the joining.
    // The result therefore equals a canvas's TakeDamage only if both the area and its division
    // into rectangles agree. Both bitmaps must have the same size, since only the first one's is
    // read.
    RowDamage rows;
    for (int y = 0; y < before.Height(); ++y)
        for (int x = 0; x < before.Width(); ++x)
            if (before.Pixel(x, y) != after.Pixel(x, y)) rows.Add({x, y, x + 1, y + 1});
    return rows.Take();
}

// Lines from inside, across the edges and from far outside, in every direction.
std::vector<std::pair<TPoint, TPoint>> TestLines(int width, int height)
{
    std::vector<std::pair<TPoint, TPoint>> lines;
    const TPoint centre{width / 2, height / 2};
    // 48 directions 7.5 degrees apart with three lines each, 144 lines in all. At 64 × 48 the
    // centre is (32, 24), so the first line stays inside, while the ends 70 and 45 away lie beyond
    // the corners, which are 40 from the centre.
    for (int k = 0; k < 48; ++k) {
        const double angle = k * 2 * 3.14159265358979 / 48;
        const double c = std::cos(angle), s = std::sin(angle);
        lines.push_back({centre, {centre.X + int(20 * c), centre.Y + int(20 * s)}});
        lines.push_back({{centre.X - int(70 * c), centre.Y - int(70 * s)},
                         {centre.X + int(45 * c), centre.Y + int(45 * s)}});
        // The ends fit in an int and so does their difference of up to 2e9, but products of such
        // lengths do not. Both ends truncate toward zero alike, so the line runs exactly through
        // (0, 0), and even a direction that otherwise misses the bitmap meets its corner pixel.
        lines.push_back({{int(-1e9 * c), int(-1e9 * s)}, {int(1e9 * c), int(1e9 * s)}});
    }
    return lines;
}

TEST(BitmapCanvas, XorLineDrawnTwiceRestoresAnyContent)
{
    const TBitmap original = Noise(64, 48, 1);
    TBitmap bitmap = original;
    TBitmapCanvas canvas(bitmap);
    canvas.Pen.Mode = TPenMode::Xor;
    canvas.Pen.Color = kTraceBlue;
    for (int width : {1, 2, 5}) {
        canvas.Pen.Width = width;
        for (const auto& [from, to] : TestLines(64, 48)) {
            SCOPED_TRACE(testing::Message() << "width " << width << ", (" << from.X << ", "
                                            << from.Y << ") to (" << to.X << ", " << to.Y << ")");
            canvas.MoveTo(from.X, from.Y);
            canvas.LineTo(to.X, to.Y);
            // Without this check a canvas that drew nothing would pass the comparison below.
            ASSERT_NE(bitmap, original);
            // LineTo has moved the current position to the far end, so the start must be set
            // again. Drawing back from there would be a different line, because LineTo leaves out
            // its end pixel.
            canvas.MoveTo(from.X, from.Y);
            canvas.LineTo(to.X, to.Y);
            // The bitmap carries over to the next line and width, so a failure has to stop the
            // test here or every later comparison would fail with it.
            ASSERT_EQ(bitmap, original);
        }
    }
}

// As the radius line moves, each tick erasing the last exclusive-or line, drawing a copying one
// and then the next exclusive-or line: the same pixels as each line drawn by a canvas of its own.
// Then a line drawn again after the bitmap grew under the canvas reaches past the old edge.
TEST(BitmapCanvas, XorLinesDrawnAgainAfterOthersAreTheSameLines)
{
    TBitmap bitmap = Noise(64, 48, 3);
    TBitmap alone = bitmap;
    TBitmapCanvas canvas(bitmap);
    // Draws the same line on both bitmaps: through the canvas that lives for the whole test and
    // may carry something over from earlier lines, and through one made for this call alone, which
    // cannot. The whole pen is set each time, so neither depends on the call before.
    const auto line = [&](TPoint from, TPoint to, TPenMode mode) {
        TBitmapCanvas own(alone);
        for (TCanvas* c : {static_cast<TCanvas*>(&canvas), static_cast<TCanvas*>(&own)}) {
            c->Pen.Color = kTraceBlue;
            c->Pen.Width = 3;
            c->Pen.Mode = mode;
            c->MoveTo(from.X, from.Y);
            c->LineTo(to.X, to.Y);
        }
    };
    const TPoint sun{30, 24};
    // The repeated (40, 46) gives a tick in which the radius line stays put and the copying line
    // has no length. The last end lies outside the bitmap, so that line is clipped.
    const TPoint ends[] = {{60, 20}, {58, 30}, {50, 40}, {40, 46}, {40, 46}, {-10, 90}};
    line(sun, ends[0], TPenMode::Xor);
    for (std::size_t k = 1; k < std::size(ends); ++k) {
        // Erasing has to come first. Exclusive-or restores only pixels still as it left them, and
        // the copying line may overwrite some of them: kTraceBlue copied and then exclusive-ored
        // with itself is 0, not the old content.
        line(sun, ends[k - 1], TPenMode::Xor);
        line(ends[k - 1], ends[k], TPenMode::Copy);
        line(sun, ends[k], TPenMode::Xor);
        ASSERT_EQ(bitmap, alone) << "tick " << k;
    }

    // Drawn while the bitmap is still 64 × 48, so this line is cut at the old edge just before the
    // same line is asked for on the larger bitmap.
    line({0, 0}, {127, 95}, TPenMode::Xor);
    // The assignment replaces size and pixels of the very object the canvas draws on, without
    // going through the canvas, which is why Forget must follow before the next drawing.
    bitmap = alone = TBitmap(128, 96, clBlack);
    canvas.Forget();
    line({0, 0}, {127, 95}, TPenMode::Xor);
    // At x = 120 the line is at y = 120 × 95 / 127, about 89.8, so it covers row 90, well past the
    // old 64 × 48.
    EXPECT_NE(bitmap.Pixel(120, 90), clBlack);
    EXPECT_EQ(bitmap, alone);
}

// All corners are meant for a 64 × 48 bitmap. The second polygon has corners beyond each of its
// four sides, so both fill and outline are clipped.
const std::vector<std::vector<TPoint>> kPolygons{
    {{10, 10}, {30, 12}, {20, 35}},
    {{-20, -5}, {50, 20}, {80, 60}, {5, 70}},
    {{5, 5}, {40, 30}, {40, 5}, {5, 30}},             // a bow tie: its outline crosses itself
    {{12, 12}, {30, 12}, {30, 12}, {20, 25}},         // a repeated corner
    {{1, 1}, {60, 1}, {60, 46}, {1, 46}, {30, 20}},   // concave
};

// The fill copies and the outline is exclusive-or: a second drawing removes the outline where
// it lies outside the fill and leaves the inside as the first drawing did.
TEST(BitmapCanvas, XorOutlinedPolygonDrawnTwiceRestoresAllAroundIt)
{
    const TBitmap original = Noise(64, 48, 2);
    for (int width : {1, 2, 5})
        for (const auto& polygon : kPolygons) {
            SCOPED_TRACE(testing::Message() << "width " << width << ", first corner ("
                                            << polygon[0].X << ", " << polygon[0].Y << ")");
            // A mask of the fill alone: with a clear pen only the brush marks the black bitmap, so
            // any pixel that is no longer black belongs to the inside. This relies on a new
            // canvas's brush not being black.
            TBitmap inside(64, 48, clBlack);
            TBitmapCanvas fill(inside);
            fill.Pen.Style = TPenStyle::Clear;
            fill.Polygon(polygon);

            TBitmap bitmap = original;
            TBitmapCanvas canvas(bitmap);
            canvas.Brush.Color = clRed;
            canvas.Pen = {kTraceBlue, width, TPenStyle::Solid, TPenMode::Xor};
            canvas.Polygon(polygon);
            const TBitmap once = bitmap;
            canvas.Polygon(polygon);
            int outside = 0;
            for (int y = 0; y < 48; ++y)
                for (int x = 0; x < 64; ++x) {
                    const bool filled = inside.Pixel(x, y) != clBlack;
                    outside += !filled && once.Pixel(x, y) != original.Pixel(x, y);
                    // Inside, the second fill copies red over the first outline before the outline
                    // is applied again, so red ^ blue comes out both times. Outside, nothing is
                    // copied between the two outlines, and original ^ blue ^ blue is the original.
                    ASSERT_EQ(bitmap.Pixel(x, y), filled ? once.Pixel(x, y) : original.Pixel(x, y))
                        << "pixel (" << x << ", " << y << ")";
                }
            // If the outline never left the fill, the restoring half of the check above would have
            // compared only untouched pixels.
            EXPECT_GT(outside, 0) << "the outline should reach outside the fill";
        }
}

// On black, exclusive-or and copy give the same picture only if no pixel is drawn twice.
TEST(BitmapCanvas, XorTouchesEachPixelOfAPrimitiveOnce)
{
    for (int width : {1, 2, 5}) {
        // Every call starts from a fresh black bitmap, so the two modes are compared without
        // traces of each other. A pixel hit once becomes 0 ^ yellow, which is yellow as in copy
        // mode; hit twice it falls back to black and the pictures differ.
        auto draw = [&](TPenMode mode, auto&& primitive) {
            TBitmap bitmap(64, 48, clBlack);
            TBitmapCanvas canvas(bitmap);
            // A black fill on black paper is invisible. With another brush colour the exclusive-or
            // outline would mix with the fill and differ from the copied one even where each pixel
            // is drawn once.
            canvas.Brush.Color = clBlack;
            canvas.Pen = {clYellow, width, TPenStyle::Solid, mode};
            primitive(canvas);
            return bitmap;
        };
        for (const auto& polygon : kPolygons) {
            auto outline = [&](TCanvas& c) { c.Polygon(polygon); };
            // On failure the exclusive-or picture is printed, where pixels drawn an even number of
            // times show as gaps in the outline.
            EXPECT_EQ(draw(TPenMode::Xor, outline), draw(TPenMode::Copy, outline))
                << "width " << width << "\n" << Art(draw(TPenMode::Xor, outline));
        }
        for (const auto& ends : TestLines(64, 48)) {
            // The ends by name, not by structured binding, which older compilers cannot capture.
            const TPoint from = ends.first, to = ends.second;
            auto line = [&](TCanvas& c) {
                c.MoveTo(from.X, from.Y);
                c.LineTo(to.X, to.Y);
            };
            ASSERT_EQ(draw(TPenMode::Xor, line), draw(TPenMode::Copy, line)) << "width " << width;
        }
    }
}

TEST(BitmapCanvas, PenColourIsXoredOrCopied)
{
    TBitmap bitmap(4, 1, 0x123456);
    TBitmapCanvas canvas(bitmap);
    canvas.Pen.Color = kTraceBlue;
    canvas.Pen.Mode = TPenMode::Xor;
    canvas.MoveTo(0, 0);
    // LineTo stops short of its end: this covers pixels 0 and 1, and the next line goes on from 2
    // and covers 2 and 3, its end at 4 being just outside.
    canvas.LineTo(2, 0);
    canvas.Pen.Mode = TPenMode::Copy;
    canvas.LineTo(4, 0);
    // 0x123456 ^ 0xF7995B is 0xE5AD0D, neither the paper nor the pen colour, so a pen that copied
    // here would be noticed.
    EXPECT_EQ(bitmap.Pixel(1, 0), TColor(0x123456 ^ kTraceBlue));
    EXPECT_EQ(bitmap.Pixel(2, 0), kTraceBlue);
    EXPECT_EQ(bitmap.Pixel(3, 0), kTraceBlue);
}

TEST(BitmapCanvas, ClearPenDrawsNothingButMovesTheCurrentPosition)
{
    TBitmap bitmap(8, 3, clBlack);
    TBitmapCanvas canvas(bitmap);
    canvas.Pen.Color = clWhite;
    canvas.Pen.Style = TPenStyle::Clear;
    canvas.MoveTo(0, 1);
    canvas.LineTo(3, 1);
    canvas.Pen.Style = TPenStyle::Solid;
    // Starts at x = 3, where the clear line ended, and leaves out x = 7, hence the four pixels 3
    // to 6. Had the clear pen not moved the position, the line would start at 0.
    canvas.LineTo(7, 1);
    EXPECT_EQ(Art(bitmap), "........\n"
                           "...####.\n"
                           "........\n");
}

TEST(BitmapCanvas, PolygonFillsWithTheBrushAndOutlinesWithThePen)
{
    TBitmap bitmap(7, 7, clBlack);
    TBitmapCanvas canvas(bitmap);
    canvas.Brush.Color = clRed;
    canvas.Pen.Color = clYellow;
    const std::vector<TPoint> square{{1, 1}, {5, 1}, {5, 5}, {1, 5}};
    canvas.Polygon(square);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x) {
            // The outline runs through both corner columns and rows, 1 and 5, and being closed it
            // has no missing end pixel: 16 border pixels around 3 × 3 of brush.
            const bool border = (x == 1 || x == 5 || y == 1 || y == 5) && x >= 1 && x <= 5 &&
                                y >= 1 && y <= 5;
            const bool inside = x > 1 && x < 5 && y > 1 && y < 5;
            EXPECT_EQ(bitmap.Pixel(x, y), border ? clYellow : inside ? clRed : clBlack)
                << "pixel (" << x << ", " << y << ")";
        }

    // A clear pen fills the 4 × 4 pixels of the square alone.
    TBitmap plain(7, 7, clBlack);
    TBitmapCanvas fill(plain);
    fill.Brush.Color = clRed;
    fill.Pen.Style = TPenStyle::Clear;
    // The fill is half-open, covering columns and rows 1 to 4 but not 5. Row and column 5 in the
    // outlined square above therefore come from the pen alone.
    fill.Polygon(square);
    EXPECT_EQ(Art(plain), ".......\n"
                          ".####..\n"
                          ".####..\n"
                          ".####..\n"
                          ".####..\n"
                          ".......\n"
                          ".......\n");
}

TEST(BitmapCanvas, FillRectCopiesTheBrushIntoTheClippedRectangle)
{
    struct Case {
        TRect rect;
        std::string art;
    };
    // Right and bottom are exclusive, so {1, 1, 4, 3} covers columns 1 to 3 and rows 1 to 2. The
    // INT_MIN to INT_MAX case is wider than an int can hold, so its width must not be computed
    // before clipping. The last one begins exactly at the right edge.
    const Case cases[] = {
        {{1, 1, 4, 3}, "......\n"
                       ".###..\n"
                       ".###..\n"
                       "......\n"},
        {{-5, 2, 2, 100}, "......\n"
                          "......\n"
                          "##....\n"
                          "##....\n"},
        {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, "######\n"
                                               "######\n"
                                               "######\n"
                                               "######\n"},
        {{4, 3, 1, 1}, "......\n"    // right of left, above top: nothing
                       "......\n"
                       "......\n"
                       "......\n"},
        {{6, 0, 9, 4}, "......\n"
                       "......\n"
                       "......\n"
                       "......\n"},
    };
    for (const Case& c : cases) {
        TBitmap bitmap(6, 4, clBlack);
        TBitmapCanvas canvas(bitmap);
        canvas.Brush.Color = clRed;
        canvas.Pen.Mode = TPenMode::Xor;   // not used by FillRect
        canvas.FillRect(c.rect);
        // The second fill would expose an exclusive-or: black ^ red ^ red is black again, while
        // copying leaves red.
        canvas.FillRect(c.rect);
        EXPECT_EQ(Art(bitmap), c.art);
        // Art tells only black from not black, so the colour itself is checked here.
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 6; ++x)
                EXPECT_TRUE(bitmap.Pixel(x, y) == clBlack || bitmap.Pixel(x, y) == clRed);
    }
}

TEST(BitmapCanvas, DrawCopiesThePictureClipped)
{
    TBitmap picture(3, 2);
    // Gives the six pixels the distinct non-black values 1, 2, 3 and 11, 12, 13, so a shifted,
    // swapped or missing pixel shows.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) picture.Pixel(x, y) = TColor(10 * y + x + 1);
    // In turn: wholly inside; only the last pixel, 13, showing at (0, 0); two pixels of the top
    // row showing at the lower right; just off the left edge; and two places where a plain int sum
    // or difference would overflow.
    for (const TPoint at : {TPoint{1, 1}, TPoint{-2, -1}, TPoint{3, 2}, TPoint{-3, 0},
                            TPoint{INT_MIN, INT_MIN}, TPoint{INT_MAX - 1, 0}}) {
        TBitmap bitmap(5, 3, clBlack);
        TBitmapCanvas canvas(bitmap);
        canvas.Draw(at.X, at.Y, picture);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x) {
                // Worked out in long long because 0 - INT_MIN does not fit in an int.
                const long long px = 1LL * x - at.X, py = 1LL * y - at.Y;
                const bool onPicture = px >= 0 && px < 3 && py >= 0 && py < 2;
                EXPECT_EQ(bitmap.Pixel(x, y), onPicture ? picture.Pixel(int(px), int(py)) : clBlack)
                    << "picture at (" << at.X << ", " << at.Y << "), pixel (" << x << ", " << y
                    << ")";
            }
    }
    TBitmap bitmap(5, 3, clBlack);
    TBitmapCanvas canvas(bitmap);
    // A picture without pixels is accepted, changes nothing and reports no damage.
    canvas.Draw(0, 0, TBitmap());
    EXPECT_EQ(bitmap, TBitmap(5, 3, clBlack));
    EXPECT_TRUE(canvas.TakeDamage().empty());
}

TEST(BitmapCanvas, DamageIsTheChangedAreaSinceTheLastCallRowByRow)
{
    const TBitmap original(40, 50, clWhite);   // more than two bands high
    struct Case {
        const char* name;
        void (*draw)(TCanvas&);
    };
    // Each case gets a fresh canvas, so pen and brush settings do not leak into the next. In
    // "rectangle and line" the untouched rows 3 to 19 keep the two shapes in separate rectangles,
    // and "picture" hangs over the right and bottom edges.
    const Case cases[] = {
        {"thin line", [](TCanvas& c) { c.MoveTo(3, 4); c.LineTo(20, 9); }},
        {"wide line", [](TCanvas& c) { c.Pen.Width = 5; c.MoveTo(3, 4); c.LineTo(20, 9); }},
        {"line off the edge", [](TCanvas& c) { c.Pen.Width = 2; c.MoveTo(-10, 29); c.LineTo(100, 29); }},
        {"slanted line across the bands", [](TCanvas& c) { c.Pen.Width = 2; c.MoveTo(1, 1); c.LineTo(38, 48); }},
        {"polygon", [](TCanvas& c) {
             c.Brush.Color = clRed;
             c.Polygon(std::vector<TPoint>{{5, 5}, {30, 8}, {12, 45}});
         }},
        {"rectangle and line", [](TCanvas& c) {
             c.Brush.Color = clRed;
             c.FillRect({30, 1, 38, 3});
             c.MoveTo(2, 20);
             c.LineTo(2, 28);
         }},
        {"picture", [](TCanvas& c) { c.Draw(35, 25, TBitmap(10, 30, clBlack)); }},
    };
    for (const Case& c : cases) {
        TBitmap bitmap = original;
        TBitmapCanvas canvas(bitmap);
        c.draw(canvas);
        EXPECT_EQ(canvas.TakeDamage(), ChangedRows(original, bitmap)) << c.name;
        // Taking the damage empties it, so a second call with no drawing between has nothing to
        // give.
        EXPECT_TRUE(canvas.TakeDamage().empty()) << c.name;
    }

    // Nothing drawn, nothing damaged.
    TBitmap bitmap = original;
    TBitmapCanvas idle(bitmap);
    // Three ways to leave no mark: a clear pen, a rectangle beyond the lower right corner, and a
    // polygon wholly above and to the left.
    idle.Pen.Style = TPenStyle::Clear;
    idle.LineTo(20, 20);
    idle.FillRect({50, 50, 60, 60});
    idle.Polygon(std::vector<TPoint>{{-9, -9}, {-1, -9}, {-5, -1}});
    EXPECT_TRUE(idle.TakeDamage().empty());
}

TEST(BitmapCanvas, ALineMovedByExclusiveOrDamagesTheWedgeBetweenItsPlacesNotTheirBox)
{
    // The radius line's way: drawn, then erased and drawn a little further round.
    const TBitmap original(400, 500, clWhite);
    TBitmap bitmap = original;
    TBitmapCanvas canvas(bitmap);
    canvas.Pen = {clRed, 7, TPenStyle::Solid, TPenMode::Xor};
    const TPoint sun{20, 20};
    canvas.MoveTo(sun.X, sun.Y);
    canvas.LineTo(300, 450);
    const TBitmap before = bitmap;
    // Drops the damage of the first line, so that what is taken later covers only the erasing and
    // the redrawing, matching the copy made just before.
    canvas.TakeDamage();
    canvas.MoveTo(sun.X, sun.Y);
    canvas.LineTo(300, 450);
    canvas.MoveTo(sun.X, sun.Y);
    canvas.LineTo(312, 450);

    std::int64_t area = 0;
    // The returned rectangles are painted onto this bitmap so that coverage can be checked pixel
    // by pixel, while the area adds up their sizes and would count any overlap twice.
    TBitmap covered(400, 500, clBlack);
    for (const TRect& r : canvas.TakeDamage()) {
        area += std::int64_t(r.Width()) * r.Height();
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x) covered.Pixel(x, y) = clWhite;
    }
    for (int y = 0; y < 500; ++y)
        for (int x = 0; x < 400; ++x)
            if (before.Pixel(x, y) != bitmap.Pixel(x, y)) {
                // Checks one direction only: each changed pixel must be covered. Unchanged pixels
                // may be covered too, and the bound on the area, 22000 pixels, limits how many.
                ASSERT_EQ(covered.Pixel(x, y), clWhite) << x << ", " << y;
            }
    // The wedge is about 12 × 430 / 2 pixels and the lines some 9 a row more, 6500 in all, and
    // each rectangle of it may hold up to Damage::kRectCost more: under a sixth of the box.
    EXPECT_LT(area, 300 * 440 / 6);
}

TEST(BitmapCanvas, ClearingToTheLastWholeFillsColourChangesOnlyWhatWasDrawnSince)
{
    TBitmap bitmap = Noise(40, 50, 7);
    const TRect whole = bitmap.BoundsRect();
    TBitmapCanvas canvas(bitmap);
    EXPECT_EQ(canvas.DrawnRect(), whole) << "nothing is known of a bitmap before its first fill";
    canvas.Brush.Color = clWhite;
    // Far larger than the bitmap, yet it counts as a whole fill, since what matters is that it
    // covers everything once clipped.
    canvas.FillRect({INT_MIN, INT_MIN, INT_MAX, INT_MAX});
    EXPECT_EQ(bitmap, TBitmap(40, 50, clWhite));
    EXPECT_TRUE(canvas.DrawnRect().IsEmpty());
    canvas.TakeDamage();

    canvas.Pen.Width = 2;
    canvas.MoveTo(3, 4);
    canvas.LineTo(20, 30);
    canvas.Brush.Color = clRed;
    // A red fill of a part only: it adds to the drawn area but does not replace white as the
    // colour of the last whole fill.
    canvas.FillRect({30, 40, 33, 42});
    TRect changed;
    // The box around both shapes, from the top of the line down to the small rectangle, mostly
    // untouched white between them.
    for (const TRect& band : ChangedRows(TBitmap(40, 50, clWhite), bitmap)) changed = Union(changed, band);
    EXPECT_EQ(canvas.DrawnRect(), changed);
    canvas.TakeDamage();

    canvas.Brush.Color = clWhite;
    // White again, the last whole fill's colour, so pixels not drawn on since are already right
    // and only the others need writing.
    canvas.FillRect(whole);
    EXPECT_EQ(bitmap, TBitmap(40, 50, clWhite));
    TRect damaged;
    int area = 0;
    for (const TRect& band : canvas.TakeDamage()) {
        damaged = Union(damaged, band);
        area += band.Width() * band.Height();
    }
    EXPECT_EQ(damaged, changed) << "only the rectangle drawn on is cleared";
    EXPECT_LT(area, changed.Width() * changed.Height() / 3) << "and in it only the rows' parts drawn on";

    // Another colour changes every pixel.
    canvas.Brush.Color = clRed;
    canvas.FillRect(whole);
    EXPECT_EQ(bitmap, TBitmap(40, 50, clRed));
    EXPECT_EQ(canvas.TakeDamage(), ChangedRows(TBitmap(40, 50, clWhite), bitmap));

    // Once told that the bitmap changed behind it, the canvas clears all of it again.
    bitmap.Pixel(5, 45) = clBlack;
    // The direct write bypassed the canvas, for which the bitmap is still entirely red. Without
    // this call the red fill below could skip the black pixel.
    canvas.Forget();
    EXPECT_EQ(canvas.DrawnRect(), whole);
    canvas.FillRect(whole);
    EXPECT_EQ(bitmap, TBitmap(40, 50, clRed));
}

}  // namespace
