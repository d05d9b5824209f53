// A chosen orbit on the orbit canvas: fitted to the picture, and one tick of it drawn.
#include "render/SweptTick.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <vector>

namespace {

// The default orbit's extent on its canvas, in canvas units: the aphelion at x 41, the top
// and bottom 189 from the sun's line at 229; its P stands 20 right of the perihelion and is
// 14 wide, so a perihelion as far right as 41 from the canvas edge keeps the P whole.
constexpr double kLeft = 41.0;
constexpr double kRightMargin = 41.0;
constexpr double kHalfHeight = 189.0;
constexpr std::int32_t kCentreY = 229;
constexpr std::int32_t kLabelGap = 20;   // between an apsis and its letter, as the default's
// A sun shrunk for a close perihelion keeps this much room between its edge and the path, and
// stays at least this large.
constexpr double kSunClearance = 3.0;
constexpr int kSmallestSun = 12;

std::int32_t Trunc(double v) { return static_cast<std::int32_t>(v); }

void XorRadius(TCanvas& c, TDeviceScale scale, TPoint sun, TPoint to)
{
    c.Pen.Mode = TPenMode::Xor;
    c.Pen.Width = scale.Pen(2);
    c.MoveTo(sun.X, sun.Y);
    c.LineTo(to.X, to.Y);
    c.Pen.Mode = TPenMode::Copy;
}

// Path points on the canvas, each one that lands on the pixel of the one before left out.
void AppendDistinct(std::vector<TPoint>& points, TPoint p)
{
    if (points.empty() || points.back() != p) points.push_back(p);
}

// The largest units a semi-major axis that keep the marker and the arrow (head included)
// within `room` above the sun's line, the orbit's points taken a degree of true anomaly apart.
// Screen up is +y here; the planet runs counter-clockwise from the perihelion on the right.
double LargestBelow(double e, double room, const PathClearance& clearance)
{
    const double p = 1.0 - e * e;
    double largest = std::numeric_limits<double>::infinity();
    for (int degree = 1; degree < 180; ++degree) {
        const double nu = degree * std::numbers::pi / 180.0;
        const double r = p / (1.0 + e * std::cos(nu));
        const double up = r * std::sin(nu);
        const double radial = e * std::sin(nu) / std::sqrt(p), across = (1.0 + e * std::cos(nu)) / std::sqrt(p);
        const double arrowUp = (radial * std::sin(nu) + across * std::cos(nu)) / PerihelionSpeed(e);
        const double above = std::max(clearance.markerRadius,
                                      kArrowHeadRadius + clearance.arrowReach * std::max(arrowUp, 0.0));
        largest = std::min(largest, (room - above) / up);
    }
    return largest;
}

}  // namespace

SweptFrame FitSweptOrbit(double eccentricity, const TRect& paintBounds, const PathClearance& clearance)
{
    const double width = paintBounds.Width() - kLeft - kRightMargin;
    const double minor = std::sqrt(1.0 - eccentricity * eccentricity);
    const double ppu = std::min({width / 2.0, kHalfHeight / minor,
                                 LargestBelow(eccentricity, paintBounds.Top + kCentreY - clearance.top, clearance)});
    // The ellipse's centre in the middle of the room; the sun c = ae right of it.
    const double centreX = kLeft + width / 2.0;
    return {{static_cast<std::int32_t>(std::lround(centreX + eccentricity * ppu)), kCentreY}, ppu, eccentricity,
            1.0 - eccentricity};
}

SweptFrame FitSweptOrbit(const SweptOrbit& s, const TRect& paintBounds, const PathClearance& clearance)
{
    if (s.choice.force == Force::Gravity) return FitSweptOrbit(s.eccentricity, paintBounds, clearance);
    // The box round the path stands in the place of gravity's ellipse of the same proportions,
    // whose margins and clearance the fit above keeps: its half width A and half height B
    // (from the sun's line) in the orbit's units, its middle cx from the sun.
    const double halfWidth = (s.most.x - s.least.x) / 2.0;
    const double halfHeight = std::max(s.most.y, -s.least.y);
    const double minor = std::min(1.0, halfHeight / halfWidth);
    const double shape = std::sqrt(1.0 - minor * minor);
    const SweptFrame ellipse = FitSweptOrbit(shape, paintBounds, clearance);
    const double ppu = ellipse.pixelsPerUnit / std::max(halfWidth, halfHeight / std::max(minor, 1e-9));
    const double middle = ellipse.sun.X - shape * ellipse.pixelsPerUnit;   // on the canvas
    const double sunX = middle + (s.most.x + s.least.x) / 2.0 * ppu;
    return {{static_cast<std::int32_t>(std::lround(sunX)), kCentreY}, ppu, s.eccentricity, s.nearest, false};
}

TPoint ToCanvas(const SweptFrame& frame, Vec2 v, TDeviceScale scale)
{
    return {Trunc((frame.sun.X - v.x * frame.pixelsPerUnit) * scale.factor),
            Trunc((frame.sun.Y + v.y * frame.pixelsPerUnit) * scale.factor)};
}

TRect SunBounds(const SweptFrame& frame, const TRect& paintBounds, int diameter)
{
    const double perihelion = frame.nearest * frame.pixelsPerUnit;
    const int clear = static_cast<int>(2.0 * (perihelion - kSunClearance));
    const int size = std::max(kSmallestSun, std::min(diameter, clear));
    const std::int32_t left = paintBounds.Left + frame.sun.X - size / 2;
    const std::int32_t top = paintBounds.Top + frame.sun.Y - size / 2;
    return {left, top, left + size, top + size};
}

int MarkerDiameter(int sunDiameter, const TRect& layoutSun, const TRect& layoutMarker)
{
    return std::min(layoutMarker.Width(), layoutMarker.Width() * sunDiameter / layoutSun.Width());
}

std::optional<ApsisLabels> PlaceApsisLabels(const SweptFrame& frame, const TRect& paintBounds, TPoint aSize,
                                            TPoint pSize)
{
    if (frame.eccentricity == 0.0 || !frame.focal) return std::nullopt;
    const double e = frame.eccentricity;
    const TPoint aphelion = ToCanvas(frame, {1.0 + e, 0.0});
    const TPoint perihelion = ToCanvas(frame, {-(1.0 - e), 0.0});
    const std::int32_t y = paintBounds.Top + frame.sun.Y;
    return ApsisLabels{{paintBounds.Left + aphelion.X - kLabelGap - aSize.X, y - aSize.Y / 2},
                       {paintBounds.Left + perihelion.X + kLabelGap, y - pSize.Y / 2}};
}

MarkerPlacement DrawSweptTick(const SweptOrbit& s, const SweptFrame& frame, OrbitView& view)
{
    const TDeviceScale scale = view.scale;
    TCanvas& c = view.paint;
    const TPoint sun = ToCanvas(frame, {0.0, 0.0}, scale);
    // The tick began where the last one left its radius line, unless it began a revolution:
    // its trace starts at that point.
    if (s.tick > 1) XorRadius(c, scale, sun, ToCanvas(frame, s.trace.front(), scale));

    c.Pen.Style = TPenStyle::Clear;
    std::vector<TPoint> polygon;
    for (const SweptFill& fill : s.fills) {
        polygon.assign(1, sun);
        for (const Vec2 p : fill.path) AppendDistinct(polygon, ToCanvas(frame, p, scale));
        c.Brush.Color = s.spans[static_cast<std::size_t>(fill.area)].color;
        c.Polygon(polygon);
    }

    c.Pen.Style = TPenStyle::Solid;
    c.Pen.Width = scale.Pen(5);
    c.Pen.Color = TraceBlue;
    // The trace through the path points a pen's half width apart or more, and the last: the
    // thick line looks the same, for far fewer segments near the perihelion.
    std::vector<TPoint> trace{ToCanvas(frame, s.trace.front(), scale)};
    const int spacing = std::max(1, scale.Pen(5) / 2);
    for (std::size_t i = 1; i < s.trace.size(); ++i) {
        const TPoint p = ToCanvas(frame, s.trace[i], scale);
        const bool last = i + 1 == s.trace.size();
        if (std::abs(p.X - trace.back().X) >= spacing || std::abs(p.Y - trace.back().Y) >= spacing || last)
            trace.push_back(p);
    }
    for (std::size_t i = 1; i < trace.size(); ++i) {
        c.MoveTo(trace[i - 1].X, trace[i - 1].Y);
        c.LineTo(trace[i].X, trace[i].Y);
    }

    const TPoint now = ToCanvas(frame, s.pos, scale);
    XorRadius(c, scale, sun, now);
    if (s.tick == kTicksPerRevolution) XorRadius(c, scale, sun, now);
    return PlaceSweptPlanet(s, frame, view);
}

MarkerPlacement PlaceSweptPlanet(const SweptOrbit& s, const SweptFrame& frame, OrbitView& view)
{
    // The last step's velocity, the fastest at the perihelion ending 4 short of the overlay's
    // half width as the default's does.
    const double reach = ArrowReach(view.arrowBounds);
    const Vec2 arrowVec = (s.pos - s.prevPos) * (reach / (s.h * PerihelionSpeed(s.eccentricity)));
    const TRect& marker = view.markerBounds;
    MarkerPlacement placed;
    placed.marker.X = Trunc(view.paintBounds.Left + frame.sun.X - s.pos.x * frame.pixelsPerUnit - marker.Width() / 2);
    placed.marker.Y = Trunc(view.paintBounds.Top + frame.sun.Y + s.pos.y * frame.pixelsPerUnit - marker.Height() / 2);
    placed.overlay.X = placed.marker.X + marker.Width() / 2 - view.arrowBounds.Width() / 2;
    placed.overlay.Y = placed.marker.Y + marker.Height() / 2 - view.arrowBounds.Height() / 2;
    DrawArrow(arrowVec, {view.arrowBounds.Width() / 2, view.arrowBounds.Height() / 2}, view);
    return placed;
}
