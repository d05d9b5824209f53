// The main window's geometry of the orbit drawing, as its layout places the controls.
#pragma once

#include "platform/graphics/Geometry.h"

inline constexpr TRect kPaintBounds = Bounds(8, 16, 769, 441);
inline constexpr TRect kArrowBounds = Bounds(408, 120, 300, 300);
inline constexpr TRect kSunBounds = Bounds(528, 224, 43, 43);
inline constexpr TRect kMarkerBounds = Bounds(224, 224, 25, 25);
inline constexpr TColor kFormColor = 0xEFF7F7;
