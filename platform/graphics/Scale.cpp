// Client pixels to screen pixels and back, exactly, in integers.
#include "platform/graphics/Scale.h"

#include <algorithm>
#include <cstdint>

namespace {

std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

std::int64_t CeilDiv(std::int64_t a, std::int64_t b)
{
    return -FloorDiv(-a, b);
}

// Along an axis of `client` client pixels shown as `shown` screen pixels, screen pixel s spans
// client pixels s·client/shown to (s+1)·client/shown; its middle, (2s+1)·client/(2·shown), lies in
// the client pixel it shows. An axis of no pixels maps one to one.
int ClientOf(int s, int shown, int client)
{
    if (shown <= 0) return s;
    return int(FloorDiv((2 * std::int64_t(s) + 1) * client, 2 * std::int64_t(shown)));
}

int ScaledLength(int clientLength, TScale scale)
{
    if (clientLength <= 0) return 0;
    return int(std::max<std::int64_t>(1, std::int64_t(clientLength) * scale.screen / scale.client));
}

}  // namespace

TScaling Scaling(int clientWidth, int clientHeight, TScale scale)
{
    return {clientWidth, clientHeight, ScaledLength(clientWidth, scale), ScaledLength(clientHeight, scale)};
}

TPoint TScaling::ToClient(TPoint p) const
{
    return {ClientOf(p.X, shownWidth, clientWidth), ClientOf(p.Y, shownHeight, clientHeight)};
}

TRect TScaling::ToScreen(const TRect& r) const
{
    if (r.IsEmpty() || clientWidth <= 0 || clientHeight <= 0) return {};
    const auto from = [](int c, int client, int shown) { return int(FloorDiv(std::int64_t(c) * shown, client)); };
    const auto to = [](int c, int client, int shown) { return int(CeilDiv(std::int64_t(c) * shown, client)); };
    return {from(r.Left, clientWidth, shownWidth), from(r.Top, clientHeight, shownHeight),
            to(r.Right, clientWidth, shownWidth), to(r.Bottom, clientHeight, shownHeight)};
}
