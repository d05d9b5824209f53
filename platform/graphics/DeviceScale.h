// Layout units to device pixels. A window is laid out in units and drawn at `factor` device
// pixels a unit, so that it fills whatever screen it is on and stays sharp: each edge is
// rounded to the nearest pixel on its own, so shapes that share an edge in the layout share it
// on the screen, and a thing's size never drifts by rounding twice.
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/graphics/Geometry.h"

struct TDeviceScale {
    double factor = 1.0;

    // The pixel edge of the unit edge `units`.
    int Px(int units) const { return int(std::floor(units * factor + 0.5)); }
    TPoint Point(TPoint units) const { return {Px(units.X), Px(units.Y)}; }
    TRect Rect(const TRect& units) const { return {Px(units.Left), Px(units.Top), Px(units.Right), Px(units.Bottom)}; }
    // A pen or a line `units` wide, at least one pixel.
    int Pen(int units) const { return std::max(1, Px(units)); }
    // The unit whose pixels hold device pixel `px`: Px(unit) ≤ px < Px(unit + 1). Below a scale
    // of 1, where several units share a pixel, the last of them.
    int Unit(int px) const;
    TPoint ToLayout(TPoint px) const { return {Unit(px.X), Unit(px.Y)}; }
    // The smallest unit rectangle whose pixels cover the pixel rectangle.
    TRect ToLayout(const TRect& px) const;

    bool IsOne() const { return factor == 1.0; }
    friend bool operator==(const TDeviceScale&, const TDeviceScale&) = default;
};

// The largest factor at which width × height units fit the screen's pixels.
TDeviceScale FittingScale(const TRect& screen, int width, int height);

// The factors a user may force: from a quarter to eight times the designed size.
inline constexpr double kLeastScale = 0.25;
inline constexpr double kGreatestScale = 8.0;
