// Position Verlet integration of the orbit, one fixed step per animation tick.
#include "sim/Orbit.h"

#include <cmath>

void StepOrbit(OrbitState& s)
{
    // Inverse-square attraction with the gravitational parameter 1: a = −r/|r|³.
    const double r2 = s.pos.x * s.pos.x + s.pos.y * s.pos.y;
    s.radiusCubed = std::pow(r2, 1.5);
    const double k = 1.0 / s.radiusCubed;
    s.accel = ((-1.0) * s.pos) * k;

    // Verlet: x(n+1) = 2x(n) − x(n−1) + a·dt². It keeps pos × (pos − prevPos) constant,
    // so every step sweeps the same area.
    const double h = s.dt * s.dt;
    s.nextPos = ((2.0 * s.pos) - s.prevPos) + h * s.accel;
    s.prevPos = s.pos;
    s.pos = s.nextPos;

    s.elapsed += s.dt;
    s.stepCount += 1;
}

void ResetOrbit(OrbitState& s)
{
    s.elapsed = 0.0;
    s.startVel = kStartVel;
    s.pos = kStartPos;
    s.prevPos = s.pos - s.dt * s.startVel;
    s.stepCount = 0;
}

bool OrbitClosed(const OrbitState& s)
{
    return std::fabs(s.closeRef.x - s.pos.x) < kCloseTolerance &&
           std::fabs(s.closeRef.y - s.pos.y) < kCloseTolerance;
}
