// The planet marker's place and the velocity arrow on its transparent overlay.
#pragma once

#include "render/OrbitView.h"

struct MarkerPlacement {
    TPoint marker;    // new top-left of the planet marker, client pixels
    TPoint overlay;   // new top-left of the overlay, centred on the marker
};

inline constexpr double kArrowHeadRadius = 8.0;   // the head's circumradius, overlay units

// The arrow of the fastest speed ends 4 short of the overlay's half width.
inline double ArrowReach(const TRect& overlay) { return overlay.Width() * 0.5 - 4; }

// After a step: scales the step's velocity into arrowVec, places the marker and the overlay,
// and redraws the arrow on the overlay.
MarkerPlacement UpdateMarkerAndArrow(OrbitState& s, OrbitView& view);

// Clears the overlay and draws the arrow from `centre` (overlay units) along arrowVec (overlay
// units, x mirrored and y down as on the orbit canvas).
void DrawArrow(Vec2 arrowVec, TPoint centre, OrbitView& view);
