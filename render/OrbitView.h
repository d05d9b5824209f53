// The surfaces and control geometry the orbit drawing works with; the main window fills it
// from its controls, so this code knows nothing of controls or windows.
#pragma once

#include "platform/graphics/Canvas.h"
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
};

// Sun and overlay centres in canvas pixels, taken once from the layout.
void PlaceOnCanvas(OrbitState& s, const OrbitView& view);

// World to orbit-canvas pixels: world +x points left, +y down; truncated toward zero.
TPoint ToCanvas(const OrbitState& s, Vec2 v);

// Clears the orbit canvas and the overlay and sets the trace pen.
void ClearCanvases(OrbitView& view);
void ClearArrowCanvas(OrbitView& view);
