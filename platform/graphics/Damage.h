// The parts of a frame that need composing again, gathered between two frames and merged
// into few rectangles so that few pixels are composed twice and few that did not change.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/graphics/Geometry.h"

class Damage {
public:
    // Composing and presenting one more rectangle costs about as much as this many pixels: two
    // rectangles become one where that adds no more pixels than this that neither holds.
    static constexpr std::int64_t kRectCost = 256;
    // At most this many rectangles a frame: beyond it, the merging allows ever more pixels
    // until they are few enough, the nearest ones first.
    static constexpr std::size_t kMostRects = 64;

    // An empty rectangle is kept too: Empty() says whether anything was added at all.
    void Add(const TRect& rect) { rects_.push_back(rect); }
    void Clear() { rects_.clear(); }
    bool Empty() const { return rects_.empty(); }

    // The rectangles to compose, each within `bounds`, and the damage cleared. Overlapping
    // rectangles become one where that composes no more pixels than the two would, so a
    // staircase stays a staircase; touching and distant ones stay apart. Beyond kMostRects,
    // those nearest each other merge, allowing kRectCost pixels that neither holds and four
    // times as many in each further round, until they are few enough: a frame of many small
    // changes never becomes one rectangle round all of them.
    std::vector<TRect> Take(const TRect& bounds);

private:
    std::vector<TRect> rects_;
};
