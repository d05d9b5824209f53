// Captions as a person sees them: inked inside their box only, centred, with Czech accents,
// anti-aliased over the background, and measured as the window layouts expect.
#include "platform/text/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/graphics/PngFile.h"

namespace {

const TFont kWindowFont{};  // "MS Sans Serif", 11-pixel em
const TFont kReadout{"Arial", -21};
const TFont kLegend{"Arial", -19};

// The smallest rectangle holding every pixel that differs between the two bitmaps.
TRect Changed(const TBitmap& before, const TBitmap& after)
{
    TRect ink;
    for (int y = 0; y < after.Height(); ++y)
        for (int x = 0; x < after.Width(); ++x)
            if (before.Pixel(x, y) != after.Pixel(x, y)) ink = Union(ink, Bounds(x, y, 1, 1));
    return ink;
}

TBitmap Drawn(int width, int height, const TRect& box, std::string_view text, const TFont& font,
              TAlignment align = TAlignment::LeftJustify, TColor background = clWhite)
{
    TBitmap bitmap(width, height, background);
    DrawText(bitmap, box, text, font, align);
    return bitmap;
}

}  // namespace

TEST(Text, CzechCaptionInksInsideItsBoxOnly)
{
    const TRect box = Bounds(20, 10, 150, 24);
    const TBitmap blank(200, 50, clWhite);
    const TBitmap drawn = Drawn(200, 50, box, "Perihélium čřůžš", kLegend);
    const TRect ink = Changed(blank, drawn);
    ASSERT_FALSE(ink.IsEmpty());
    EXPECT_EQ(Intersect(ink, box), ink) << "ink outside the box";
    EXPECT_GT(ink.Width(), 100);  // the whole line, not one glyph
}

TEST(Text, TextLongerThanItsBoxIsCutAtTheBoxEdge)
{
    const TRect box = Bounds(10, 10, 40, 12);  // narrower and lower than the line
    const TBitmap drawn = Drawn(100, 40, box, "Zobrazit vektor rychlosti", kReadout);
    const TRect ink = Changed(TBitmap(100, 40, clWhite), drawn);
    ASSERT_FALSE(ink.IsEmpty());
    EXPECT_EQ(Intersect(ink, box), ink);
    EXPECT_EQ(ink.Right, box.Right) << "the line goes on past the box and is cut there";
}

TEST(Text, AlignedTextSitsWhereALabelPutsIt)
{
    struct Case {
        const char* text;
        TFont font;
        TRect box;
    };
    // The readout boxes, a button, the speed caption.
    const std::vector<Case> cases = {
        {"0,000 T", kReadout, Bounds(56, 20, 137, 24)},
        {"0,100 T", kReadout, Bounds(10, 5, 137, 24)},
        {"Start", kWindowFont, Bounds(3, 3, 132, 25)},
        {"Pokračovat", kWindowFont, Bounds(0, 30, 132, 25)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const TBitmap blank(220, 60, clWhite);
        const TRect centred = Changed(blank, Drawn(220, 60, c.box, c.text, c.font, TAlignment::Center));
        const int inkMiddle2 = centred.Left + centred.Right;
        const int boxMiddle2 = c.box.Left + c.box.Right;
        EXPECT_NEAR(inkMiddle2, boxMiddle2, 4) << "centre off by more than two pixels";

        const TRect left = Changed(blank, Drawn(220, 60, c.box, c.text, c.font, TAlignment::LeftJustify));
        EXPECT_NEAR(left.Left, c.box.Left, 2);
        const TRect right = Changed(blank, Drawn(220, 60, c.box, c.text, c.font, TAlignment::RightJustify));
        EXPECT_NEAR(right.Right, c.box.Right, 2);
        // The top of the box is the top of the line: capitals start a few pixels below it.
        EXPECT_GE(left.Top, c.box.Top);
        EXPECT_LE(left.Top, c.box.Top + c.font.Height / -3);
    }
}

TEST(Text, WrapsAtSpacesToTheWidth)
{
    const TFont& f = kLegend;
    const int two = TextWidth("ab ab", f);
    struct Case {
        const char* text;
        int width;
        std::vector<std::string_view> lines;
    } cases[] = {
        {"", 100, {}},
        {"   ", 100, {}},
        {"ab cd ef", 1000, {"ab cd ef"}},
        {"ab ab ab", two, {"ab ab", "ab"}},               // exactly as wide as the line: it fits
        {"ab ab ab", two - 1, {"ab", "ab", "ab"}},
        {"  ab  cd  ", 1000, {"ab  cd"}},                 // spaces kept inside a line, dropped at its ends
        {"ab  ab ab", two, {"ab", "ab ab"}},
        {"Slunce je hvězda", TextWidth("Slu", f), {"Slunce", "je", "hvězda"}},  // too wide: alone on its line
        {"Dvě plochy", TextWidth("Dvě ploch", f), {"Dvě", "plochy"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.width));
        EXPECT_EQ(WrapText(c.text, f, c.width), c.lines);
    }
}

TEST(Text, WidthGrowsWithTheString)
{
    const std::string caption = "Rychlost animace";
    int previous = 0;
    for (std::size_t n = 1; n <= caption.size(); ++n) {
        const int width = TextWidth(caption.substr(0, n), kWindowFont);
        EXPECT_GT(width, previous) << caption.substr(0, n);
        previous = width;
    }
    EXPECT_EQ(TextWidth("", kWindowFont), 0);
    EXPECT_GT(TextWidth("Pauza", kReadout), TextWidth("Pauza", kLegend));
    EXPECT_GT(TextWidth("Pauza", {"Arial", -19, clBlack, true}), TextWidth("Pauza", kLegend));
}

TEST(Text, MeasuresLikeTheWindowLayoutsExpect)
{
    // The layouts' label sizes were fitted to these captions in Arial and the 8-point window font.
    struct Case {
        const char* text;
        TFont font;
        int width;
        int height;
    };
    const std::vector<Case> cases = {
        {"A", kReadout, 13, 24},
        {"P", kReadout, 14, 24},
        {"A - Afélium", kLegend, 93, 22},
        {"P - Perihélium", kLegend, 118, 22},
        {"Rychlost animace", kWindowFont, 84, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_NEAR(TextWidth(c.text, c.font), c.width, 3);
        EXPECT_EQ(TextHeight(c.font), c.height);
    }
    // A positive height is the whole cell.
    EXPECT_EQ(TextHeight({"Arial", 24}), 24);
    EXPECT_EQ(TextWidth("P - Perihélium", {"Times New Roman", -19}), TextWidth("P - Perihélium", kLegend))
        << "every name is lettered in the one embedded family";
}

TEST(Text, AccentedLettersDifferFromTheirBaseLetters)
{
    const std::vector<std::pair<const char*, const char*>> pairs = {
        {"u", "ů"}, {"c", "č"}, {"r", "ř"}, {"e", "é"}, {"e", "ě"}, {"a", "á"},
        {"i", "í"}, {"y", "ý"}, {"z", "ž"}, {"s", "š"}, {"U", "Ů"}, {"R", "Ř"},
    };
    const TRect box = Bounds(0, 0, 30, 24);
    const TBitmap blank(30, 24, clWhite);
    for (const auto& [base, accented] : pairs) {
        SCOPED_TRACE(accented);
        const TBitmap plain = Drawn(30, 24, box, base, kReadout);
        const TBitmap marked = Drawn(30, 24, box, accented, kReadout);
        EXPECT_NE(plain, marked);
        const TRect plainInk = Changed(blank, plain);
        const TRect markedInk = Changed(blank, marked);
        ASSERT_FALSE(markedInk.IsEmpty()) << "no glyph for the accented letter";
        EXPECT_LE(markedInk.Top, plainInk.Top) << "the accent reaches no higher than the letter";
        EXPECT_EQ(markedInk.Bottom, plainInk.Bottom);
    }
    // The ring stands clear above the u.
    const TRect u = Changed(blank, Drawn(30, 24, box, "u", kReadout));
    const TRect uRing = Changed(blank, Drawn(30, 24, box, "ů", kReadout));
    EXPECT_LE(uRing.Top, u.Top - 3);
}

TEST(Text, GreyLevelsBlendOverWhatIsThere)
{
    // Black on pure red: every edge pixel is a darker red, never a grey from an assumed white.
    const TBitmap drawn = Drawn(120, 30, Bounds(2, 2, 116, 26), "tesvarův zákon", kReadout,
                                TAlignment::LeftJustify, clRed);
    int solid = 0, partial = 0;
    for (int y = 0; y < drawn.Height(); ++y)
        for (int x = 0; x < drawn.Width(); ++x) {
            const TColor c = drawn.Pixel(x, y);
            ASSERT_EQ(GreenOf(c), 0);
            ASSERT_EQ(BlueOf(c), 0);
            if (c == clBlack) ++solid;
            else if (c != clRed) ++partial;
        }
    EXPECT_GT(solid, 0) << "stems are fully covered";
    EXPECT_GT(partial, 0) << "edges are anti-aliased";

    // The font's colour is what fully covered pixels get.
    TFont red = kReadout;
    red.Color = clRed;
    const TBitmap onWhite = Drawn(40, 30, Bounds(0, 0, 40, 30), "I", red);
    bool found = false;
    for (int y = 0; y < 30 && !found; ++y)
        for (int x = 0; x < 40 && !found; ++x) found = onWhite.Pixel(x, y) == clRed;
    EXPECT_TRUE(found);
}

TEST(Text, ClipsAtTheBitmapEdges)
{
    // Boxes hanging over each edge; only the bitmap's own pixels may change (and no overrun).
    const std::vector<TRect> boxes = {
        Bounds(-25, 5, 200, 24), Bounds(40, -12, 200, 24), Bounds(50, 25, 200, 24), Bounds(-30, -8, 400, 300),
    };
    for (const TRect& box : boxes) {
        SCOPED_TRACE(box.Left);
        const TBitmap drawn = Drawn(80, 40, box, "Čas oběhu ŽŠ", kReadout);
        EXPECT_FALSE(Changed(TBitmap(80, 40, clWhite), drawn).IsEmpty());
    }
    EXPECT_EQ(Drawn(80, 40, Bounds(80, 0, 50, 24), "Start", kReadout), TBitmap(80, 40, clWhite));
    EXPECT_EQ(Drawn(80, 40, Bounds(0, 0, 0, 24), "Start", kReadout), TBitmap(80, 40, clWhite));
}

// The window's captions on one sheet, saved for people to look at: each inks its own box only,
// across the width its text measures, and the centred readouts sit in the middle of theirs.
TEST(Text, SamplesInkTheirBoxesOnly)
{
    TBitmap sheet(420, 200, 0xEFF7F7);
    const struct {
        const char* text;
        TFont font;
        TRect box;
        TAlignment align;
    } samples[] = {
        {"2. tesvarův zákon", {"Arial", -21, clGray, true}, Bounds(8, 8, 400, 24), TAlignment::LeftJustify},
        {"Rychlost animace", kWindowFont, Bounds(8, 40, 100, 13), TAlignment::LeftJustify},
        {"Zobrazit vektor rychlosti", kWindowFont, Bounds(110, 40, 200, 17), TAlignment::LeftJustify},
        {"A - Afélium", kLegend, Bounds(8, 60, 93, 22), TAlignment::LeftJustify},
        {"P - Perihélium", kLegend, Bounds(110, 60, 118, 22), TAlignment::LeftJustify},
        {"0,000 T", kReadout, Bounds(8, 90, 137, 24), TAlignment::Center},
        {"0,100 T", kReadout, Bounds(150, 90, 137, 24), TAlignment::Center},
        {"čřůéáěíýžš ČŘŮÉÁĚÍÝŽŠ", kLegend, Bounds(8, 125, 400, 22), TAlignment::LeftJustify},
        {"Start  Pauza  Pokračovat  Stop", kWindowFont, Bounds(8, 160, 400, 13), TAlignment::Center},
    };
    // The readout boxes' colours under two of the readouts, as in the window.
    for (int y = 90; y < 114; ++y)
        for (int x = 8; x < 145; ++x) sheet.Pixel(x, y) = 0x0080FF;
    const TBitmap blank = sheet;
    for (const auto& s : samples) DrawText(sheet, s.box, s.text, s.font, s.align);
    EXPECT_TRUE(SavePng(sheet, std::string(ZAKON_TEST_OUTPUT) + "/text-samples.png"));

    TBitmap outside = sheet;   // the sheet with every box blanked: nothing may be left
    for (const auto& s : samples) {
        SCOPED_TRACE(s.text);
        TBitmap before(s.box.Width(), s.box.Height()), after(s.box.Width(), s.box.Height());
        for (int y = 0; y < s.box.Height(); ++y)
            for (int x = 0; x < s.box.Width(); ++x) {
                before.Pixel(x, y) = blank.Pixel(s.box.Left + x, s.box.Top + y);
                after.Pixel(x, y) = sheet.Pixel(s.box.Left + x, s.box.Top + y);
                outside.Pixel(s.box.Left + x, s.box.Top + y) = before.Pixel(x, y);
            }
        const TRect ink = Changed(before, after);
        ASSERT_FALSE(ink.IsEmpty());
        const int width = TextWidth(s.text, s.font);
        EXPECT_GE(ink.Width(), width * 8 / 10) << "the whole line, not some of its letters";
        EXPECT_LE(ink.Width(), width + 2);
        if (s.align == TAlignment::Center) EXPECT_NEAR(ink.Left + ink.Right, s.box.Width(), 3) << "centred";
        else EXPECT_LE(ink.Left, 2) << "from the box's left edge";
    }
    EXPECT_EQ(outside, blank) << "ink outside the boxes";
}
