// Clipped drawing for the standard controls' look.
#include "platform/forms/Look.h"

#include <algorithm>

#include "platform/text/Text.h"

void FillArea(TBitmap& target, const TRect& rect, TColor color)
{
    const TRect r = Intersect(rect, target.BoundsRect());
    for (int y = r.Top; y < r.Bottom; ++y) {
        TColor* row = target.Row(y);
        std::fill(row + r.Left, row + r.Right, color);
    }
}

void Frame3D(TBitmap& target, const TRect& rect, TColor topLeft, TColor bottomRight)
{
    if (rect.IsEmpty()) return;
    FillArea(target, {rect.Left, rect.Top, rect.Right - 1, rect.Top + 1}, topLeft);
    FillArea(target, {rect.Left, rect.Top, rect.Left + 1, rect.Bottom - 1}, topLeft);
    FillArea(target, {rect.Left, rect.Bottom - 1, rect.Right, rect.Bottom}, bottomRight);
    FillArea(target, {rect.Right - 1, rect.Top, rect.Right, rect.Bottom}, bottomRight);
}

void DrawFocusRect(TBitmap& target, const TRect& rect)
{
    const TRect clip = target.BoundsRect();
    // The dots run on round the outline, so the pattern does not depend on the clipping.
    auto dot = [&](int x, int y) {
        if (((x + y) & 1) == 0 && clip.Contains({x, y})) target.Pixel(x, y) = clBlack;
    };
    for (int x = rect.Left; x < rect.Right; ++x) {
        dot(x, rect.Top);
        dot(x, rect.Bottom - 1);
    }
    for (int y = rect.Top; y < rect.Bottom; ++y) {
        dot(rect.Left, y);
        dot(rect.Right - 1, y);
    }
}

void DrawPicture(TBitmap& target, TPoint at, const TBitmap& picture, const TRect& within,
                 const TColor* transparent)
{
    const TRect r = Intersect(Intersect(Bounds(at.X, at.Y, picture.Width(), picture.Height()), within),
                              target.BoundsRect());
    for (int y = r.Top; y < r.Bottom; ++y) {
        const TColor* from = picture.Row(y - at.Y) + (r.Left - at.X);
        TColor* to = target.Row(y) + r.Left;
        if (!transparent) {
            std::copy(from, from + r.Width(), to);
            continue;
        }
        for (int i = 0; i < r.Width(); ++i)
            if (from[i] != *transparent) to[i] = from[i];
    }
}

void DrawCaption(TBitmap& target, const TRect& box, std::string_view text, const TFont& font,
                 TAlignment align, bool enabled, bool middle)
{
    TRect line = box;
    if (middle) line.Top += (box.Height() - TextHeight(font)) / 2;
    if (enabled) {
        DrawText(target, line, text, font, align);
        return;
    }
    TFont grey = font;
    grey.Color = clBtnHighlight;
    DrawText(target, {line.Left + 1, line.Top + 1, line.Right + 1, line.Bottom + 1}, text, grey, align);
    grey.Color = clGrayText;
    DrawText(target, line, text, grey, align);
}
