// One animation tick: a step of the orbit and everything it changes on screen.
#include "render/OrbitTick.h"

#include "sim/Orbit.h"
#include "sim/Sectors.h"

namespace {

void Line(TCanvas& c, TPoint from, TPoint to)
{
    c.MoveTo(from.X, from.Y);
    c.LineTo(to.X, to.Y);
}

// The radius line is drawn and erased by the same exclusive-or pen, so each erase undoes its draw.
void XorRadius(TCanvas& c, TDeviceScale scale, TPoint sun, TPoint to)
{
    c.Pen.Mode = TPenMode::Xor;
    c.Pen.Width = scale.Pen(2);
    Line(c, sun, to);
}

}  // namespace

TickResult DrawOrbitStep(OrbitState& s, const OrbitAdvance& step, OrbitView& view,
                         std::string_view decimalSeparator)
{
    TickResult result;
    result.placement = UpdateMarkerAndArrow(s, view);

    const TDeviceScale scale = view.scale;
    const TPoint cur = ToCanvas(s, s.pos, scale);
    const TPoint prev = ToCanvas(s, s.prevPos, scale);
    const TPoint sun = SunOnCanvas(s, scale);
    TCanvas& c = view.paint;

    // After a reset no radius line is on the canvas yet.
    if (s.elapsed != s.dt) XorRadius(c, scale, sun, prev);
    c.Pen.Mode = TPenMode::Copy;
    c.Pen.Style = TPenStyle::Clear;

    if (step.sector >= 0) {
        c.Brush.Color = kSectors[static_cast<std::size_t>(step.sector)].color;
        const TPoint triangle[] = {sun, prev, cur};
        c.Polygon(triangle);
        result.readout = SectorReadout{step.sector, ReadoutText(s.sectorStep, decimalSeparator)};
    }

    c.Pen.Style = TPenStyle::Solid;
    c.Pen.Width = scale.Pen(5);
    c.Pen.Color = TraceBlue;
    Line(c, prev, cur);

    XorRadius(c, scale, sun, cur);
    c.Pen.Mode = TPenMode::Copy;

    if (step.closed) {
        XorRadius(c, scale, sun, cur);
        c.Pen.Mode = TPenMode::Copy;
    }
    return result;
}

TickResult OrbitTick(OrbitState& s, OrbitView& view, std::string_view decimalSeparator)
{
    const OrbitAdvance step = AdvanceOrbit(s);
    TickResult result = DrawOrbitStep(s, step, view, decimalSeparator);
    if (step.closed) ResetOrbit(s);
    return result;
}
