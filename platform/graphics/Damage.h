// The parts of a frame that need composing again, gathered between two frames and merged
// into few rectangles so that few pixels are composed twice.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/graphics/Geometry.h"

class Damage {
public:
    // More rectangles than this in one frame are composed as their union. A tick's drawing
    // brings a few per band of rows it touched (BitmapCanvas.h), a dozen or two.
    static constexpr std::size_t kMostRects = 64;

    // An empty rectangle is kept too: Empty() says whether anything was added at all.
    void Add(const TRect& rect) { rects_.push_back(rect); }
    void Clear() { rects_.clear(); }
    bool Empty() const { return rects_.empty(); }

    // The rectangles to compose, each within `bounds`, and the damage cleared. Overlapping
    // rectangles become one where that composes no more pixels than the two would, so a
    // staircase of bands stays a staircase; touching and distant ones stay apart; more than
    // kMostRects become their union.
    std::vector<TRect> Take(const TRect& bounds);

private:
    std::vector<TRect> rects_;
};
