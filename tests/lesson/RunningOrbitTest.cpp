// The two kinds of running orbit: the default's numbers exactly the integrator's and the
// sectors', a chosen one's areas and apsides, and a fresh copy that runs the same numbers.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "lesson/ChosenOrbit.h"
#include "lesson/DefaultOrbit.h"
#include "sim/Bodies.h"
#include "sim/Orbit.h"
#include "sim/Sectors.h"

namespace {

std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

// Two revolutions, tick by tick, against the integrator stepped on its own: the same bits, the
// closing tick seen before its reset, the areas completed where the sectors end.
TEST(DefaultOrbit, StepsExactlyAsTheIntegratorAndTheSectors)
{
    DefaultOrbit orbit;
    OrbitState plain;
    std::vector<std::pair<int, int>> completed;   // tick, area
    std::vector<int> closed;
    for (int tick = 1; tick <= 2 * 543; ++tick) {
        const OrbitTickOutcome outcome = orbit.Step();
        StepOrbit(plain);
        ASSERT_EQ(Bits(orbit.Stepped().pos.x), Bits(plain.pos.x)) << tick;
        ASSERT_EQ(Bits(orbit.Stepped().pos.y), Bits(plain.pos.y)) << tick;
        ASSERT_EQ(orbit.Stepped().stepCount, plain.stepCount) << tick;
        if (outcome.areaCompleted) completed.emplace_back(plain.stepCount, *outcome.areaCompleted);
        if (outcome.revolutionClosed) closed.push_back(tick);
        ASSERT_EQ(outcome.revolutionClosed, OrbitClosed(plain)) << tick;
        if (OrbitClosed(plain)) ResetOrbit(plain);
        ASSERT_EQ(orbit.Tick(), plain.stepCount) << tick;
    }
    const std::vector<std::pair<int, int>> sectorEnds{{204, 0}, {297, 1}, {534, 2}};
    std::vector<std::pair<int, int>> twice = sectorEnds;
    twice.insert(twice.end(), sectorEnds.begin(), sectorEnds.end());
    EXPECT_EQ(completed, twice);
    EXPECT_EQ(closed, (std::vector<int>{543, 1086}));
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(orbit.SectorSteps()[i], kSectorSteps);
    for (const AreaRow& row : orbit.Areas()) {
        EXPECT_TRUE(row.complete);
        EXPECT_DOUBLE_EQ(row.time, 0.1);
    }
}

// Where the planet is nearest the sun and farthest, found by running the orbit: the perihelion
// passage at step 271, the farthest point the step before the closing one (543 lands a little
// inside the start). A chosen orbit is symmetric in time about its axis.
TEST(RunningOrbit, ApsidesComeFromTheOrbit)
{
    EXPECT_EQ(DefaultOrbit().ApsisTick(Apsis::Perihelion), 271);
    EXPECT_EQ(DefaultOrbit().ApsisTick(Apsis::Aphelion), 542);
    const ChosenOrbit halley({*FindBody("halley"), 0.0, 6});
    EXPECT_EQ(halley.ApsisTick(Apsis::Perihelion), kTicksPerRevolution / 2);
    EXPECT_EQ(halley.ApsisTick(Apsis::Aphelion), kTicksPerRevolution);

    // The chosen orbit's nearest tick is the one its count names.
    ChosenOrbit run({*FindBody("halley"), 0.0, 0});
    int nearest = 0;
    double least = 1e9;
    while (run.Step().revolutionClosed == false)
        if (run.Live().distance < least) least = run.Live().distance, nearest = run.Tick();
    EXPECT_EQ(nearest, run.ApsisTick(Apsis::Perihelion));
}

// A chosen orbit cut into areas: each is said complete once a revolution, in turn, and the
// revolution closes on its last tick; a fresh copy runs the same numbers from the aphelion.
TEST(ChosenOrbit, CompletesEachAreaOnceARevolution)
{
    ChosenOrbit orbit({*FindBody("mars"), 0.0, 5});
    EXPECT_DOUBLE_EQ(orbit.Choice().eccentricity, kBodies[std::size_t(*FindBody("mars"))].eccentricity);
    for (int i = 0; i < 37; ++i) orbit.Step();
    std::unique_ptr<RunningOrbit> again = orbit.Fresh();
    EXPECT_EQ(again->Tick(), 0);
    std::vector<int> completed;
    for (int tick = 1; tick <= kTicksPerRevolution; ++tick) {
        const OrbitTickOutcome outcome = again->Step();
        if (outcome.areaCompleted) completed.push_back(*outcome.areaCompleted);
        EXPECT_EQ(outcome.revolutionClosed, tick == kTicksPerRevolution) << tick;
        if (tick == 37) {
            EXPECT_EQ(Bits(again->AsChosen()->Swept().pos.x), Bits(orbit.Swept().pos.x));
            EXPECT_EQ(Bits(again->AsChosen()->Swept().pos.y), Bits(orbit.Swept().pos.y));
        }
    }
    EXPECT_EQ(completed, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(RunningOrbit, TheDefaultChoiceRunsTheDefaultOrbit)
{
    EXPECT_NE(MakeRunningOrbit(OrbitChoice{})->AsDefault(), nullptr);
    EXPECT_NE(MakeRunningOrbit({0, 0.75, 4})->AsChosen(), nullptr);
    EXPECT_NE(MakeRunningOrbit({-1, 0.75, 0})->AsChosen(), nullptr);
    // The default orbit under another force is integrated, and its fresh copy keeps the force.
    OrbitChoice pushed;
    pushed.force = Force::Sideways;
    const std::unique_ptr<RunningOrbit> orbit = MakeRunningOrbit(pushed);
    ASSERT_NE(orbit->AsChosen(), nullptr);
    EXPECT_EQ(orbit->Fresh()->Choice().force, Force::Sideways);
}

}  // namespace

// How far the areas are, from the orbit's rows: the one begun is being swept until its last
// tick, then done; a closed revolution has all done, also while the next sweeps them again.
TEST(RunningOrbit, ProgressFollowsTheRows)
{
    struct Case {
        OrbitChoice choice;
        int ticks;
        bool closed;
        int done;
        int colouring;
    };
    const Case cases[] = {
        {{}, 150, false, 0, -1},   {{}, 151, false, 0, 0},  {{}, 204, false, 1, -1},
        {{}, 250, false, 1, 1},    {{}, 543 + 160, true, 3, -1},
        {{0, 0.75, 4}, 135, false, 1, -1}, {{0, 0.75, 4}, 136, false, 1, 1},
    };
    for (const Case& c : cases) {
        std::unique_ptr<RunningOrbit> orbit = MakeRunningOrbit(c.choice);
        for (int i = 0; i < c.ticks; ++i) orbit->Step();
        const AreaProgress progress = ProgressOf(orbit->Areas(), c.closed);
        EXPECT_EQ(progress.done, c.done) << c.choice.areas << " areas, " << c.ticks << " ticks";
        EXPECT_EQ(progress.colouring, c.colouring) << c.choice.areas << " areas, " << c.ticks << " ticks";
    }
}
