// The integrator against the orbit's reference figures.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "sim/Orbit.h"

namespace {

// Twice the signed area of the triangle from the origin to a and b; positive when b lies
// counterclockwise of a.
double Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
double Length(Vec2 v) { return std::hypot(v.x, v.y); }

TEST(Orbit, StartsOneStepBeforeTheAphelion)
{
    const OrbitState s;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(s.dt), 0x3F747AE140000000u);
    EXPECT_EQ(s.pos.x, 1.0);
    EXPECT_EQ(s.pos.y, 0.0);
    EXPECT_EQ(s.prevPos.x, 1.0);
    // The previous point lies below the x axis, so the motion runs counterclockwise.
    EXPECT_EQ(s.prevPos.y, -0.0024999999441206455);
    EXPECT_EQ(s.closeRef.x, s.prevPos.x);
    EXPECT_EQ(s.closeRef.y, s.prevPos.y);
    EXPECT_EQ(s.stepCount, 0);
}

TEST(Orbit, FirstStepBitForBit)
{
    OrbitState s;
    StepOrbit(s);
    EXPECT_EQ(s.stepCount, 1);
    EXPECT_EQ(s.elapsed, s.dt);
    // At (1, 0) the pull is along x alone: x drops by dt², about 0.000025, while y repeats the
    // previous displacement of about 0.0025.
    EXPECT_DOUBLE_EQ(s.pos.x, 0.9999750000011176);
    EXPECT_EQ(s.pos.y, 0.0024999999441206455);
    EXPECT_EQ(s.prevPos.x, 1.0);
    EXPECT_EQ(s.prevPos.y, 0.0);
}

TEST(Orbit, OneRevolutionMatchesTheReferenceFigures)
{
    OrbitState s;
    int perihelionStep = 0;
    double smallestRadius = 2.0;
    double largestSpeed = 0.0;
    int closedAt = 0;
    double yGapAt542 = 0.0;
    // The cap ends the loop if the orbit never closes; closedAt then stays 0 and fails the check
    // for 543.
    while (closedAt == 0 && s.stepCount < 1000) {
        StepOrbit(s);
        const double r = Length(s.pos);
        if (r < smallestRadius) {
            smallestRadius = r;
            perihelionStep = s.stepCount;
        }
        largestSpeed = std::max(largestSpeed, Length(s.pos - s.prevPos) / s.dt);
        // Every step sweeps the triangle sun–prevPos–pos of area dt·0.5/2.
        ASSERT_NEAR(0.5 * Cross(s.prevPos, s.pos), 0.00125, 1e-9) << "step " << s.stepCount;
        if (s.stepCount == 542) yGapAt542 = std::fabs(s.closeRef.y - s.pos.y);
        if (OrbitClosed(s)) closedAt = s.stepCount;
    }
    EXPECT_EQ(perihelionStep, 271);
    EXPECT_NEAR(smallestRadius, 0.1431, 5e-5);
    EXPECT_NEAR(largestSpeed, 3.4992, 5e-5);
    EXPECT_EQ(closedAt, 543);
    // The gaps at steps 542 and 543, 0.00238 and 0.00012, add up to 0.0025, one step's travel in y
    // here, so the reference lies between the two positions.
    EXPECT_NEAR(yGapAt542, 0.00238, 5e-6);
    EXPECT_NEAR(std::fabs(s.closeRef.y - s.pos.y), 0.00012, 5e-6);
    // 543 steps of about 0.005 each.
    EXPECT_NEAR(s.elapsed, 2.715, 5e-4);
}

// Steps until the orbit closes, or 0 when it does not within two revolutions.
int StepsToClose(OrbitState& s)
{
    // Two revolutions take 2 × 543 = 1086 steps, so 1100 leaves a small margin.
    for (int i = 1; i <= 1100; ++i) {
        StepOrbit(s);
        if (OrbitClosed(s)) return i;
    }
    return 0;
}

TEST(Orbit, ResetAnywhereClosesAgainAfter543Steps)
{
    // Covers no steps at all, the perihelion (271), both sides of closing (542, 543) and a second
    // revolution (700).
    for (const int stepsBeforeReset : {0, 1, 150, 271, 542, 543, 700}) {
        OrbitState s;
        for (int i = 0; i < stepsBeforeReset; ++i) StepOrbit(s);
        // Copied first because ResetOrbit changes s, yet must leave the closing reference alone.
        const Vec2 closeRef = s.closeRef;
        ResetOrbit(s);
        EXPECT_EQ(s.stepCount, 0);
        EXPECT_EQ(s.elapsed, 0.0);
        EXPECT_EQ(s.closeRef.x, closeRef.x);
        EXPECT_EQ(s.closeRef.y, closeRef.y);
        EXPECT_EQ(StepsToClose(s), 543) << "reset after " << stepsBeforeReset << " steps";
    }
}

TEST(Orbit, ElapsedEqualsTheStepAfterEveryReset)
{
    OrbitState s;
    for (int i = 0; i < 300; ++i) StepOrbit(s);
    ResetOrbit(s);
    StepOrbit(s);
    // Exact equality holds because 0 + dt is exact; any remainder of the 300 earlier steps would
    // show.
    EXPECT_EQ(s.elapsed, s.dt);
}

}  // namespace
