// Span generation: the exact pixels of lines, wide lines and polygons, each listed once, and
// the same pixels whatever the clip rectangle cuts away.
#include "platform/graphics/Raster.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

// Spans are half open: X0 is the first pixel and X1 is one past the last, so X1 may equal
// clip.Right while Y must stay below clip.Bottom. Coverage drops pixels off its grid without
// complaint, so strays have to be caught here.
void ExpectWithin(const TSpanList& spans, const TRect& clip)
{
    for (const TSpan& s : spans)
        EXPECT_TRUE(s.X0 < s.X1 && s.Y >= clip.Top && s.Y < clip.Bottom && s.X0 >= clip.Left &&
                    s.X1 <= clip.Right)
            << "span outside the clip or empty: row " << s.Y << ", " << s.X0 << "…" << s.X1;
}

// How many times each pixel of the grid appears in the spans.
class Coverage {
public:
    // Counts start at zero, one per pixel, row after row. The grid's corner stays at (0, 0) unless
    // the other constructor moves it.
    Coverage(int width, int height) : width_(width), height_(height), count_(width * height) {}

    // The delegated constructor sizes the counts, which depend on width and height alone; the
    // corner can therefore be set afterwards.
    explicit Coverage(const TRect& grid) : Coverage(grid.Width(), grid.Height())
    {
        left_ = grid.Left;
        top_ = grid.Top;
    }

    // Counts the pixels of the spans that fall on the grid.
    void Add(const TSpanList& spans)
    {
        for (const TSpan& s : spans) {
            // Rows off the grid are skipped and columns are clamped below, because At does no
            // bounds check of its own.
            if (s.Y < top_ || s.Y >= top_ + height_) continue;
            for (int x = std::max(s.X0, left_); x < std::min(s.X1, left_ + width_); ++x)
                ++At(x, s.Y);
        }
    }

    // Row-major index relative to the grid's corner. On the grid {-30, -30, 30, 30}, pixel (0, 0)
    // is 30 × 60 + 30 = 1830. The pixel must lie on the grid.
    int& At(int x, int y) { return count_[(y - top_) * width_ + (x - left_)]; }
    int At(int x, int y) const { return count_[(y - top_) * width_ + (x - left_)]; }

    // One line per row: '.' uncovered, '#' covered once, a digit for more.
    std::string Art() const
    {
        std::string art;
        for (int y = top_; y < top_ + height_; ++y) {
            for (int x = left_; x < left_ + width_; ++x) {
                const int n = At(x, y);
                // Capped at 9 so that a pixel stays one character and the columns line up.
                art += n == 0 ? '.' : n == 1 ? '#' : char('0' + std::min(n, 9));
            }
            // The last row gets its line end too, as in Lines(), so the two strings can be
            // compared directly.
            art += '\n';
        }
        return art;
    }

    // Sums the counts, so a pixel listed twice adds two. It equals the number of distinct pixels
    // when MaxCount() is at most 1.
    int Total() const
    {
        int total = 0;
        for (int n : count_) total += n;
        return total;
    }

    // The grid needs at least one pixel: on an empty range max_element returns the end, which
    // can't be dereferenced. A result of 1 means something is covered and nothing twice.
    int MaxCount() const { return *std::max_element(count_.begin(), count_.end()); }

private:
    int width_, height_;
    int left_ = 0, top_ = 0;
    std::vector<int> count_;
};

// Builds a picture in the format of Coverage::Art(), one string per row from the top, each closed
// by a line end.
std::string Lines(std::initializer_list<const char*> rows)
{
    std::string art;
    for (const char* row : rows) art += std::string(row) + '\n';
    return art;
}

// A line and the picture it must give. The picture also sets the size of the grid and of the clip
// rectangle, so its rows must be equally long and its top left is pixel (0, 0).
struct LineCase {
    const char* name;
    TPoint from, to;
    int width;
    std::string art;
    // GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw
    // bytes of the struct.
    friend void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }
};

// Has no state of its own; it ties the LineCase parameter to the TEST_P below.
class LineShape : public testing::TestWithParam<LineCase> {};

TEST_P(LineShape, CoversExactlyThesePixels)
{
    const LineCase& c = GetParam();
    // The first line end gives the width, and a row takes width + 1 characters. "Horizontal" has
    // 27 characters in rows of 9, so it is 8 wide and 3 high.
    const int width = int(c.art.find('\n'));
    const int height = int(c.art.size()) / (width + 1);
    TSpanList spans;
    // The clip rectangle is the picture itself, so a case needs a blank margin to show that the
    // line doesn't spill over an edge.
    PenLineSpans(c.from, c.to, c.width, {0, 0, width, height}, spans);
    Coverage coverage(width, height);
    coverage.Add(spans);
    EXPECT_EQ(coverage.Art(), c.art);
}

// One-pixel lines include their start but not their end: (1, 1) to (6, 1) covers x = 1 … 5, and
// zero length gives nothing. That is why a reversed line has its own picture. From (0, 0) to (4,
// 2) the exact y at x = 1 is 0.5 and goes to 1, away from the start. Wider pens cover both ends
// with round caps, so a zero-length line is a dot. An even pen sits half a pixel up and left:
// width 2 at (3, 3) covers 2 and 3 both ways. Case names become test names, so they must be unique
// and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Raster, LineShape,
    testing::Values(
        LineCase{"Horizontal", {1, 1}, {6, 1}, 1,
                 Lines({"........",
                        ".#####..",
                        "........"})},
        LineCase{"Vertical", {2, 1}, {2, 5}, 1,
                 Lines({"....",
                        "..#.",
                        "..#.",
                        "..#.",
                        "..#.",
                        "...."})},
        LineCase{"Diagonal", {1, 1}, {5, 5}, 1,
                 Lines({"......",
                        ".#....",
                        "..#...",
                        "...#..",
                        "....#.",
                        "......"})},
        LineCase{"Shallow", {1, 1}, {7, 3}, 1,
                 Lines({"........",
                        ".##.....",
                        "...###..",
                        "......#.",
                        "........"})},
        LineCase{"ShallowReversed", {7, 3}, {1, 1}, 1,
                 Lines({"........",
                        "..#.....",
                        "...###..",
                        "......##",
                        "........"})},
        LineCase{"Steep", {1, 1}, {3, 6}, 1,
                 Lines({".....",
                        ".#...",
                        ".#...",
                        "..#..",
                        "..#..",
                        "...#.",
                        ".....",
                        "....."})},
        LineCase{"SteepUpLeft", {3, 6}, {1, 1}, 1,
                 Lines({".....",
                        ".....",
                        ".#...",
                        "..#..",
                        "..#..",
                        "...#.",
                        "...#.",
                        "....."})},
        LineCase{"HalfStepsRoundAwayFromStart", {0, 0}, {4, 2}, 1,
                 Lines({"#....",
                        ".##..",
                        "...#.",
                        "....."})},
        LineCase{"ZeroLength", {2, 2}, {2, 2}, 1,
                 Lines({"....",
                        "....",
                        "....",
                        "...."})},
        LineCase{"WidthZeroIsOnePixel", {1, 1}, {4, 1}, 0,
                 Lines({".....",
                        ".###.",
                        "....."})},
        LineCase{"Width5Dot", {4, 4}, {4, 4}, 5,
                 Lines({".........",
                        ".........",
                        "...###...",
                        "..#####..",
                        "..#####..",
                        "..#####..",
                        "...###...",
                        ".........",
                        "........."})},
        LineCase{"Width5RoundEndsBothIncluded", {3, 3}, {9, 3}, 5,
                 Lines({".............",
                        "..#########..",
                        ".###########.",
                        ".###########.",
                        ".###########.",
                        "..#########..",
                        "............."})},
        LineCase{"Width5Vertical", {3, 3}, {3, 6}, 5,
                 Lines({".......",
                        "..###..",
                        ".#####.",
                        ".#####.",
                        ".#####.",
                        ".#####.",
                        ".#####.",
                        ".#####.",
                        "..###..",
                        "......."})},
        LineCase{"Width2Dot", {3, 3}, {3, 3}, 2,
                 Lines({".....",
                        ".....",
                        "..##.",
                        "..##.",
                        "....."})},
        LineCase{"Width2Horizontal", {2, 3}, {6, 3}, 2,
                 Lines({"........",
                        "........",
                        ".######.",
                        ".######.",
                        "........"})},
        LineCase{"Width2Diagonal", {2, 2}, {5, 5}, 2,
                 Lines({".......",
                        ".##....",
                        ".###...",
                        "..###..",
                        "...###.",
                        "....##.",
                        "......."})},
        LineCase{"Width3Dot", {2, 2}, {2, 2}, 3,
                 Lines({".....",
                        ".###.",
                        ".###.",
                        ".###.",
                        "....."})}),
    [](const testing::TestParamInfo<LineCase>& param) { return std::string(param.param.name); });

// The far ends of a ring around a centre, every direction at this radius.
std::vector<TPoint> Ring(TPoint centre, int radius)
{
    // Walks the four sides of a square at once. Since k stops short of radius, a side leaves its
    // last corner to the next one, so no point comes twice: radius 17 gives 4 × 34 = 136 ends.
    std::vector<TPoint> ring;
    for (int k = -radius; k < radius; ++k) {
        ring.push_back({centre.X + k, centre.Y - radius});
        ring.push_back({centre.X + radius, centre.Y + k});
        ring.push_back({centre.X - k, centre.Y + radius});
        ring.push_back({centre.X - radius, centre.Y - k});
    }
    return ring;
}

TEST(Raster, ThinLinePixelsAreTheNearestToTheLineOncePerStep)
{
    // With radius 17 the ends lie between 3 and 37, inside the 41 × 41 grid, so nothing is clipped
    // and the totals below are exact.
    const TPoint centre{20, 20};
    for (TPoint to : Ring(centre, 17)) {
        SCOPED_TRACE(testing::Message() << "to (" << to.X << ", " << to.Y << ")");
        TSpanList spans;
        ThinLineSpans(centre, to, {0, 0, 41, 41}, spans);
        Coverage coverage(41, 41);
        coverage.Add(spans);
        EXPECT_EQ(coverage.MaxCount(), 1);
        // The longer axis is 17 for every end of the ring, so there are 17 pixels: the start is
        // counted and the end is not, as the two checks below confirm.
        EXPECT_EQ(coverage.Total(), 17);
        EXPECT_EQ(coverage.At(centre.X, centre.Y), 1);
        EXPECT_EQ(coverage.At(to.X, to.Y), 0);
        // One pixel per step of the longer axis, at most half a pixel off the true line.
        const double dx = to.X - centre.X, dy = to.Y - centre.Y;
        // The longer axis of a ring point is 17 either way, so the division for the slope below
        // never divides by zero. On an exact diagonal both choices give the same result.
        const bool xMajor = std::abs(dx) >= std::abs(dy);
        std::vector<int> perStep(17, 0);
        for (int y = 0; y < 41; ++y)
            for (int x = 0; x < 41; ++x) {
                if (coverage.At(x, y) == 0) continue;
                const double along = xMajor ? x - centre.X : y - centre.Y;
                const double across = xMajor ? y - centre.Y : x - centre.X;
                // Where the true line runs at this step. For an end 17 right and 5 down, step 2 is
                // at 10 / 17, about 0.59, so the pixel one row down is right, 0.41 off.
                const double ideal = along * (xMajor ? dy / dx : dx / dy);
                // No pixel here is a tie that rounding in the doubles could tip over: half way
                // would need 2 × along × the shorter side to equal 17 times an odd number, but the
                // left side is even. Ties are left to the picture cases above.
                EXPECT_LE(std::abs(across - ideal), 0.5) << "pixel (" << x << ", " << y << ")";
                const int step = int(std::abs(along));
                // Guards the index below: the excluded end point would be step 17, one past the
                // vector.
                ASSERT_LT(step, 17);
                ++perStep[step];
            }
        EXPECT_EQ(perStep, std::vector<int>(17, 1));
    }
}

// The pen's reach by its definition: in doubled coordinates the pixel (i, j) is (2i, 2j), an
// odd pen is centred on its point's pixel, an even one on the pixel's top-left corner.
bool WithinPen(TPoint a, TPoint b, int width, int i, int j)
{
    // Half a pixel is one unit in doubled coordinates. For width 2 at (3, 3) the centre is (5, 5):
    // pixels 2 and 3 are at 4 and 6, one away, while pixel 4 is at 8, three away and outside the
    // radius of 2.
    const long long shift = width % 2 ? 0 : -1;
    const long long ax = 2LL * a.X + shift, ay = 2LL * a.Y + shift;
    const long long dx = 2LL * (b.X - a.X), dy = 2LL * (b.Y - a.Y);
    const long long px = 2LL * i - ax, py = 2LL * j - ay;
    // Doubling the coordinates turns the radius width / 2 into width. A width 5 dot allows 25:
    // offset (2, 1) gives 16 + 4 = 20 and is in, (2, 2) gives 32 and is out, hence the missing
    // corners in its picture.
    const long long r2 = 1LL * width * width;
    const long long dd = dx * dx + dy * dy;
    // The projection of the pixel on the line, scaled by the squared length: 0 is the start and dd
    // the end.
    long long t = px * dx + py * dy;
    // Before the start the distance to the start point counts, which makes the round cap. A
    // zero-length line has no direction and is handled here too, as a dot.
    if (dd == 0 || t <= 0) return px * px + py * py <= r2;
    // Past the end, the same round cap about the end point.
    if (t >= dd) return (px - dx) * (px - dx) + (py - dy) * (py - dy) <= r2;
    const long long cross = px * dy - py * dx;
    // The distance to the line is |cross| / √dd. Squaring and multiplying by dd keeps it in
    // integers, so pixels exactly on the rim are decided without rounding.
    return cross * cross <= r2 * dd;
}

// Compares WideLineSpans with WithinPen pixel by pixel, so a missing pixel and an extra one both
// fail.
TEST(Raster, WideLineCoversThePixelsWithinHalfItsWidthOnce)
{
    const TPoint centre{16, 16};
    std::vector<TPoint> ends = Ring(centre, 9);
    // Ring() doesn't yield its centre, so the dot is added by hand.
    ends.push_back(centre);
    // Odd and even widths are mixed because they centre the pen differently.
    for (int width : {2, 3, 4, 5, 6, 7, 12}) {
        for (TPoint to : ends) {
            SCOPED_TRACE(testing::Message() << "width " << width << " to (" << to.X << ", "
                                            << to.Y << ")");
            TSpanList spans;
            // The widest pen reaches 9 + 6 pixels from 16, and half a pixel more up and left,
            // which stays between 0 and 32: the clip rectangle cuts nothing that WithinPen would
            // count.
            WideLineSpans(centre, to, width, {0, 0, 33, 33}, spans);
            Coverage coverage(33, 33);
            coverage.Add(spans);
            EXPECT_EQ(coverage.MaxCount(), 1);
            for (int y = 0; y < 33; ++y)
                for (int x = 0; x < 33; ++x)
                    ASSERT_EQ(coverage.At(x, y), WithinPen(centre, to, width, x, y) ? 1 : 0)
                        << "pixel (" << x << ", " << y << ")";
        }
    }
}

// The spans inside a small clip rectangle are those of a large one that fall inside it.
TEST(Raster, ClippingKeepsThePixelsInside)
{
    const TRect small{0, 0, 20, 16};
    // Points lie in -45 … 60 and the widest pen adds about 4, so this rectangle cuts nothing and
    // serves as the unclipped reference.
    const TRect large{-120, -120, 140, 140};
    // The fixed seed makes trial numbers repeatable between runs, so a trial named in a failure
    // can be looked at again.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> coord(-45, 60);
    for (int trial = 0; trial < 400; ++trial) {
        const int width = std::vector<int>{1, 2, 3, 5, 8}[trial % 5];
        // Every seventh trial has two points, a polygon without area; the others have three to
        // six. As 5 and 7 share no factor, the two-point shapes meet all the widths.
        std::vector<TPoint> points(trial % 7 == 0 ? 2 : 3 + trial % 4);
        for (TPoint& p : points) p = {coord(random), coord(random)};
        SCOPED_TRACE(testing::Message() << "trial " << trial);
        // Draws the same shapes under a given clip rectangle but counts them on the small grid, so
        // pixels outside it drop out and the two results can be compared as text. The random
        // points are fixed before, so both calls see the same shape.
        auto draw = [&](const TRect& clip) {
            TSpanList spans;
            PenLineSpans(points[0], points[1], width, clip, spans);
            ExpectWithin(spans, clip);
            Coverage line(small);
            line.Add(spans);
            // The line has been counted already; left in the list, its spans would be counted
            // again with the polygon.
            spans.clear();
            PolygonSpans(points, clip, spans);
            OutlineSpans(points, width, clip, spans);
            ExpectWithin(spans, clip);
            Coverage polygon(small);
            // Fill and outline share one grid, so a pixel in both shows as 2 and the comparison
            // covers counts as well as shape.
            polygon.Add(spans);
            return line.Art() + polygon.Art();
        };
        // Stops at the first differing trial, which would otherwise be followed by many more
        // failures.
        ASSERT_EQ(draw(small), draw(large));
    }
}

TEST(Raster, FarAwayCoordinatesAreClipped)
{
    const TRect clip{0, 0, 12, 10};
    // Runs a generator on an empty list, checks that its spans respect the clip rectangle and
    // returns the picture of the clipped area.
    auto art = [&](auto&& generate) {
        TSpanList spans;
        generate(spans);
        ExpectWithin(spans, clip);
        Coverage coverage(clip);
        coverage.Add(spans);
        return coverage.Art();
    };
    auto line = [&](TPoint a, TPoint b, int width) {
        return art([&](TSpanList& s) { PenLineSpans(a, b, width, clip, s); });
    };
    // Lines through the clip rectangle from far outside it.
    for (int width : {1, 2, 5})
        EXPECT_EQ(line({INT_MIN, 4}, {INT_MAX, 4}, width), line({-50, 4}, {60, 4}, width))
            << "width " << width;
    // Both lines lie on y = x, and the ends of the near one are far enough outside that its caps
    // don't reach the clip rectangle. The horizontal lines above are compared in the same way.
    for (int width : {1, 3})
        EXPECT_EQ(line({-1000000000, -1000000000}, {1000000000, 1000000000}, width),
                  line({-50, -50}, {60, 60}, width))
            << "width " << width;
    // The end pixel of a thin line is left out, so stopping at y = 10 still covers row 9, the last
    // one in the clip rectangle.
    EXPECT_EQ(line({5, INT_MIN}, {5, INT_MAX}, 1), line({5, -1}, {5, 10}, 1));
    // Lines that pass by it.
    const std::string blank = Coverage(clip).Art();
    // The difference of these x values doesn't fit an int, and neither does INT_MIN less half the
    // pen, so the generator has to compute in a wider type or clip first.
    EXPECT_EQ(line({INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, 5), blank);
    // This one starts below the clip rectangle and passes high above it: half way, near x = 0, it
    // is about 2^30 rows up. The bounding box of the line overlaps the clip rectangle although the
    // line misses it.
    EXPECT_EQ(line({INT_MIN, 30}, {INT_MAX, -INT_MAX + 30}, 1), blank);
    // This line is y = x + 3000000, about 2.1 million pixels from the origin, far beyond a pen of
    // 7.
    EXPECT_EQ(line({-3000000, 0}, {0, 3000000}, 7), blank);
    // A dot in the last corner of the int range, where adding half the pen width would overflow an
    // int.
    EXPECT_EQ(line({INT_MAX, INT_MAX}, {INT_MAX, INT_MAX}, 5), blank);
    // A polygon round everything fills it all; one far away fills nothing.
    const std::vector<TPoint> huge{{INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {INT_MAX, INT_MAX},
                                   {INT_MIN, INT_MAX}};
    const std::string full = art([&](TSpanList& s) { PolygonSpans(huge, clip, s); });
    EXPECT_EQ(full.find('.'), std::string::npos) << full;
    // The clip rectangle is about half way between the left edge and the tip, where the wedge
    // still spans some 2^30 rows up and down, so it too must fill everything.
    const std::vector<TPoint> wedge{{INT_MIN, INT_MIN}, {INT_MAX, 5}, {INT_MIN, INT_MAX}};
    EXPECT_EQ(art([&](TSpanList& s) { PolygonSpans(wedge, clip, s); }), full);
    const std::vector<TPoint> away{{INT_MAX - 9, 0}, {INT_MAX, 0}, {INT_MAX, 10}};
    EXPECT_EQ(art([&](TSpanList& s) {
                  PolygonSpans(away, clip, s);
                  OutlineSpans(away, 5, clip, s);
              }),
              blank);
}

// Returns the spans in the order they were generated; the tests compare whole lists, so row order
// and left-to-right order matter as well. The window of ±50 is larger than the shapes passed in.
std::vector<TSpan> Spans(std::span<const TPoint> points)
{
    TSpanList spans;
    PolygonSpans(points, {-50, -50, 50, 50}, spans);
    return spans;
}

TEST(Raster, PolygonSamplesPixelsWithTopLeftEdgesInside)
{
    const std::vector<TPoint> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    std::vector<TSpan> expected;
    // The left and top edges belong to the polygon, the right and bottom ones don't: 10 rows of 10
    // pixels, equal to the area, with nothing in row 10 or column 10.
    for (int y = 0; y < 10; ++y) expected.push_back({y, 0, 10});
    EXPECT_EQ(Spans(square), expected);

    // Row j of this triangle samples x = 0 … 9 − j: 55 pixels on an area of 50.
    const std::vector<TPoint> triangle{{0, 0}, {10, 0}, {0, 10}};
    expected.clear();
    for (int y = 0; y < 10; ++y) expected.push_back({y, 0, 10 - y});
    EXPECT_EQ(Spans(triangle), expected);

    // Crossings between pixels: x from 1.5 to 6.5 takes 2 … 6.
    const std::vector<TPoint> slanted{{1, 0}, {6, 0}, {7, 2}, {2, 2}};
    // Row 0 runs from 1 up to but not including 6. Row 2 is the bottom edge and gets no span.
    EXPECT_EQ(Spans(slanted), (std::vector<TSpan>{{0, 1, 6}, {1, 2, 7}}));
}

TEST(Raster, PolygonIsTheSameInEitherWinding)
{
    const std::vector<std::vector<TPoint>> shapes{
        {{0, 0}, {10, 0}, {10, 10}, {0, 10}},
        {{-7, 3}, {20, -11}, {13, 17}},
        {{0, 0}, {3, 0}, {3, 6}, {6, 6}, {6, 0}, {9, 0}, {9, 9}, {0, 9}},
    };
    for (const auto& shape : shapes) {
        // Same corners walked the other way round. The lists must match in order too, so winding
        // may not affect how spans are sorted.
        const std::vector<TPoint> reversed(shape.rbegin(), shape.rend());
        EXPECT_EQ(Spans(shape), Spans(reversed));
    }
}

TEST(Raster, ConcavePolygonHasTwoSpansWhereItIsHollow)
{
    // A U whose hollow runs from x = 3 to 6 and down to y = 6. The hollow's floor is a top edge of
    // the solid part, so row 6 is already filled across.
    const std::vector<TPoint> u{{0, 0}, {3, 0}, {3, 6}, {6, 6}, {6, 0}, {9, 0}, {9, 9}, {0, 9}};
    std::vector<TSpan> expected;
    for (int y = 0; y < 6; ++y) {
        // Within a row the left span is expected before the right one.
        expected.push_back({y, 0, 3});
        expected.push_back({y, 6, 9});
    }
    for (int y = 6; y < 9; ++y) expected.push_back({y, 0, 9});
    EXPECT_EQ(Spans(u), expected);
}

// Triangles fanned round a centre, as the swept sectors are, cover the outer polygon once.
TEST(Raster, FannedTrianglesTileWithoutGapsOrOverlaps)
{
    const TRect grid{-30, -30, 30, 30};
    const TPoint sun{3, -2};
    // The second pass walks the rim the other way round, which reverses the winding of the
    // triangles and of the whole.
    for (int reverse = 0; reverse < 2; ++reverse) {
        std::vector<TPoint> rim;
        for (int k = 0; k < 23; ++k) {
            const double angle = (reverse ? -1 : 1) * k * 2 * 3.14159265358979 / 23;
            // The rim is cut to whole pixels and reaches at most 27 across and 19 down, so the
            // grid clips nothing.
            rim.push_back({int(std::trunc(27 * std::cos(angle))), int(std::trunc(19 * std::sin(angle)))});
        }
        Coverage fan(grid);
        for (std::size_t k = 0; k < rim.size(); ++k) {
            // The remainder joins the last corner to the first: k = 22 uses rim[22] and rim[0].
            // Neighbouring triangles share the edge from sun to a rim corner, and its pixels must
            // go to just one of them.
            const std::vector<TPoint> triangle{sun, rim[k], rim[(k + 1) % rim.size()]};
            TSpanList spans;
            PolygonSpans(triangle, grid, spans);
            fan.Add(spans);
        }
        TSpanList spans;
        PolygonSpans(rim, grid, spans);
        Coverage whole(grid);
        whole.Add(spans);
        // A pixel claimed by two triangles shows as 2 and one left out as a dot, so equal pictures
        // mean no overlaps and no gaps.
        EXPECT_EQ(fan.Art(), whole.Art());
    }
}

TEST(Raster, OutlineListsCornersAndCrossingsOnce)
{
    const std::vector<std::vector<TPoint>> shapes{
        {{1, 1}, {9, 1}, {9, 7}, {1, 7}},
        {{1, 1}, {9, 7}, {9, 1}, {1, 7}},           // a bow tie: its edges cross
        {{2, 2}, {8, 2}, {8, 2}, {5, 6}, {2, 2}},   // repeated corners
        {{1, 4}, {9, 4}},                           // two points: there and back
    };
    for (int width : {1, 2, 5})
        for (const auto& shape : shapes) {
            TSpanList spans;
            // The shapes lie between 1 and 9 and the widest pen adds 2.5, so the clip rectangle
            // hides no duplicates.
            OutlineSpans(shape, width, {-3, -3, 13, 11}, spans);
            Coverage coverage({-3, -3, 13, 11});
            coverage.Add(spans);
            // Demanding exactly 1 also fails when the outline comes out empty.
            EXPECT_EQ(coverage.MaxCount(), 1) << "width " << width << "\n" << coverage.Art();
        }
    // The thin outline of a rectangle is its border, 4 × 8 pixels.
    TSpanList spans;
    // A side takes 8 steps and leaves its end to the next side's start, so the corners are covered
    // without being listed twice. Unlike a fill, the outline includes the right and bottom edges:
    // row 8 and column 8 are drawn.
    OutlineSpans(std::vector<TPoint>{{0, 0}, {8, 0}, {8, 8}, {0, 8}}, 1, {0, 0, 10, 10}, spans);
    Coverage border(10, 10);
    border.Add(spans);
    EXPECT_EQ(border.Art(), Lines({"#########.",
                                   "#.......#.",
                                   "#.......#.",
                                   "#.......#.",
                                   "#.......#.",
                                   "#.......#.",
                                   "#.......#.",
                                   "#.......#.",
                                   "#########.",
                                   ".........."}));
}

}  // namespace
