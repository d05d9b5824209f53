// One tick of the program's own orbit without drawing: the step, the sector it falls in and
// whether the orbit closed with it.
#pragma once

#include "sim/OrbitState.h"

struct OrbitAdvance {
    int sector = -1;      // index into kSectors of the step's sector, -1 outside them
    bool closed = false;  // back at the start: the caller resets the orbit after using the step
};

// Steps the orbit and sets sectorStep inside a sector; the orbit is not reset when it closes,
// so that the closing step can still be drawn from the state.
OrbitAdvance AdvanceOrbit(OrbitState& s);
