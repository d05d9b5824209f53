// The planet marker's place and the velocity arrow on its transparent overlay.
#include "render/VelocityArrow.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 6.283185307179586;
// 2/7, a single-precision literal: the fastest speed, 3.5, times it is 1.
constexpr double kArrowScale = static_cast<double>(2.0f / 7.0f);
// The head's corners, counter-clockwise from the tip.
constexpr std::array<double, 3> kHeadAngles{0.0, 2.0943951023931953, 4.1887902047863905};

std::int32_t Trunc(double v) { return static_cast<std::int32_t>(v); }

// Heading of the on-screen direction (dx, dy), counter-clockwise with y up; a component that
// is exactly zero keeps the base angle.
double Heading(Vec2 arrowVec)
{
    const double base = std::atan(std::fabs(arrowVec.y / arrowVec.x));
    const double dx = -arrowVec.x;
    const double dy = -arrowVec.y;
    if (dx > 0 && dy > 0) return base;
    if (dx < 0 && dy > 0) return kPi - base;
    if (dx < 0 && dy < 0) return kPi + base;
    if (dx > 0 && dy < 0) return kTwoPi - base;
    return base;
}

}  // namespace

MarkerPlacement UpdateMarkerAndArrow(OrbitState& s, OrbitView& view)
{
    // The backward-difference velocity, scaled so the fastest speed (3.5, 2/7 of it being 1)
    // ends 4 pixels short of the overlay's half width.
    const double scale = ArrowReach(view.arrowBounds) * kArrowScale;
    s.arrowVec = (s.pos - s.prevPos) * (1.0 / s.dt);
    s.arrowVec = s.arrowVec * scale;

    const TRect& sun = view.sunBounds;
    const TRect& marker = view.markerBounds;
    MarkerPlacement placed;
    placed.marker.X = Trunc(((-s.pos.x * s.scaleX) - marker.Width() / 2) + sun.Left + sun.Width() / 2);
    placed.marker.Y = Trunc(((s.pos.y * s.scaleY) - marker.Height() / 2) + sun.Top + sun.Height() / 2);
    placed.overlay.X = placed.marker.X + marker.Width() / 2 - view.arrowBounds.Width() / 2;
    placed.overlay.Y = placed.marker.Y + marker.Height() / 2 - view.arrowBounds.Height() / 2;

    DrawArrow(s.arrowVec, {s.arrowCx, s.arrowCy}, view);
    return placed;
}

// At device pixels: the overlay's units scaled from the unrounded values, then truncated.
void DrawArrow(Vec2 arrowVec, TPoint centre, OrbitView& view)
{
    TCanvas& c = view.arrow;
    const double scale = view.scale.factor;
    ClearArrowCanvas(view);
    c.Pen.Width = view.scale.Pen(2);
    const double centreX = centre.X * scale;
    const double centreY = centre.Y * scale;
    const double tipX = centreX - arrowVec.x * scale;   // x mirrored and y down, as on the canvas
    const double tipY = centreY + arrowVec.y * scale;
    c.MoveTo(Trunc(centreX), Trunc(centreY));
    c.LineTo(Trunc(tipX), Trunc(tipY));

    c.Pen.Style = TPenStyle::Clear;
    const double theta = Heading(arrowVec);
    std::array<TPoint, 3> head;
    for (std::size_t i = 0; i < head.size(); ++i) {
        const std::int32_t ox = Trunc(kArrowHeadRadius * scale * std::cos(kHeadAngles[i] - theta));
        const std::int32_t oy = Trunc(kArrowHeadRadius * scale * std::sin(kHeadAngles[i] - theta));
        head[i] = {Trunc(ox + tipX), Trunc(tipY + oy)};
    }
    c.Brush.Color = clBlack;
    c.Polygon(head);
    c.Pen.Style = TPenStyle::Solid;
}
