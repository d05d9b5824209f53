// What changed on a picture, row by row, handed out as few rectangles: rows whose extents line
// up become one, so a slanted line, or the wedge between a line and the next one, is composed
// with hardly more pixels than it changed.
#pragma once

#include <vector>

#include "platform/graphics/Geometry.h"
#include "platform/graphics/Raster.h"

class RowDamage {
public:
    // Rows from 0 down; an area above row 0 is the caller's fault.
    void Add(const TRect& area);
    // The spans' pixels, as a primitive painted them.
    void Add(const TSpanList& spans);
    bool Empty() const { return top_ >= bottom_; }
    // The rectangles round the changed extents, and the damage cleared. Consecutive rows become
    // one rectangle while it holds at most Damage::kRectCost pixels outside their extents.
    std::vector<TRect> Take();

private:
    struct Extent {
        int left = 0;
        int right = 0;   // left >= right: nothing changed in the row
    };
    std::vector<Extent> rows_;
    int top_ = 0;      // the rows touched since the last Take
    int bottom_ = 0;
};
