// Where a control paints: a part of its form's frame in device pixels, and the scale that maps
// the form's layout units onto them. Controls place things in units; the pixels follow.
#pragma once

#include "platform/graphics/Pixels.h"
#include "platform/graphics/DeviceScale.h"

struct TPaintTarget {
    TPixels pixels;   // the part, in the order of the surface it lies on
    TDeviceScale scale;
    TPoint offset;   // the part's top-left corner in the frame, device pixels

    // A rectangle or point in the form's units, in the part's pixels.
    TRect Rect(const TRect& units) const
    {
        return OffsetRect(scale.Rect(units), {-offset.X, -offset.Y});
    }
    TPoint Point(TPoint units) const { return {scale.Px(units.X) - offset.X, scale.Px(units.Y) - offset.Y}; }
    // A line `units` wide, at least a pixel.
    int Pen(int units) const { return scale.Pen(units); }
};

// The rectangle `by` pixels smaller on every side.
constexpr TRect Inset(const TRect& r, int by)
{
    return {r.Left + by, r.Top + by, r.Right - by, r.Bottom - by};
}
