// One tick of the program's own orbit without drawing.
#include "sim/OrbitAdvance.h"

#include "sim/Orbit.h"
#include "sim/Sectors.h"

OrbitAdvance AdvanceOrbit(OrbitState& s)
{
    OrbitAdvance advance;
    StepOrbit(s);
    for (const int i : kSectorDrawOrder) {
        if (!SectorContains(kSectors[i], s.stepCount)) continue;
        s.sectorStep = s.stepCount - kSectors[i].lower;
        advance.sector = i;
    }
    advance.closed = OrbitClosed(s);
    return advance;
}
