// The first law on the orbit's picture: the ellipse's centre and its second, empty focus, the
// major and minor axes measured as a and b beside the path, and the planet's distances to the
// two foci, whose sum stays 2a.
#pragma once

#include <optional>

#include "render/SweptTick.h"
#include "sim/OrbitFoci.h"

// A gravity orbit's ellipse on the orbit canvas: the sun in its right-hand focus, the aphelion
// to the left. Positions are the orbit's (world +x to the left, +y down).
struct FirstLawEllipse {
    Vec2 sun;               // the sun's centre, canvas units
    double pixelsPerUnit;   // canvas units a unit of the orbit's positions
    OrbitFoci foci;         // in the orbit's units
};

// The default orbit placed on its canvas (PlaceOnCanvas), and a chosen one's frame with the
// foci of its revolution.
FirstLawEllipse EllipseOf(const OrbitState& placed);
FirstLawEllipse EllipseOf(const SweptFrame& frame, const OrbitFoci& foci);

// The planet's distances to the sun and to the empty focus, in semi-major axes.
struct FocalDistances {
    double toSun;
    double toEmptyFocus;
};
FocalDistances FocalDistancesOf(const FirstLawEllipse& ellipse, Vec2 planet);

// Where the letters a and b stand beside their measures, in the window's units: their centres.
struct AxisLabels {
    Vec2 a;
    Vec2 b;
};
// From the canvas's top-left corner in the window.
AxisLabels PlaceAxisLabels(const FirstLawEllipse& ellipse, TPoint canvasOrigin);

// Draws the still part on its transparent overlay of `size` units, which lies on the orbit
// canvas, cleared to `clear` (its transparent colour):
// the major axis through both foci, the minor axis, the centre as a dot and the empty focus as a
// ring; beside the path, outside it where no area is coloured, the measure a from the centre to
// the perihelion's line under the orbit and the measure b from the top to the axis right of it,
// each with a gap for its letter of `aWidth` units.
void DrawFirstLawFigure(TCanvas& overlay, TDeviceScale scale, TPoint size, const FirstLawEllipse& ellipse,
                        TColor clear, int aWidth);

// The line from the planet to the empty focus on the orbit canvas, drawn and erased by the
// radius line's exclusive-or pen: the radius line is the distance to the sun, this the other.
// Between its drawing and its erasing nothing else draws over it, so that only its pixels change.
class EmptyFocusLine {
public:
    // Takes the line away, if it is drawn.
    void Erase(TCanvas& paint, TDeviceScale scale);
    // Draws it to the planet, the last one taken away first.
    void Draw(TCanvas& paint, TDeviceScale scale, const FirstLawEllipse& ellipse, Vec2 planet);
    // The canvas was cleared: nothing to take away.
    void Forget() { drawn_.reset(); }
    bool Drawn() const { return drawn_.has_value(); }

private:
    struct Ends {
        TPoint planet;
        TPoint focus;
    };
    static void XorLine(TCanvas& paint, TDeviceScale scale, const Ends& ends);
    std::optional<Ends> drawn_;
};
