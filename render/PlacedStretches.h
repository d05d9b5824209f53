// The stretches the user places, on a chosen orbit's canvas: drawn whole at once from the
// revolution computed ahead, and the pointer's place on the canvas back in the orbit's units.
#pragma once

#include <optional>
#include <span>

#include "render/OrbitView.h"
#include "render/SweptTick.h"
#include "sim/RevolutionPath.h"
#include "sim/SweptOrbit.h"

// How far the running planet has come, for what the canvas keeps of it.
struct PlanetSoFar {
    double traced;                  // periods of the path traced since the aphelion, 1 a whole revolution
    std::optional<Vec2> radiusTo;   // where the last tick left its radius line, if it did
};

// The orbit canvas anew: each span's fan from the sun along the path, the whole path thin so
// that a start can be dragged along it, the planet's trace so far as its ticks draw it, and its
// radius line where a tick would erase it.
void DrawPlacedStretches(const RevolutionPath& path, std::span<const AreaSpan> spans, const SweptFrame& frame,
                         const PlanetSoFar& planet, OrbitView& view);

// A point of the orbit canvas, in the window's units from its top-left corner, in the orbit's
// units: ToCanvas the other way.
Vec2 FromCanvas(const SweptFrame& frame, TPoint point);
