// Position Verlet integration of the orbit, one fixed step per animation tick.
#pragma once

#include "sim/OrbitState.h"

// Advances positions, time and step count by one step.
void StepOrbit(OrbitState& s);

// Puts the planet back at the aphelion; closeRef and the last step's derived values stay.
void ResetOrbit(OrbitState& s);

// True once the planet is back within the tolerance of the point one step before the start.
bool OrbitClosed(const OrbitState& s);
