// The stretches the user places, on a chosen orbit's canvas: drawn whole at once from the
// revolution computed ahead, and the pointer's place on the canvas back in the orbit's units.
#pragma once

#include <optional>
#include <span>
#include <vector>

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

// The canvas pixels a span's fan covers, the sun's corner of it included.
TRect FanBounds(const PathOnCanvas& onCanvas, const AreaSpan& span);

// The orbit canvas anew within `area` (its pixels; the whole canvas for none): each span's fan
// from the sun along the path, the whole path thin so that a start can be dragged along it, the
// planet's trace so far as its ticks draw it, and its radius line where a tick would erase it.
// Within the area every pixel comes out as the whole canvas drawn anew would have it.
void DrawPlacedStretches(const PathOnCanvas& onCanvas, std::span<const AreaSpan> spans, const PlanetSoFar& planet,
                         OrbitView& view, std::optional<TRect> area = std::nullopt);

// A point of the orbit canvas, in the window's units from its top-left corner, in the orbit's
// units: ToCanvas the other way.
Vec2 FromCanvas(const SweptFrame& frame, TPoint point);
