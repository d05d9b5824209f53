// The stretches the user places, on a chosen orbit's canvas: drawn whole at once from the
// revolution computed ahead, and the pointer's place on the canvas back in the orbit's units.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/graphics/Raster.h"
#include "render/OrbitView.h"
#include "render/SweptTick.h"
#include "sim/RevolutionPath.h"
#include "sim/SweptOrbit.h"

// How far the running planet has come, for what the canvas keeps of it.
struct PlanetSoFar {
    double traced;                  // periods of the path traced since the aphelion, 1 a whole revolution
    std::optional<Vec2> radiusTo;   // where the last tick left its radius line, if it did
};

// The revolution on the orbit canvas at the scale, a point a step of the path: made once for a
// frame and a scale, and drawn from as often as the stretches move.
struct PathOnCanvas {
    const RevolutionPath* path = nullptr;
    SweptFrame frame{};
    TDeviceScale scale;
    std::vector<TPoint> points;   // points[i] is path->points[i] on the canvas
    std::vector<TPoint> thin;     // the path's thin line: a point a pixel
    std::vector<TPoint> trace;    // the trace's points, a pen's half width apart …
    std::vector<int> traceSteps;  // … and the step of the path each is
};
PathOnCanvas PathOnCanvasOf(const RevolutionPath& path, const SweptFrame& frame, TDeviceScale scale);

// What the canvas shows of the stretches, kept to draw only what a move changes: the spans and
// the planet drawn, and, once a move asks for them, the pixels of each fan and of the lines over
// them on the whole canvas, row by row, each pixel once.
struct StretchesOnCanvas {
    std::vector<AreaSpan> spans;
    PlanetSoFar planet{0.0, std::nullopt};
    std::vector<std::optional<TSpanList>> fans;   // fans[i] is spans[i]'s, when known
    std::optional<TSpanList> thin;                // the path's thin line
    std::optional<TSpanList> trace;               // the trace, for `planet`
    TSpanList radius;                             // the radius line's, exclusive-or over the rest
};

// The orbit canvas anew: each span's fan from the sun along the path, the whole path thin so
// that a start can be dragged along it, the planet's trace so far as its ticks draw it, and its
// radius line where a tick would erase it.
StretchesOnCanvas DrawPlacedStretches(const PathOnCanvas& onCanvas, std::span<const AreaSpan> spans,
                                      const PlanetSoFar& planet, OrbitView& view);

// The stretches moved from what `shown` shows to `spans`, as many, the planet where it is: only
// the pixels a moved fan covered or covers are drawn, each as DrawPlacedStretches has it.
void MovePlacedStretches(const PathOnCanvas& onCanvas, std::span<const AreaSpan> spans, const PlanetSoFar& planet,
                         StretchesOnCanvas& shown, OrbitView& view);

// A point of the orbit canvas, in the window's units from its top-left corner, in the orbit's
// units: ToCanvas the other way.
Vec2 FromCanvas(const SweptFrame& frame, TPoint point);
