// The placed stretches drawn whole on the orbit canvas.
#include "render/PlacedStretches.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/graphics/BitmapCanvas.h"

namespace {

// A fan's edge along the path keeps a point this many pixels from the one before: where the path
// bends most (Halley's perihelion, some 40 pixels round at 1.8), the chords stay within a tenth
// of a pixel of it, for a sixth of the vertices.
constexpr int kFanSpacing = 6;

// Points of the path from `begin` to `end` in periods on the canvas, each at least `spacing`
// pixels from the one kept before, the ends between steps exact; the path repeats past its end.
std::vector<TPoint> Along(const PathOnCanvas& c, double begin, double end, int spacing, TPoint offset)
{
    const RevolutionPath& path = *c.path;
    const auto shifted = [&](TPoint p) { return TPoint{p.X - offset.X, p.Y - offset.Y}; };
    std::vector<TPoint> points{shifted(ToCanvas(c.frame, PointAt(path, begin), c.scale))};
    const double total = path.steps;
    const auto last = static_cast<long>(std::ceil(end * total)) - 1;
    for (long g = static_cast<long>(std::floor(begin * total)) + 1; g <= last; ++g) {
        const TPoint p = shifted(c.points[static_cast<std::size_t>(g % path.steps)]);
        if (std::abs(p.X - points.back().X) >= spacing || std::abs(p.Y - points.back().Y) >= spacing) points.push_back(p);
    }
    const TPoint ending = shifted(ToCanvas(c.frame, PointAt(path, end), c.scale));
    if (points.back() != ending) points.push_back(ending);
    return points;
}

int TraceSpacing(TDeviceScale scale) { return std::max(1, scale.Pen(5) / 2); }

// The line through the points, less `offset`, of the segments that can reach into `area`.
void Polyline(TCanvas& c, std::span<const TPoint> points, TPoint offset, const TRect& area)
{
    const int reach = c.Pen.Width;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const TPoint a = points[i - 1], b = points[i];
        if (std::max(a.X, b.X) + reach < area.Left || std::min(a.X, b.X) - reach >= area.Right ||
            std::max(a.Y, b.Y) + reach < area.Top || std::min(a.Y, b.Y) - reach >= area.Bottom)
            continue;
        c.MoveTo(a.X - offset.X, a.Y - offset.Y);
        c.LineTo(b.X - offset.X, b.Y - offset.Y);
    }
}

}  // namespace

PathOnCanvas PathOnCanvasOf(const RevolutionPath& path, const SweptFrame& frame, TDeviceScale scale)
{
    PathOnCanvas c{&path, frame, scale, {}, {}, {}, {}};
    c.points.reserve(path.points.size());
    for (const Vec2 p : path.points) c.points.push_back(ToCanvas(frame, p, scale));
    c.thin = Along(c, 0.0, 1.0, 1, {});
    const int spacing = TraceSpacing(scale);
    for (int i = 0; i <= path.steps; ++i) {
        const TPoint p = c.points[static_cast<std::size_t>(i)];
        if (!c.trace.empty() && std::abs(p.X - c.trace.back().X) < spacing && std::abs(p.Y - c.trace.back().Y) < spacing)
            continue;
        c.trace.push_back(p);
        c.traceSteps.push_back(i);
    }
    return c;
}

TRect FanBounds(const PathOnCanvas& onCanvas, const AreaSpan& span)
{
    const TPoint sun = ToCanvas(onCanvas.frame, {0.0, 0.0}, onCanvas.scale);
    TRect box{sun.X, sun.Y, sun.X + 1, sun.Y + 1};
    for (const TPoint p : Along(onCanvas, span.begin, span.end, kFanSpacing, {}))
        box = {std::min(box.Left, p.X), std::min(box.Top, p.Y), std::max(box.Right, p.X + 1), std::max(box.Bottom, p.Y + 1)};
    return box;
}

void DrawPlacedStretches(const PathOnCanvas& onCanvas, std::span<const AreaSpan> spans, const PlanetSoFar& planet,
                         OrbitView& view, std::optional<TRect> area)
{
    const TDeviceScale scale = view.scale;
    const TRect whole{0, 0, scale.Px(view.paintBounds.Width()), scale.Px(view.paintBounds.Height())};
    // Drawn into a picture of the area alone, then copied: outside it the canvas stays as it is.
    // The pen's reach round the path is in the area as the caller asked for it.
    const TRect drawn = area ? Intersect(*area, whole) : whole;
    if (drawn.IsEmpty()) return;
    TBitmap picture(drawn.Width(), drawn.Height());
    TBitmapCanvas c(picture);
    const TPoint offset{drawn.Left, drawn.Top};
    c.Brush.Color = view.formColor;
    c.FillRect(picture.BoundsRect());
    const TPoint sunOnCanvas = ToCanvas(onCanvas.frame, {0.0, 0.0}, scale);
    const TPoint sun{sunOnCanvas.X - offset.X, sunOnCanvas.Y - offset.Y};

    c.Pen.Style = TPenStyle::Clear;
    for (const AreaSpan& span : spans) {
        std::vector<TPoint> fan{sun};
        for (const TPoint p : Along(onCanvas, span.begin, span.end, kFanSpacing, offset)) fan.push_back(p);
        c.Brush.Color = span.color;
        c.Polygon(fan);
    }

    c.Pen.Style = TPenStyle::Solid;
    c.Pen.Color = TraceBlue;
    c.Pen.Width = scale.Pen(1);
    Polyline(c, onCanvas.thin, offset, drawn);
    // The trace as the ticks draw it, a pen's half width between its points, to where the planet is.
    c.Pen.Width = scale.Pen(5);
    if (planet.traced > 0.0) {
        const double upTo = planet.traced * onCanvas.path->steps;
        const auto kept = std::lower_bound(onCanvas.traceSteps.begin(), onCanvas.traceSteps.end(), upTo) -
                          onCanvas.traceSteps.begin();
        std::vector<TPoint> trace(onCanvas.trace.begin(), onCanvas.trace.begin() + kept);
        trace.push_back(ToCanvas(onCanvas.frame, PointAt(*onCanvas.path, planet.traced), scale));
        Polyline(c, trace, offset, drawn);
    }
    if (planet.radiusTo) {
        c.Pen.Mode = TPenMode::Xor;
        c.Pen.Width = scale.Pen(2);
        c.MoveTo(sun.X, sun.Y);
        const TPoint to = ToCanvas(onCanvas.frame, *planet.radiusTo, scale);
        c.LineTo(to.X - offset.X, to.Y - offset.Y);
    }
    view.paint.Draw(drawn.Left, drawn.Top, picture);
    view.paint.Pen.Mode = TPenMode::Copy;
    view.paint.Pen.Color = TraceBlue;
    view.paint.Pen.Width = scale.Pen(5);
}

Vec2 FromCanvas(const SweptFrame& frame, TPoint point)
{
    return {(frame.sun.X - point.X) / frame.pixelsPerUnit, (point.Y - frame.sun.Y) / frame.pixelsPerUnit};
}
