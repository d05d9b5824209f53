// Gathering a picture's damage by rows and handing it out as rectangles.
#include "platform/graphics/RowDamage.h"

#include <algorithm>
#include <cassert>
#include <climits>
#include <cstdint>

#include "platform/graphics/Damage.h"

// Keeps one left-to-right extent for each row and the band of rows, top_ to bottom_, that may hold
// one. Both Add functions widen the extents and the band. Take then walks the band downwards,
// gathers neighbouring rows into rectangles and resets what it read, while rows_ keeps its size
// for the next round.
void RowDamage::Add(const TRect& area)
{
    if (area.IsEmpty()) return;
    assert(area.Top >= 0 && "row damage starts at row 0");
    if (rows_.size() < std::size_t(area.Bottom)) rows_.resize(area.Bottom);
    // An empty band sits at row 0 after Take, so widening it with min would wrongly draw row 0 in.
    if (Empty()) {
        top_ = area.Top;
        bottom_ = area.Bottom;
    } else {
        top_ = std::min(top_, area.Top);
        bottom_ = std::max(bottom_, area.Bottom);
    }
    for (int y = area.Top; y < area.Bottom; ++y) {
        Extent& row = rows_[y];
        if (row.left >= row.right) row = {area.Left, area.Right};
        else row = {std::min(row.left, area.Left), std::max(row.right, area.Right)};
    }
}

void RowDamage::Add(const TSpanList& spans)
{
    // A first pass finds the rows reached, so rows_ grows at most once; with empty spans only, top
    // stays above bottom.
    int top = INT_MAX, bottom = INT_MIN;
    for (const TSpan& span : spans) {
        if (span.X0 >= span.X1) continue;
        top = std::min(top, span.Y);
        bottom = std::max(bottom, span.Y + 1);
    }
    if (top >= bottom) return;
    assert(top >= 0 && "row damage starts at row 0");
    if (rows_.size() < std::size_t(bottom)) rows_.resize(bottom);
    // Read before top_ changes, because Empty() compares top_ with bottom_.
    const bool none = Empty();
    top_ = none ? top : std::min(top_, top);
    bottom_ = none ? bottom : std::max(bottom_, bottom);
    for (const TSpan& span : spans) {
        if (span.X0 >= span.X1) continue;
        Extent& row = rows_[span.Y];
        if (row.left >= row.right) row = {span.X0, span.X1};
        else row = {std::min(row.left, span.X0), std::max(row.right, span.X1)};
    }
}

std::vector<TRect> RowDamage::Take()
{
    std::vector<TRect> rects;
    TRect current;
    std::int64_t held = 0;   // the pixels of the rows' extents in `current`
    for (int y = top_; y < bottom_; ++y) {
        Extent& row = rows_[y];
        if (row.left >= row.right) continue;
        const TRect line{row.left, y, row.right, y + 1};
        row = {};
        if (!current.IsEmpty() && current.Bottom == y) {
            const TRect joined = Union(current, line);
            const std::int64_t extents = held + line.Width();
            // Extents 0–10 and 2–12 on neighbouring rows join into 12 × 2 = 24 pixels; less the 20
            // in the extents, 4 are surplus to weigh against the limit.
            if (std::int64_t(joined.Width()) * joined.Height() - extents <= Damage::kRectCost) {
                current = joined;
                held = extents;
                continue;
            }
        }
        if (!current.IsEmpty()) rects.push_back(current);
        current = line;
        held = line.Width();
    }
    if (!current.IsEmpty()) rects.push_back(current);
    top_ = bottom_ = 0;
    return rects;
}
