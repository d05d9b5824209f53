// A chosen orbit on the orbit canvas: fitted to the picture, and one tick of it drawn.
#pragma once

#include <optional>

#include "render/VelocityArrow.h"
#include "sim/SweptOrbit.h"

// Where a chosen orbit stands on the orbit canvas, in its units.
struct SweptFrame {
    TPoint sun;               // the sun's centre: the ellipse's focus
    double pixelsPerUnit;     // units a semi-major axis
    double eccentricity;
    double nearest;           // the path's nearest distance to the sun, in semi-major axes
    bool focal = true;        // gravity's ellipse, its apsides on the axis through the sun
};

// What rides on the path and must stay below the window's top band (title and caption), in
// the window's units.
struct PathClearance {
    std::int32_t top;       // nothing of the picture above this line
    double arrowReach;      // the velocity arrow at the perihelion's speed, head not counted
    double markerRadius;    // half the planet marker
};

// The largest ellipse that keeps the default orbit's margins: left of the aphelion as much
// room as the default leaves for its A, right of the perihelion room for its P, and the
// default's height; the aphelion on the left, the sun at the right-hand focus. Smaller where
// the planet or its arrow would rise above the clearance's top: a near circle's arrow is long
// all the way round and points up on its way over the top.
SweptFrame FitSweptOrbit(double eccentricity, const TRect& paintBounds, const PathClearance& clearance);
// The orbit's frame: under gravity its ellipse's, as above; under another force the box round
// its revolution fitted as gravity's ellipse of the box's proportions is.
SweptFrame FitSweptOrbit(const SweptOrbit& s, const TRect& paintBounds, const PathClearance& clearance);

// An orbit point (world +x to the left, +y down, as the default) on the canvas at the scale,
// truncated toward zero.
TPoint ToCanvas(const SweptFrame& frame, Vec2 v, TDeviceScale scale = {});

// The sun control's bounds, in the window's units: a disc of the given diameter at the focus,
// made smaller where the perihelion would lie inside it (a comet's), so that the path is seen
// to go round the sun.
TRect SunBounds(const SweptFrame& frame, const TRect& paintBounds, int diameter);

// The planet marker's diameter beside a sun of `sunDiameter`: the layout's proportion of
// marker to sun, so that a comet rounding a sun made smaller does not outgrow it.
int MarkerDiameter(int sunDiameter, const TRect& layoutSun, const TRect& layoutMarker);

// The top-left corners, in the window's units, of the A and P letters beside the apsides for
// letters of the given sizes; none on a circle, which has no apsides, nor on a path that is not
// gravity's ellipse.
struct ApsisLabels {
    TPoint aphelion;
    TPoint perihelion;
};
std::optional<ApsisLabels> PlaceApsisLabels(const SweptFrame& frame, const TRect& paintBounds, TPoint aSize,
                                            TPoint pSize);

// Draws the tick the orbit has just taken: the last tick's radius line erased by exclusive-or,
// each area's fill, the trace and the new radius line; after the revolution's last tick the
// radius line is taken away. Places the marker and redraws the velocity arrow, scaled so the
// perihelion's speed fills the overlay as the default's does.
MarkerPlacement DrawSweptTick(const SweptOrbit& s, const SweptFrame& frame, OrbitView& view);
// The marker's place and the velocity arrow at the orbit's last tick, as the tick draws them.
MarkerPlacement PlaceSweptPlanet(const SweptOrbit& s, const SweptFrame& frame, OrbitView& view);
