// The classic desktop look the standard controls are drawn in: the system colours and a few
// primitives. They take the form's units and draw at the target's device pixels, clipped to
// the target (a part of a form's frame); lines one unit wide are the scale's pen wide.
#pragma once

#include <string_view>

#include "platform/forms/Paint.h"
#include "platform/text/Font.h"

inline constexpr TColor clBtnFace = 0xC8D0D4;
inline constexpr TColor clBtnHighlight = 0xFFFFFF;
inline constexpr TColor clBtnShadow = 0x808080;
inline constexpr TColor cl3DDkShadow = 0x404040;
inline constexpr TColor clGrayText = 0x808080;
inline constexpr TColor clWindow = 0xFFFFFF;
inline constexpr TColor clHighlight = 0x6A240A;       // a chosen row
inline constexpr TColor clHighlightText = 0xFFFFFF;

// In device pixels.
void FillPixels(const TPixels& target, const TRect& pixels, TColor color);
void FillArea(const TPaintTarget& target, const TRect& units, TColor color);
// A frame `width` pixels wide just inside the rectangle (device pixels): top and left edges in
// one colour, bottom and right in the other.
void Frame3D(const TPixels& target, const TRect& pixels, int width, TColor topLeft, TColor bottomRight);
// The dotted rectangle of the focused control, every other dot of the outline, a dot a pen wide;
// light dots on a dark ground (a chosen row).
void DrawFocusRect(const TPaintTarget& target, const TRect& units, TColor ink = clBlack);
// Copies the picture, which is already at device size, with its top-left corner at `at`, only
// within `within` (both device pixels); pixels of the transparent colour are left out when
// `transparent` is set.
void DrawPicture(const TPixels& target, TPoint at, const TBitmap& picture, const TRect& within,
                 const TColor* transparent = nullptr);
// The font enlarged by the scale for a caption `unitsWide` units and `pixelsWide` pixels wide.
// Hinted at its own size, a line may come out a little wider than its box enlarged, and be cut
// off: a line that fits its box in units is set a pixel smaller at a time until it fits.
TFont ScaledCaptionFont(std::string_view text, const TFont& font, int unitsWide, double factor, int pixelsWide);
// A caption within the box (units), vertically centred when `middle`, else at its top, in the
// font enlarged by the scale; disabled captions are embossed grey. Enlarged, a caption that fits
// its box at 1× is set smaller where needed to leave `roomUnits` free at either end.
void DrawCaption(const TPaintTarget& target, const TRect& box, std::string_view text, const TFont& font,
                 TAlignment align, bool enabled, bool middle, int roomUnits = 0);
