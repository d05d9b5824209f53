// The placed stretches drawn whole on the orbit canvas.
#include "render/PlacedStretches.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// Path points from `begin` to `end` in periods on the canvas, the ends between steps, each
// point that lands on the pixel of the one before left out; the path repeats past its end.
std::vector<TPoint> CanvasPath(const RevolutionPath& path, double begin, double end, const SweptFrame& frame,
                               TDeviceScale scale, int spacing)
{
    std::vector<TPoint> points{ToCanvas(frame, PointAt(path, begin), scale)};
    const auto add = [&](TPoint p) {
        if (std::abs(p.X - points.back().X) >= spacing || std::abs(p.Y - points.back().Y) >= spacing)
            points.push_back(p);
    };
    const double total = path.steps;
    for (double g = std::floor(begin * total) + 1.0; g < end * total; g += 1.0) {
        const auto i = static_cast<std::size_t>(static_cast<long>(g) % path.steps);
        add(ToCanvas(frame, path.points[i], scale));
    }
    const TPoint last = ToCanvas(frame, PointAt(path, end), scale);
    if (points.back() != last) points.push_back(last);
    return points;
}

void Polyline(TCanvas& c, const std::vector<TPoint>& points)
{
    for (std::size_t i = 1; i < points.size(); ++i) {
        c.MoveTo(points[i - 1].X, points[i - 1].Y);
        c.LineTo(points[i].X, points[i].Y);
    }
}

}  // namespace

void DrawPlacedStretches(const RevolutionPath& path, std::span<const AreaSpan> spans, const SweptFrame& frame,
                         const PlanetSoFar& planet, OrbitView& view)
{
    const TDeviceScale scale = view.scale;
    TCanvas& c = view.paint;
    c.Brush.Color = view.formColor;
    c.FillRect({0, 0, scale.Px(view.paintBounds.Width()), scale.Px(view.paintBounds.Height())});
    const TPoint sun = ToCanvas(frame, {0.0, 0.0}, scale);

    c.Pen.Style = TPenStyle::Clear;
    for (const AreaSpan& span : spans) {
        std::vector<TPoint> fan{sun};
        for (const TPoint p : CanvasPath(path, span.begin, span.end, frame, scale, 1)) fan.push_back(p);
        c.Brush.Color = span.color;
        c.Polygon(fan);
    }

    c.Pen.Style = TPenStyle::Solid;
    c.Pen.Color = TraceBlue;
    c.Pen.Width = scale.Pen(1);
    Polyline(c, CanvasPath(path, 0.0, 1.0, frame, scale, 1));
    // The trace as the ticks draw it: a pen's half width between its points.
    c.Pen.Width = scale.Pen(5);
    if (planet.traced > 0.0) Polyline(c, CanvasPath(path, 0.0, planet.traced, frame, scale, std::max(1, scale.Pen(5) / 2)));
    if (planet.radiusTo) {
        c.Pen.Mode = TPenMode::Xor;
        c.Pen.Width = scale.Pen(2);
        c.MoveTo(sun.X, sun.Y);
        const TPoint to = ToCanvas(frame, *planet.radiusTo, scale);
        c.LineTo(to.X, to.Y);
        c.Pen.Mode = TPenMode::Copy;
    }
    c.Pen.Width = scale.Pen(5);
}

Vec2 FromCanvas(const SweptFrame& frame, TPoint point)
{
    return {(frame.sun.X - point.X) / frame.pixelsPerUnit, (point.Y - frame.sun.Y) / frame.pixelsPerUnit};
}
