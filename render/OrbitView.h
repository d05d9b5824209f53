// The surfaces and control geometry the orbit drawing works with; the main window fills it
// from its controls, so this code knows nothing of controls or windows. Bounds are in the
// window's units; the canvases are at device pixels, `scale` pixels a unit, each the size of
// its control's bounds at that scale (TDeviceScale::Px of the width and height).
#pragma once

#include "platform/graphics/Canvas.h"
#include "platform/graphics/DeviceScale.h"
#include "sim/OrbitState.h"

inline constexpr TColor TraceBlue = 0xF7995B;   // the orbit trace and the radius line

struct OrbitView {
    TCanvas& paint;        // the orbit canvas
    TRect paintBounds;     // its control, in the window's client pixels
    TCanvas& arrow;        // the velocity overlay
    TRect arrowBounds;
    TRect sunBounds;
    TRect markerBounds;    // the planet marker
    TColor formColor;      // the window's background, also the overlay's transparent colour
    TDeviceScale scale;
};

// Sun and overlay centres in canvas units, taken once from the layout.
void PlaceOnCanvas(OrbitState& s, const OrbitView& view);

// World to orbit-canvas pixels at the scale: world +x points left, +y down; scaled from the
// unrounded position, then truncated toward zero, so the trace is as smooth at any scale.
TPoint ToCanvas(const OrbitState& s, Vec2 v, TDeviceScale scale = {});
// The sun's centre on the orbit canvas at the scale.
TPoint SunOnCanvas(const OrbitState& s, TDeviceScale scale);

// Clears the orbit canvas and the overlay and sets the trace pen.
void ClearCanvases(OrbitView& view);
void ClearArrowCanvas(OrbitView& view);
