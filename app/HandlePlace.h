// Where a placed stretch's handle stands: beside its start on the path, clear of the apsides'
// letters A and P.
#pragma once

#include <span>

#include "platform/graphics/Geometry.h"

// A point in the window's units, not rounded.
struct HandlePoint {
    double x;
    double y;
};

// What a handle keeps clear of, in the window's units: the letters, which it must never hide
// (empty while they are not shown), and the sun, which it hides only where nothing else is left.
struct HandleClearance {
    std::span<const TRect> letters;
    TRect sun;
};

// The bounds of a handle `size` across whose edge is `gap` from the path's point `start`: on the
// side away from the sun, where the path and the stretch's fill stay seen; where that would
// cover a letter, turned round the start by the least angle that keeps it clear of the letters
// and of the sun, toward `before` (the path just before the start: the stretch's fill lies after
// it) first; clear of the letters at least, the sun covered where nothing else is.
TRect HandleBounds(HandlePoint start, HandlePoint sun, HandlePoint before, int size, double gap,
                   const HandleClearance& clear);
