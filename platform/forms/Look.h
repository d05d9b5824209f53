// The classic desktop look the standard controls are drawn in: the system colours and a few
// primitives that clip to the target bitmap (a part of a form's frame).
#pragma once

#include <string_view>

#include "platform/graphics/Bitmap.h"
#include "platform/text/Font.h"

inline constexpr TColor clBtnFace = 0xC8D0D4;
inline constexpr TColor clBtnHighlight = 0xFFFFFF;
inline constexpr TColor clBtnShadow = 0x808080;
inline constexpr TColor cl3DDkShadow = 0x404040;
inline constexpr TColor clGrayText = 0x808080;
inline constexpr TColor clWindow = 0xFFFFFF;

void FillArea(TBitmap& target, const TRect& rect, TColor color);
// A 1-pixel frame just inside the rectangle: top and left edges in one colour, bottom and
// right in the other.
void Frame3D(TBitmap& target, const TRect& rect, TColor topLeft, TColor bottomRight);
// The dotted rectangle of the focused control, every other pixel of the outline.
void DrawFocusRect(TBitmap& target, const TRect& rect);
// Copies the picture with its top-left corner at `at`, only within `within`; pixels of the
// transparent colour are left out when `transparent` is set.
void DrawPicture(TBitmap& target, TPoint at, const TBitmap& picture, const TRect& within,
                 const TColor* transparent = nullptr);
// A caption within the box, vertically centred when `middle`, else at its top; disabled
// captions are embossed grey.
void DrawCaption(TBitmap& target, const TRect& box, std::string_view text, const TFont& font,
                 TAlignment align, bool enabled, bool middle);
