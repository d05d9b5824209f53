// The first law on the orbit's picture: the ellipse's centre and its second, empty focus, the
// major and minor axes measured as a and b beside the path, and the planet's distances to the
// two foci, whose sum stays 2a.
#pragma once

#include <optional>
#include <variant>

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

// The line from the planet to the empty focus, beside the radius line to the sun, on a
// transparent overlay of its own the size of the orbit canvas: a picture of that line alone, so
// that the frame composes anew only the rows of the line that goes and of the one that comes.
class EmptyFocusLine {
public:
    // The line to the planet, or none; drawn anew only when it is not the line shown.
    void Show(TCanvas& overlay, TDeviceScale scale, TPoint size, const FirstLawEllipse& ellipse,
              std::optional<Vec2> planet, TColor clear);
    // The overlay's picture was made anew (a new scale): nothing is known to be on it.
    void Forget() { shown_ = Unknown{}; }

private:
    struct Ends {
        TPoint planet;
        TPoint focus;
        bool operator==(const Ends&) const = default;
    };
    struct Unknown {
        bool operator==(const Unknown&) const = default;
    };
    std::variant<Unknown, std::optional<Ends>> shown_;
};
