// The revolution's ticks kept, for the planet moved in time.
#include "lesson/TimeTravel.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "lesson/DefaultOrbit.h"
#include "sim/Bodies.h"
#include "sim/SweptOrbit.h"

int RevolutionTicks(const RunningOrbit& orbit)
{
    if (!orbit.AsDefault()) return kTicksPerRevolution;
    static const int ticks = [] {
        DefaultOrbit run;
        int count = 1;
        while (!run.Step().revolutionClosed) ++count;
        return count;
    }();
    return ticks;
}

double TimeInT(const RunningOrbit& orbit, int tick)
{
    const double ticks = static_cast<double>(tick) / kTicksPerRevolution;
    if (orbit.AsDefault()) return ticks;
    return RealBody(orbit.Choice().body) ? ticks : ticks * PeriodInT(orbit.Choice());
}

int TickAt(const RunningOrbit& orbit, double time)
{
    return std::clamp(static_cast<int>(std::lround(time / TimeInT(orbit, 1))), 0, RevolutionTicks(orbit));
}

// Every revolution of an orbit is the same numbers, so the one kept stands for them all.
const RunningOrbit& Timeline::At(const RunningOrbit& orbit, int tick)
{
    if (ticks_.empty()) {
        ticks_.push_back(orbit.Fresh());
        for (int k = 1; k <= RevolutionTicks(orbit); ++k) {
            ticks_.push_back(ticks_.back()->Copy());
            ticks_.back()->Step();
        }
    }
    return *ticks_.at(static_cast<std::size_t>(tick));
}
