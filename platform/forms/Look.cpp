// Drawing the standard controls' look at device pixels.
#include "platform/forms/Look.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/text/Text.h"

void FillPixels(const TPixels& target, const TRect& pixels, TColor color)
{
    // Clipping comes first because the loop writes through raw row pointers; callers may pass
    // rectangles that reach past the target.
    const TRect r = Intersect(pixels, target.BoundsRect());
    const std::uint32_t pixel = target.Native(color);
    for (int y = r.Top; y < r.Bottom; ++y) {
        std::uint32_t* row = target.Row(y);
        std::fill(row + r.Left, row + r.Right, pixel);
    }
}

void FillArea(const TPaintTarget& target, const TRect& units, TColor color)
{
    FillPixels(target.pixels, target.Rect(units), color);
}

void Frame3D(const TPixels& target, const TRect& pixels, int width, TColor topLeft, TColor bottomRight)
{
    // Without this, {5, 0, 5, 10} at width 1 would still paint column 4 through the right-hand
    // strip.
    if (pixels.IsEmpty()) return;
    const TRect& r = pixels;
    // The top and left strips stop short of the far corners, which take the bottom-right colour.
    // For {0, 0, 10, 6} at width 1 the top edge covers x 0 to 8, and column 9 belongs to the right
    // edge.
    FillPixels(target, {r.Left, r.Top, r.Right - width, r.Top + width}, topLeft);
    FillPixels(target, {r.Left, r.Top, r.Left + width, r.Bottom - width}, topLeft);
    FillPixels(target, {r.Left, r.Bottom - width, r.Right, r.Bottom}, bottomRight);
    FillPixels(target, {r.Right - width, r.Top, r.Right, r.Bottom}, bottomRight);
}

void DrawFocusRect(const TPaintTarget& target, const TRect& units, TColor ink)
{
    const TRect r = target.Rect(units);
    const int dot = target.Pen(1);
    // The dots run on round the outline, so the pattern does not depend on the clipping.
    auto at = [&](int x, int y) {
        // Parity is counted in dots, not pixels: with dot 2, x and x + 2 fall on opposite sides of
        // the test. Intersect trims a last dot that would stick out of the outline.
        if ((((x - r.Left) / dot + (y - r.Top) / dot + r.Left + r.Top) & 1) == 0)
            FillPixels(target.pixels, Intersect(Bounds(x, y, dot, dot), r), ink);
    };
    for (int x = r.Left; x < r.Right; x += dot) {
        at(x, r.Top);
        at(x, r.Bottom - dot);
    }
    for (int y = r.Top; y < r.Bottom; y += dot) {
        at(r.Left, y);
        at(r.Right - dot, y);
    }
}

void DrawPicture(const TPixels& target, TPoint at, const TBitmap& picture, const TRect& within,
                 const TColor* transparent)
{
    // Both pointers below start from this clipped corner. With at.X = -5 and a target starting at
    // 0, each row skips the picture's first 5 pixels.
    const TRect r = Intersect(Intersect(Bounds(at.X, at.Y, picture.Width(), picture.Height()), within),
                              target.BoundsRect());
    for (int y = r.Top; y < r.Bottom; ++y) {
        const TColor* from = picture.Row(y - at.Y) + (r.Left - at.X);
        std::uint32_t* to = target.Row(y) + r.Left;
        CopyPixels(from, to, r.Width(), target, transparent);
    }
}

TFont ScaledCaptionFont(std::string_view text, const TFont& font, int unitsWide, double factor, int pixelsWide)
{
    TFont scaled = ScaledFont(font, factor);
    // A caption already too wide in units is cut off at any scale, so it is not shrunk.
    if (factor == 1.0 || TextWidth(text, font) > unitsWide) return scaled;
    // Height may have either sign, so each step goes towards zero: -20 becomes -19, 20 becomes 19.
    // Stopping at 1 ends the loop even when the room leaves no width.
    while (std::abs(scaled.Height) > 1 && TextWidth(text, scaled) > pixelsWide)
        scaled.Height += scaled.Height < 0 ? 1 : -1;
    return scaled;
}

void DrawCaption(const TPaintTarget& target, const TRect& box, std::string_view text, const TFont& font,
                 TAlignment align, bool enabled, bool middle, int roomUnits)
{
    TRect line = target.Rect(box);
    // The room only narrows the width used to choose the font; the text is still drawn in the full
    // line.
    const int room = 2 * target.scale.Px(roomUnits);
    const TFont scaled = ScaledCaptionFont(text, font, box.Width(), target.scale.factor, line.Width() - room);
    if (middle) line.Top += (line.Height() - TextHeight(scaled)) / 2;
    if (enabled) {
        DrawText(target.pixels, line, text, scaled, align);
        return;
    }
    // The highlight copy goes first, one pen right and down, so that the grey text covers it where
    // they overlap.
    TFont grey = scaled;
    grey.Color = clBtnHighlight;
    const int shift = target.Pen(1);
    DrawText(target.pixels, {line.Left + shift, line.Top + shift, line.Right + shift, line.Bottom + shift}, text,
             grey, align);
    grey.Color = clGrayText;
    DrawText(target.pixels, line, text, grey, align);
}
