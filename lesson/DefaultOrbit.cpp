// The program's own orbit and its three areas.
#include "lesson/DefaultOrbit.h"

#include <cmath>
#include <utility>

#include "sim/Orbit.h"
#include "sim/Sectors.h"
#include "sim/SweptOrbit.h"

namespace {

// T as the orbit's boxes count it, in its own time units.
constexpr double kT = kTicksPerRevolution * kTimeStep;

double Triangle(Vec2 a, Vec2 b)
{
    return 0.5 * std::fabs(a.x * b.y - a.y * b.x);
}

}  // namespace

DefaultOrbit::DefaultOrbit() : RunningOrbit(OrbitChoice{}), stepped_(state_) {}

OrbitTickOutcome DefaultOrbit::Step()
{
    OrbitTickOutcome outcome;
    advance_ = AdvanceOrbit(state_);
    if (advance_.sector >= 0) {
        // The sector's triangles as the picture fills them: the sun and the step's two points.
        const auto i = static_cast<std::size_t>(advance_.sector);
        if (state_.sectorStep == 1) {
            swept_.at(i) = 0.0;
            outcome.areaBegun = advance_.sector;
        }
        swept_.at(i) += Triangle(state_.prevPos, state_.pos);
        steps_.at(i) = state_.sectorStep;
        if (state_.sectorStep == kSectorSteps) outcome.areaCompleted = advance_.sector;
    }
    stepped_ = state_;
    if (advance_.closed) {
        ResetOrbit(state_);
        outcome.revolutionClosed = true;
    }
    return outcome;
}

std::vector<AreaRow> DefaultOrbit::Areas() const
{
    std::vector<AreaRow> rows;
    for (std::size_t i = 0; i < kSectors.size(); ++i)
        rows.push_back({kSectors[i].color, static_cast<double>(steps_[i]) / kTicksPerRevolution, std::nullopt,
                        swept_[i] / (kDefaultMajor * kDefaultMajor), steps_[i] == kSectorSteps});
    return rows;
}

LiveValues DefaultOrbit::Live() const
{
    // The last step's triangle and chord over its time, in a² and a per T.
    const Vec2 a = state_.prevPos, b = state_.pos;
    const double areal = Triangle(a, b) / state_.dt;
    const double speed = std::hypot(b.x - a.x, b.y - a.y) / state_.dt;
    return {std::hypot(b.x, b.y) / kDefaultMajor, speed * kT / kDefaultMajor, areal * kT / (kDefaultMajor * kDefaultMajor)};
}

// One revolution from the aphelion, as the ticks make it: the planet is where the step put it,
// also on the tick that closes the orbit and starts the next revolution. Every revolution is
// the same numbers, so a count marks the same place each time.
int DefaultOrbit::ApsisTick(Apsis apsis) const
{
    static const auto ticks = [] {
        DefaultOrbit orbit;
        int nearest = 0, farthest = 0;
        double least = 0.0, most = 0.0;
        bool first = true;
        for (bool closed = false; !closed;) {
            closed = orbit.Step().revolutionClosed;
            const Vec2 p = orbit.Stepped().pos;   // the sun is at the origin
            const double r2 = p.x * p.x + p.y * p.y;
            if (first || r2 < least) least = r2, nearest = orbit.Tick();
            if (first || r2 > most) most = r2, farthest = orbit.Tick();
            first = false;
        }
        return std::pair{nearest, farthest};
    }();
    return apsis == Apsis::Perihelion ? ticks.first : ticks.second;
}
