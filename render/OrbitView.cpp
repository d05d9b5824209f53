// The orbit canvas: mapping from world to pixels and clearing.
#include "render/OrbitView.h"

#include <cstdint>

// Maps world positions to device pixels and wipes the orbit canvas and arrow overlay.
// PlaceOnCanvas stores the sun's and overlay's centres in OrbitState; ToCanvas and SunOnCanvas
// read the sun's from there, so it must run before them, or the sun stays at 0, 0.
void PlaceOnCanvas(OrbitState& s, const OrbitView& view)
{
    const TRect& sun = view.sunBounds;
    s.sunX = sun.Left + sun.Width() / 2 - view.paintBounds.Left;
    s.sunY = sun.Top + sun.Height() / 2 - view.paintBounds.Top;
    s.arrowCx = view.arrowBounds.Width() / 2;
    s.arrowCy = view.arrowBounds.Height() / 2;
}

TPoint ToCanvas(const OrbitState& s, Vec2 v, TDeviceScale scale)
{
    // With scaleX 500 and factor 1.5, x = 1 lands 750 pixels left of the sun, before truncation.
    const auto x = static_cast<std::int32_t>((s.sunX - v.x * s.scaleX) * scale.factor);
    const auto y = static_cast<std::int32_t>((s.sunY + v.y * s.scaleY) * scale.factor);
    return {x, y};
}

TPoint SunOnCanvas(const OrbitState& s, TDeviceScale scale)
{
    return {static_cast<std::int32_t>(s.sunX * scale.factor), static_cast<std::int32_t>(s.sunY * scale.factor)};
}

void ClearArrowCanvas(OrbitView& view)
{
    view.arrow.Brush.Color = view.formColor;
    view.arrow.FillRect({0, 0, view.scale.Px(view.arrowBounds.Width()), view.scale.Px(view.arrowBounds.Height())});
}

void ClearCanvases(OrbitView& view)
{
    view.paint.Brush.Color = view.formColor;
    view.paint.FillRect({0, 0, view.scale.Px(view.paintBounds.Width()), view.scale.Px(view.paintBounds.Height())});
    view.paint.Pen.Width = view.scale.Pen(5);
    view.paint.Pen.Color = TraceBlue;
    ClearArrowCanvas(view);
}
