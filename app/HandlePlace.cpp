// A placed stretch's handle beside its start, clear of the letters.
#include "app/HandlePlace.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

// The turns tried, each way round the start, up to the side toward the sun.
constexpr int kTurns = 12;

bool Overlaps(const TRect& a, const TRect& b)
{
    return !Intersect(a, b).IsEmpty();
}

}  // namespace

TRect HandleBounds(HandlePoint start, HandlePoint sun, HandlePoint before, int size, double gap,
                   const HandleClearance& clear)
{
    const double dx = start.x - sun.x, dy = start.y - sun.y, length = std::max(1.0, std::hypot(dx, dy));
    const double ux = dx / length, uy = dy / length;
    const double away = size / 2.0 + gap;
    const auto bounds = [&](double cx, double cy) {
        return Bounds(int(std::lround(start.x + cx * away)) - size / 2, int(std::lround(start.y + cy * away)) - size / 2,
                      size, size);
    };
    const auto clearOfLetters = [&](const TRect& r) {
        return std::none_of(clear.letters.begin(), clear.letters.end(), [&](const TRect& l) { return Overlaps(r, l); });
    };
    std::optional<TRect> lettersOnly;
    for (int turn = 0; turn <= kTurns; ++turn) {
        const double angle = std::numbers::pi * turn / kTurns;
        const double c = std::cos(angle), s = std::sin(angle);
        // The direction away from the sun turned either way; toward the path before the start first.
        HandlePoint ways[2] = {{ux * c - uy * s, ux * s + uy * c}, {ux * c + uy * s, -ux * s + uy * c}};
        const auto distance = [&](const HandlePoint& w) {
            return std::hypot(start.x + w.x * away - before.x, start.y + w.y * away - before.y);
        };
        if (distance(ways[1]) < distance(ways[0])) std::swap(ways[0], ways[1]);
        for (const HandlePoint& w : ways) {
            const TRect r = turn == 0 ? bounds(ux, uy) : bounds(w.x, w.y);
            if (!clearOfLetters(r)) continue;
            if (!Overlaps(r, clear.sun)) return r;
            if (!lettersOnly) lettersOnly = r;
        }
    }
    return lettersOnly.value_or(bounds(ux, uy));
}
