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

TRect WholeCanvas(const OrbitView& view)
{
    return {0, 0, view.scale.Px(view.paintBounds.Width()), view.scale.Px(view.paintBounds.Height())};
}

TPoint SunOf(const PathOnCanvas& c) { return ToCanvas(c.frame, {0.0, 0.0}, c.scale); }

// A span's fan: the sun, then the path from its begin to its end.
std::vector<TPoint> FanOf(const PathOnCanvas& c, const AreaSpan& span)
{
    std::vector<TPoint> fan{SunOf(c)};
    for (const TPoint p : Along(c, span.begin, span.end, kFanSpacing, {})) fan.push_back(p);
    return fan;
}

// The trace as the ticks draw it, a pen's half width between its points, to where the planet is.
std::vector<TPoint> TraceOf(const PathOnCanvas& c, double traced)
{
    const double upTo = traced * c.path->steps;
    const auto kept = std::lower_bound(c.traceSteps.begin(), c.traceSteps.end(), upTo) - c.traceSteps.begin();
    std::vector<TPoint> trace(c.trace.begin(), c.trace.begin() + kept);
    trace.push_back(ToCanvas(c.frame, PointAt(*c.path, traced), c.scale));
    return trace;
}

// The line through the points, of the segments that can reach into `area`.
void Polyline(TCanvas& c, std::span<const TPoint> points, const TRect& area)
{
    const int reach = c.Pen.Width;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const TPoint a = points[i - 1], b = points[i];
        if (std::max(a.X, b.X) + reach < area.Left || std::min(a.X, b.X) - reach >= area.Right ||
            std::max(a.Y, b.Y) + reach < area.Top || std::min(a.Y, b.Y) - reach >= area.Bottom)
            continue;
        c.MoveTo(a.X, a.Y);
        c.LineTo(b.X, b.Y);
    }
}

// The pixels Polyline paints, row by row, each once.
TSpanList PolylineSpans(std::span<const TPoint> points, int width, const TRect& area)
{
    TSpanList spans;
    for (std::size_t i = 1; i < points.size(); ++i) PenLineSpans(points[i - 1], points[i], width, area, spans);
    MergeSpans(spans);
    return spans;
}

TSpanList FanSpans(const PathOnCanvas& c, const AreaSpan& span, const TRect& area)
{
    TSpanList spans;
    PolygonSpans(FanOf(c, span), area, spans);
    return spans;
}

// The pixels in one of `a` and `b` and not the other, each row by row and each pixel once: on a
// row, a pixel is in one of them when an odd number of their spans' edges lie at or left of it.
void AppendDiffering(const TSpanList& a, const TSpanList& b, TSpanList& out)
{
    std::vector<int> edges;
    std::size_t i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        const int y = j == b.size() || (i < a.size() && a[i].Y < b[j].Y) ? a[i].Y : b[j].Y;
        edges.clear();
        for (; i < a.size() && a[i].Y == y; ++i) edges.insert(edges.end(), {a[i].X0, a[i].X1});
        for (; j < b.size() && b[j].Y == y; ++j) edges.insert(edges.end(), {b[j].X0, b[j].X1});
        std::sort(edges.begin(), edges.end());
        for (std::size_t k = 0; k + 1 < edges.size(); k += 2)
            if (edges[k] < edges[k + 1]) out.push_back({y, edges[k], edges[k + 1]});
    }
}

// A span list read row by row, the rows asked for in order.
class Rows {
public:
    explicit Rows(const TSpanList& spans) : spans_(spans) {}
    std::span<const TSpan> At(int y)
    {
        while (first_ < spans_.size() && spans_[first_].Y < y) ++first_;
        std::size_t end = first_;
        while (end < spans_.size() && spans_[end].Y == y) ++end;
        return {spans_.data() + first_, end - first_};
    }

private:
    const TSpanList& spans_;
    std::size_t first_ = 0;
};

bool SamePlanet(const PlanetSoFar& a, const PlanetSoFar& b)
{
    return a.traced == b.traced && a.radiusTo.has_value() == b.radiusTo.has_value() &&
           (!a.radiusTo || (a.radiusTo->x == b.radiusTo->x && a.radiusTo->y == b.radiusTo->y));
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

StretchesOnCanvas DrawPlacedStretches(const PathOnCanvas& onCanvas, std::span<const AreaSpan> spans,
                                      const PlanetSoFar& planet, OrbitView& view)
{
    const TDeviceScale scale = view.scale;
    const TRect whole = WholeCanvas(view);
    StretchesOnCanvas shown{{spans.begin(), spans.end()}, planet, std::vector<std::optional<TSpanList>>(spans.size()),
                            std::nullopt, std::nullopt, {}};
    if (whole.IsEmpty()) return shown;
    // Drawn into a picture, then copied at once.
    TBitmap picture(whole.Width(), whole.Height());
    TBitmapCanvas c(picture);
    c.Brush.Color = view.formColor;
    c.FillRect(picture.BoundsRect());

    c.Pen.Style = TPenStyle::Clear;
    for (const AreaSpan& span : spans) {
        c.Brush.Color = span.color;
        c.Polygon(FanOf(onCanvas, span));
    }

    c.Pen.Style = TPenStyle::Solid;
    c.Pen.Color = TraceBlue;
    c.Pen.Width = scale.Pen(1);
    Polyline(c, onCanvas.thin, whole);
    c.Pen.Width = scale.Pen(5);
    if (planet.traced > 0.0) Polyline(c, TraceOf(onCanvas, planet.traced), whole);
    if (planet.radiusTo) {
        c.Pen.Mode = TPenMode::Xor;
        c.Pen.Width = scale.Pen(2);
        const TPoint sun = SunOf(onCanvas);
        c.MoveTo(sun.X, sun.Y);
        const TPoint to = ToCanvas(onCanvas.frame, *planet.radiusTo, scale);
        c.LineTo(to.X, to.Y);
    }
    view.paint.Draw(0, 0, picture);
    view.paint.Pen.Mode = TPenMode::Copy;
    view.paint.Pen.Color = TraceBlue;
    view.paint.Pen.Width = scale.Pen(5);
    return shown;
}

void MovePlacedStretches(const PathOnCanvas& onCanvas, std::span<const AreaSpan> spans, const PlanetSoFar& planet,
                         StretchesOnCanvas& shown, OrbitView& view)
{
    const TDeviceScale scale = view.scale;
    const TRect whole = WholeCanvas(view);
    // What lies on the canvas, as DrawPlacedStretches drew it, the first time a move asks.
    for (std::size_t i = 0; i < spans.size(); ++i)
        if (!shown.fans[i]) shown.fans[i] = FanSpans(onCanvas, shown.spans[i], whole);
    if (!shown.thin) shown.thin = PolylineSpans(onCanvas.thin, scale.Pen(1), whole);
    if (!shown.trace || !SamePlanet(planet, shown.planet)) {
        shown.planet = planet;
        shown.trace = planet.traced > 0.0 ? PolylineSpans(TraceOf(onCanvas, planet.traced), scale.Pen(5), whole)
                                          : TSpanList{};
        shown.radius.clear();
        if (planet.radiusTo)
            PenLineSpans(SunOf(onCanvas), ToCanvas(onCanvas.frame, *planet.radiusTo, scale), scale.Pen(2), whole,
                         shown.radius);
        MergeSpans(shown.radius);   // row by row from the top, as the line may go up
    }
    // Only the pixels whose fans changed can change colour.
    TSpanList changed;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const AreaSpan& was = shown.spans[i];
        if (spans[i].begin == was.begin && spans[i].end == was.end && spans[i].color == was.color) continue;
        TSpanList fan = FanSpans(onCanvas, spans[i], whole);
        AppendDiffering(*shown.fans[i], fan, changed);
        shown.fans[i] = std::move(fan);
        shown.spans[i] = spans[i];
    }
    MergeSpans(changed);

    // Each changed pixel as the canvas drawn anew has it: the ground, the fans in turn, the lines,
    // the radius line by exclusive-or; painted in runs of one colour.
    std::vector<Rows> fans;
    for (const auto& fan : shown.fans) fans.emplace_back(*fan);
    Rows thin(*shown.thin), trace(*shown.trace), radius(shown.radius);
    std::vector<TColor> row;
    const TBrush brush = view.paint.Brush;
    for (const TSpan& d : changed) {
        row.assign(std::size_t(d.X1 - d.X0), view.formColor);
        const auto paint = [&](std::span<const TSpan> over, auto&& colour) {
            for (const TSpan& s : over)
                for (int x = std::max(s.X0, d.X0); x < std::min(s.X1, d.X1); ++x) colour(row[std::size_t(x - d.X0)]);
        };
        for (std::size_t i = 0; i < fans.size(); ++i)
            paint(fans[i].At(d.Y), [color = TColor(spans[i].color)](TColor& p) { p = color; });
        paint(thin.At(d.Y), [](TColor& p) { p = TraceBlue; });
        paint(trace.At(d.Y), [](TColor& p) { p = TraceBlue; });
        paint(radius.At(d.Y), [](TColor& p) { p ^= TraceBlue; });
        for (std::size_t x = 0; x < row.size();) {
            std::size_t end = x + 1;
            while (end < row.size() && row[end] == row[x]) ++end;
            view.paint.Brush.Color = row[x];
            view.paint.FillRect({d.X0 + int(x), d.Y, d.X0 + int(end), d.Y + 1});
            x = end;
        }
    }
    view.paint.Brush = brush;
}

Vec2 FromCanvas(const SweptFrame& frame, TPoint point)
{
    return {(frame.sun.X - point.X) / frame.pixelsPerUnit, (point.Y - frame.sun.Y) / frame.pixelsPerUnit};
}
