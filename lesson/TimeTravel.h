// The first revolution from the aphelion as the ticks make it, every tick's orbit kept, so that
// the planet can be put at any tick of it as if it had run there, backwards as well as forwards.
#pragma once

#include <memory>
#include <vector>

#include "lesson/RunningOrbit.h"

// Ticks from the aphelion to the tick that closes the revolution: the default orbit's own
// count, found by running it; every chosen orbit's kTicksPerRevolution.
int RevolutionTicks(const RunningOrbit& orbit);

// The time of a tick of the revolution in T, as the orbit's readouts count it: the default
// orbit's boxes 540 ticks a T, a chosen orbit its period a revolution.
double TimeInT(const RunningOrbit& orbit, int tick);
// The tick of the revolution nearest a time in T as TimeInT counts it (a lesson's link), within
// the revolution.
int TickAt(const RunningOrbit& orbit, double time);

class Timeline {
public:
    // The orbit `tick` ticks after the aphelion, 0 … RevolutionTicks, in the revolution of
    // `orbit`; the revolution is run once, at the first question after Forget.
    const RunningOrbit& At(const RunningOrbit& orbit, int tick);
    // Another orbit is chosen.
    void Forget() { ticks_.clear(); }

private:
    std::vector<std::unique_ptr<RunningOrbit>> ticks_;
};
