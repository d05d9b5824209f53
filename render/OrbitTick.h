// One animation tick: a step of the orbit and everything it changes on screen.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "render/VelocityArrow.h"
#include "sim/OrbitAdvance.h"

struct SectorReadout {
    int sector;          // index into kSectors
    std::string text;    // the sector's new time readout
};

struct TickResult {
    MarkerPlacement placement;
    std::optional<SectorReadout> readout;
};

// Draws a step already taken (`s` as AdvanceOrbit left it, before any reset) into the retained
// orbit canvas: sector triangle, trace segment and the radius line, which moves by exclusive-or
// so nothing beneath it is damaged; on the closing step the radius line is removed. Of the
// state it writes only the arrow's vector.
TickResult DrawOrbitStep(OrbitState& s, const OrbitAdvance& step, OrbitView& view,
                         std::string_view decimalSeparator);

// The whole tick on one state: the step, its drawing, and the new revolution once it closes.
TickResult OrbitTick(OrbitState& s, OrbitView& view, std::string_view decimalSeparator);
