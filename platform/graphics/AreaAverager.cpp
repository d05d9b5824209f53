// Area averaging with integer weights, exact and the same wherever it is asked for.
#include "platform/graphics/AreaAverager.h"

#include <algorithm>
#include <numeric>

// Measured in 1/shown' of a source pixel (shown' and source' the two lengths over their greatest
// common divisor), source pixel c spans c·shown' to (c+1)·shown' and destination pixel s spans
// s·source' to (s+1)·source': every edge falls on a whole unit and a destination pixel's weights
// add up to source'.
TAreaAverager::Axis::Axis(int sourceLength, int shownLength) : source(sourceLength), shown(shownLength)
{
    assert(source >= 1 && shown >= 1 && "an axis of at least one pixel each side");
    const int g = std::gcd(source, shown);
    const std::int64_t c = source / g, s = shown / g;
    total = std::uint32_t(c);
    const auto n = static_cast<std::size_t>(shown);
    first.resize(n);
    std::vector<int> last(n);
    for (std::size_t x = 0; x < n; ++x) {
        const auto from = std::int64_t(x) * c, to = (std::int64_t(x) + 1) * c;
        first[x] = int(from / s);
        last[x] = int((to + s - 1) / s) - 1;
        span = std::max(span, last[x] - first[x] + 1);
    }
    weights.assign(n * std::size_t(span), 0);
    for (std::size_t x = 0; x < n; ++x)
        for (int k = first[x]; k <= last[x]; ++k) {
            const std::int64_t from = std::max(k * s, std::int64_t(x) * c);
            const std::int64_t to = std::min((k + 1) * s, (std::int64_t(x) + 1) * c);
            weights[x * std::size_t(span) + std::size_t(k - first[x])] = std::uint32_t(to - from);
        }
}

TAreaAverager::TAreaAverager(int sourceWidth, int sourceHeight, int width, int height)
    : columns_(sourceWidth, width), rows_(sourceHeight, height)
{
}

void TAreaAverager::Row(const TBitmap& source, int y, int left, int right, TColor* out) const
{
    assert(source.Width() == columns_.source && source.Height() == rows_.source && "a source of the size given");
    assert(y >= 0 && y < rows_.shown && left >= 0 && right <= columns_.shown && "a part of the destination");
    const std::uint64_t total = std::uint64_t(columns_.total) * rows_.total;
    const std::uint32_t* rowWeights = &rows_.weights[std::size_t(y) * std::size_t(rows_.span)];
    for (int x = left; x < right; ++x) {
        const std::uint32_t* columnWeights = &columns_.weights[std::size_t(x) * std::size_t(columns_.span)];
        const int firstColumn = columns_.first[std::size_t(x)];
        std::uint64_t red = 0, green = 0, blue = 0;
        for (int j = 0; j < rows_.span && rowWeights[j] != 0; ++j) {
            const TColor* src = source.Row(rows_.first[std::size_t(y)] + j) + firstColumn;
            for (int i = 0; i < columns_.span && columnWeights[i] != 0; ++i) {
                const std::uint64_t w = std::uint64_t(rowWeights[j]) * columnWeights[i];
                red += w * RedOf(src[i]);
                green += w * GreenOf(src[i]);
                blue += w * BlueOf(src[i]);
            }
        }
        // Rounded to the nearest: a picture of one colour keeps it exactly.
        *out++ = RGB(std::uint8_t((red + total / 2) / total), std::uint8_t((green + total / 2) / total),
                     std::uint8_t((blue + total / 2) / total));
    }
}

TBitmap ResizeByAreaAverage(const TBitmap& source, int width, int height)
{
    const TAreaAverager averager(source.Width(), source.Height(), width, height);
    TBitmap resized(width, height);
    for (int y = 0; y < height; ++y) averager.Row(source, y, 0, width, resized.Row(y));
    return resized;
}
