// One animation tick: a step of the orbit and everything it changes on screen.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "render/VelocityArrow.h"

struct SectorReadout {
    int sector;          // index into kSectors
    std::string text;    // the sector's new time readout
};

struct TickResult {
    MarkerPlacement placement;
    std::optional<SectorReadout> readout;
};

// Steps the orbit and draws the change into the retained orbit canvas: sector triangle, trace
// segment and the radius line, which moves by exclusive-or so nothing beneath it is damaged.
// When the orbit closes, the radius line is removed and a new revolution begins.
TickResult OrbitTick(OrbitState& s, OrbitView& view, std::string_view decimalSeparator);
