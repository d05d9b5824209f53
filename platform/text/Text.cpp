// Lettering captions: glyphs from the font cache, placed on whole pixels along one line.
#include "platform/text/Text.h"

#include "platform/text/FontFace.h"
#include "platform/text/Utf8.h"

namespace {

// dst + (src − dst)·a/255 in each of the three colour bytes, rounded, whatever their order; the
// top byte (an alpha, or nothing) stays dst's.
std::uint32_t Blend(std::uint32_t dst, std::uint32_t src, unsigned a)
{
    const auto mix = [a](unsigned d, unsigned s) { return (s * a + d * (255 - a) + 127) / 255; };
    return RGB(std::uint8_t(mix(RedOf(dst), RedOf(src))), std::uint8_t(mix(GreenOf(dst), GreenOf(src))),
               std::uint8_t(mix(BlueOf(dst), BlueOf(src)))) | (dst & 0xFF000000);
}

// Blends the glyph's coverage in the colour with its bitmap's top-left corner at (x, y).
void DrawGlyph(const TPixels& target, const TRect& clip, int x, int y, const TGlyph& glyph, TColor colour)
{
    const std::uint32_t color = target.Native(colour);
    const TRect area = Intersect(Bounds(x, y, glyph.Width, glyph.Height), clip);
    for (int py = area.Top; py < area.Bottom; ++py) {
        const std::uint8_t* coverage = glyph.Coverage.data() + std::ptrdiff_t(py - y) * glyph.Width;
        std::uint32_t* row = target.Row(py);
        for (int px = area.Left; px < area.Right; ++px) {
            const unsigned a = coverage[px - x];
            if (a == 255) row[px] = color;
            else if (a != 0) row[px] = Blend(row[px], color, a);
        }
    }
}

int Width(TFontFace& face, std::string_view utf8)
{
    // The view is a by-value copy, so consuming it here leaves the caller's text whole for drawing
    // afterwards.
    int width = 0;
    while (!utf8.empty()) width += face.Glyph(PopCodePoint(utf8)).Advance;
    return width;
}

}  // namespace

void DrawText(const TPixels& target, const TRect& box, std::string_view utf8, const TFont& font, TAlignment align)
{
    const TRect clip = Intersect(box, target.BoundsRect());
    if (clip.IsEmpty() || utf8.empty()) return;
    TFontFace& face = TFontFace::Of(font);
    int x = box.Left;
    if (align == TAlignment::Center) x += (box.Width() - Width(face, utf8)) / 2;
    if (align == TAlignment::RightJustify) x += box.Width() - Width(face, utf8);
    const int baseline = box.Top + face.Ascent();
    while (!utf8.empty()) {
        const TGlyph& glyph = face.Glyph(PopCodePoint(utf8));
        DrawGlyph(target, clip, x + glyph.Left, baseline - glyph.Top, glyph, font.Color);
        x += glyph.Advance;
    }
}

std::vector<std::string_view> WrapText(std::string_view utf8, const TFont& font, int width)
{
    TFontFace& face = TFontFace::Of(font);
    std::vector<std::string_view> lines;
    // Leading spaces are skipped; a text that is empty or all spaces gives no lines.
    std::size_t pos = utf8.find_first_not_of(' ');
    while (pos != std::string_view::npos) {
        // The line grows word by word while it fits; its first word always goes on it.
        std::size_t end = utf8.find(' ', pos);
        for (;;) {
            // Finds nothing when `end` is already npos or only spaces remain, which ends the last
            // line.
            const std::size_t next = utf8.find_first_not_of(' ', end);
            if (next == std::string_view::npos) break;
            const std::size_t nextEnd = utf8.find(' ', next);
            // Measures the whole candidate line, inner spaces included. For the last word nextEnd
            // is npos, and substr cuts the huge count to the text's end.
            if (Width(face, utf8.substr(pos, nextEnd - pos)) > width) break;
            end = nextEnd;
        }
        lines.push_back(utf8.substr(pos, end - pos));
        pos = end == std::string_view::npos ? end : utf8.find_first_not_of(' ', end);
    }
    return lines;
}

int TextWidth(std::string_view utf8, const TFont& font)
{
    return Width(TFontFace::Of(font), utf8);
}

int TextHeight(const TFont& font)
{
    const TFontFace& face = TFontFace::Of(font);
    return face.Ascent() + face.Descent();
}

bool CanDrawText(std::string_view utf8, const TFont& font)
{
    TFontFace& face = TFontFace::Of(font);
    // Malformed bytes are looked up as U+FFFD; an empty text passes.
    while (!utf8.empty())
        if (!face.Has(PopCodePoint(utf8))) return false;
    return true;
}
