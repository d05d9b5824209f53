// The first law on the orbit's picture: its still figure on an overlay, the line to the empty
// focus on the orbit canvas.
#include "render/FirstLaw.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <cstdint>
#include <numbers>
#include <vector>

namespace {

constexpr TColor kFigureColor = 0x404040;   // the axes and the measures: dark grey
constexpr double kMeasureGap = 10.0;         // between the path and a measure's line, units
constexpr double kTickHalf = 4.0;            // half a measure's end tick
constexpr double kLetterRoom = 3.0;          // beside a letter in its measure's gap
constexpr double kFromPath = 6.0;            // between the trace's middle and a measure's end
constexpr double kCentreRadius = 3.0;
constexpr double kFocusRadius = 5.0;
constexpr int kRingPoints = 24;
constexpr double kRound = 1e-4;              // foci nearer than this many a: a circle

std::int32_t Trunc(double v) { return static_cast<std::int32_t>(v); }

// The canvas point of units (x, y) at the scale, truncated as the orbit's points are.
TPoint Px(TDeviceScale scale, double x, double y) { return {Trunc(x * scale.factor), Trunc(y * scale.factor)}; }

void Line(TCanvas& c, TPoint from, TPoint to)
{
    c.MoveTo(from.X, from.Y);
    c.LineTo(to.X, to.Y);
}

void Disc(TCanvas& c, TDeviceScale scale, double x, double y, double radius)
{
    std::vector<TPoint> ring;
    for (int i = 0; i < kRingPoints; ++i) {
        const double angle = 2.0 * std::numbers::pi * i / kRingPoints;
        ring.push_back(Px(scale, x + radius * std::cos(angle), y + radius * std::sin(angle)));
    }
    c.Polygon(ring);
}

// The ellipse's points on the canvas, in units: its axis taken as level, which it is to well
// within a pixel (the default orbit's is turned by a tenth of a degree).
struct Figure {
    double axisY, centreX, perihelionX, top, bottom;
    Vec2 centre, empty, aphelion, perihelion, up, down;   // as the orbit has them
};

Figure FigureOf(const FirstLawEllipse& e)
{
    const OrbitFoci& f = e.foci;
    const double c = std::hypot(f.empty.x, f.empty.y) / 2.0;
    // Towards the aphelion, where every orbit starts, on the left; a circle's foci meet, and the
    // fit's few millionths between them point nowhere: its axes are level.
    const Vec2 along = c > kRound * f.major && f.empty.x > 0.0 ? f.empty * (1.0 / (2.0 * c)) : Vec2{1.0, 0.0};
    const Vec2 across{-along.y, along.x};
    const double b = std::sqrt(std::max(f.major * f.major - c * c, 0.0));
    const Vec2 centre = f.empty * 0.5;
    auto onCanvas = [&](Vec2 v) { return Vec2{e.sun.x - v.x * e.pixelsPerUnit, e.sun.y + v.y * e.pixelsPerUnit}; };
    const Vec2 aphelion = onCanvas(centre + f.major * along), perihelion = onCanvas(centre - f.major * along);
    Vec2 up = onCanvas(centre + b * across), down = onCanvas(centre - b * across);
    if (up.y > down.y) std::swap(up, down);
    return {e.sun.y, onCanvas(centre).x, perihelion.x, up.y, down.y, onCanvas(centre), onCanvas(f.empty),
            aphelion, perihelion, up, down};
}

TPoint Px(TDeviceScale scale, Vec2 v) { return Px(scale, v.x, v.y); }

}  // namespace

FirstLawEllipse EllipseOf(const OrbitState& placed)
{
    return {{double(placed.sunX), double(placed.sunY)}, placed.scaleX, DefaultOrbitFoci()};
}

FirstLawEllipse EllipseOf(const SweptFrame& frame, const OrbitFoci& foci)
{
    return {{double(frame.sun.X), double(frame.sun.Y)}, frame.pixelsPerUnit, foci};
}

FocalDistances FocalDistancesOf(const FirstLawEllipse& ellipse, Vec2 planet)
{
    const Vec2 other = planet - ellipse.foci.empty;
    const double a = ellipse.foci.major;
    return {std::hypot(planet.x, planet.y) / a, std::hypot(other.x, other.y) / a};
}

AxisLabels PlaceAxisLabels(const FirstLawEllipse& ellipse, TPoint canvasOrigin)
{
    const Figure f = FigureOf(ellipse);
    const double x0 = canvasOrigin.X, y0 = canvasOrigin.Y;
    const double bX = f.perihelionX + kMeasureGap;
    return {{x0 + (f.centreX + f.perihelionX) / 2.0, y0 + f.bottom + kMeasureGap},
            {x0 + bX, y0 + (f.top + f.axisY) / 2.0}};
}

void DrawFirstLawFigure(TCanvas& overlay, TDeviceScale scale, TPoint size, const FirstLawEllipse& ellipse,
                        TColor clear, int aWidth)
{
    const Figure f = FigureOf(ellipse);
    TCanvas& c = overlay;
    c.Pen = TPen{};
    c.Brush.Color = clear;
    c.FillRect({0, 0, scale.Px(size.X), scale.Px(size.Y)});
    c.Pen.Color = kFigureColor;
    c.Pen.Width = scale.Pen(1);

    // The axes.
    Line(c, Px(scale, f.aphelion), Px(scale, f.perihelion));
    Line(c, Px(scale, f.up), Px(scale, f.down));

    // a under the path, from the centre's line to the perihelion's, its letter in a gap midway.
    const double aY = f.bottom + kMeasureGap;
    const double middle = (f.centreX + f.perihelionX) / 2.0;
    const double half = aWidth / 2.0 + kLetterRoom;
    Line(c, Px(scale, f.centreX, f.bottom + kFromPath), Px(scale, f.centreX, aY + kTickHalf));
    Line(c, Px(scale, f.perihelionX, f.axisY + kFromPath), Px(scale, f.perihelionX, aY + kTickHalf));
    if (middle - half > f.centreX) {
        Line(c, Px(scale, f.centreX, aY), Px(scale, middle - half, aY));
        Line(c, Px(scale, middle + half, aY), Px(scale, f.perihelionX, aY));
    }

    // b right of the path, from the top's line down to the axis's; its letter stands beside it.
    const double bX = f.perihelionX + kMeasureGap;
    Line(c, Px(scale, f.centreX, f.top), Px(scale, bX + kTickHalf, f.top));
    Line(c, Px(scale, f.perihelionX + kFromPath, f.axisY), Px(scale, bX + kTickHalf, f.axisY));
    Line(c, Px(scale, bX, f.top), Px(scale, bX, f.axisY));

    // The centre, a dot; the empty focus, a ring the colour of the axes, empty inside.
    c.Brush.Color = kFigureColor;
    c.Pen.Style = TPenStyle::Clear;
    Disc(c, scale, f.centre.x, f.centre.y, kCentreRadius);
    c.Pen.Style = TPenStyle::Solid;
    c.Pen.Width = scale.Pen(2);
    c.Brush.Color = clear;
    Disc(c, scale, f.empty.x, f.empty.y, kFocusRadius);
    c.Pen = TPen{};
}

void EmptyFocusLine::Show(TCanvas& overlay, TDeviceScale scale, TPoint size, const FirstLawEllipse& ellipse,
                          std::optional<Vec2> planet, TColor clear)
{
    auto onCanvas = [&](Vec2 v) {
        return Px(scale, ellipse.sun.x - v.x * ellipse.pixelsPerUnit, ellipse.sun.y + v.y * ellipse.pixelsPerUnit);
    };
    std::optional<Ends> ends;
    if (planet) ends = Ends{onCanvas(*planet), onCanvas(ellipse.foci.empty)};
    if (shown_ == decltype(shown_){ends}) return;
    shown_ = ends;
    overlay.Pen = TPen{};
    overlay.Brush.Color = clear;
    overlay.FillRect({0, 0, scale.Px(size.X), scale.Px(size.Y)});
    if (!ends) return;
    // The radius line's width, in the colour its exclusive-or gives on the window's ground.
    overlay.Pen.Color = TraceBlue ^ clear;
    overlay.Pen.Width = scale.Pen(2);
    Line(overlay, ends->focus, ends->planet);
    overlay.Pen = TPen{};
}
