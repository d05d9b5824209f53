// Layout units to device pixels and back.
#include "platform/graphics/DeviceScale.h"

int TDeviceScale::Unit(int px) const
{
    // The estimate is off by at most one either way through the rounding of Px.
    int unit = int(std::floor((px + 0.5) / factor));
    while (Px(unit) > px) --unit;
    while (Px(unit + 1) <= px) ++unit;
    return unit;
}

TRect TDeviceScale::ToLayout(const TRect& px) const
{
    if (px.IsEmpty()) return {};
    return {Unit(px.Left), Unit(px.Top), Unit(px.Right - 1) + 1, Unit(px.Bottom - 1) + 1};
}

TDeviceScale FittingScale(const TRect& screen, int width, int height)
{
    if (width <= 0 || height <= 0 || screen.IsEmpty()) return {};
    return {std::min(double(screen.Width()) / width, double(screen.Height()) / height)};
}
