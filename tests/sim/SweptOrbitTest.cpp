// Every chosen orbit against its own ellipse: closing, equal areas, and the whole area.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "sim/Bodies.h"
#include "sim/SweptOrbit.h"

namespace {

constexpr double kPi = 3.141592653589793;

struct Row {
    int body;
    double eccentricity;   // for body −1
};

std::vector<Row> AllOrbits()
{
    std::vector<Row> rows;
    for (std::size_t i = 0; i < kBodies.size(); ++i) rows.push_back({static_cast<int>(i), 0.0});
    for (const double e : {0.0, 0.5, 0.9, 0.97}) rows.push_back({-1, e});
    return rows;
}

SweptOrbit Revolution(const Row& row, int areas)
{
    SweptOrbit s = MakeSweptOrbit({row.body, row.eccentricity, areas});
    for (int t = 0; t < kTicksPerRevolution; ++t) StepSweptOrbit(s);
    return s;
}

// After one revolution the planet is back at the aphelion within a thousandth of a; the areas
// that tile the period are equal within a thousandth; together they are πab within 0.5 %.
TEST(SweptOrbit, EveryOrbitClosesInEqualAreasThatMakeTheEllipse)
{
    for (const Row& row : AllOrbits()) {
        for (const int areas : {2, 5, 6, 7, 12}) {
            const SweptOrbit s = Revolution(row, areas);
            const double e = s.eccentricity;
            SCOPED_TRACE(::testing::Message() << "body " << row.body << ", e " << e << ", " << areas << " areas");
            const double miss = std::hypot(s.pos.x - (1.0 + e), s.pos.y);
            EXPECT_LT(miss, 1e-3);

            double sum = 0.0, least = s.swept[0], most = s.swept[0];
            for (std::size_t k = 0; k < s.swept.size(); ++k) {
                EXPECT_TRUE(s.complete[k]) << "area " << k;
                sum += s.swept[k];
                least = std::min(least, s.swept[k]);
                most = std::max(most, s.swept[k]);
            }
            EXPECT_LT((most - least) / (sum / areas), 1e-3);
            const double ellipse = kPi * std::sqrt(1.0 - e * e);   // πab with a = 1
            EXPECT_NEAR(sum / ellipse, 1.0, 5e-3);
            if (areas == 6)
                std::printf("body %2d e %.5f substeps %4d: closure %.2e a, spread %.2e %%, sum/πab − 1 %+.2e\n",
                            row.body, e, s.substeps, miss, (most - least) / (sum / areas) * 100.0, sum / ellipse - 1.0);
        }
    }
}

// The exact two-body motion at time t after the aphelion, in the orbit's units (a = GM = 1,
// period 2π): the mean anomaly from the perihelion is π + t, the eccentric anomaly E solves
// E − e·sin E = M by Newton's method, and the aphelion lies on +x.
Vec2 ExactPosition(double e, double t)
{
    const double mean = std::fmod(kPi + t, 2.0 * kPi);
    double E = e < 0.8 ? mean : kPi;
    for (int i = 0; i < 50; ++i) E -= (E - e * std::sin(E) - mean) / (1.0 - e * std::cos(E));
    return {-(std::cos(E) - e), -std::sqrt(1.0 - e * e) * std::sin(E)};
}

// At every tick of a revolution the planet is within a thousandth of a of where the exact
// motion puts it, and on a circle its distance stays 1 within 1e-4: the start is as accurate
// as every later step. (Started to first order, the planet ran up to 0.012 a ahead.)
TEST(SweptOrbit, EveryOrbitFollowsTheExactMotionFromItsStart)
{
    for (const Row& row : AllOrbits()) {
        SweptOrbit s = MakeSweptOrbit({row.body, row.eccentricity, 3});
        const double e = s.eccentricity;
        SCOPED_TRACE(::testing::Message() << "body " << row.body << ", e " << e);
        double worst = 0.0, worstDistance = 0.0;
        for (int t = 1; t <= kTicksPerRevolution; ++t) {
            StepSweptOrbit(s);
            const Vec2 exact = ExactPosition(e, 2.0 * kPi * t / kTicksPerRevolution);
            worst = std::max(worst, std::hypot(s.pos.x - exact.x, s.pos.y - exact.y));
            if (e == 0.0) worstDistance = std::max(worstDistance, std::fabs(std::hypot(s.pos.x, s.pos.y) - 1.0));
        }
        std::printf("body %2d e %.5f: farthest from the exact motion %.2e a\n", row.body, e, worst);
        EXPECT_LT(worst, 1e-3);
        EXPECT_LT(worstDistance, 1e-4);
    }
}

// The apsides are where the orbit's own revolution is nearest and farthest: for every orbit,
// a tick whose distance no other tick's undercuts (or exceeds), and, the motion being
// symmetric, the half period and the end.
TEST(SweptOrbit, ApsidesAreTheRevolutionsNearestAndFarthestTicks)
{
    for (const Row& row : AllOrbits()) {
        SweptOrbit s = MakeSweptOrbit({row.body, row.eccentricity, 0});
        if (s.eccentricity == 0.0) continue;
        SCOPED_TRACE(::testing::Message() << "body " << row.body << ", e " << s.eccentricity);
        EXPECT_EQ(s.perihelionTick, kTicksPerRevolution / 2);
        EXPECT_EQ(s.aphelionTick, kTicksPerRevolution);
        std::vector<double> distance(kTicksPerRevolution + 1);
        for (int t = 1; t <= kTicksPerRevolution; ++t) {
            StepSweptOrbit(s);
            distance[std::size_t(t)] = std::hypot(s.pos.x, s.pos.y);
        }
        // The start, tick 0 of this revolution, is the aphelion itself.
        const double farthest = std::max(1.0 + s.eccentricity, distance[std::size_t(s.aphelionTick)]);
        for (int t = 1; t <= kTicksPerRevolution; ++t) {
            EXPECT_GE(distance[std::size_t(t)], distance[std::size_t(s.perihelionTick)]) << "tick " << t;
            EXPECT_LE(distance[std::size_t(t)], farthest) << "tick " << t;
        }
    }
}

// Over a revolution the distance and the speed change while the areal velocity stays the
// same to far more digits than any readout shows; for the Earth all three are the known ones.
TEST(SweptOrbit, LiveValuesOfTheEarthAndHalley)
{
    struct Case {
        const char* key;
        double nearest, farthest;   // au
        double fastest;             // km/s, at the perihelion
    } cases[] = {
        {"zeme", 0.983, 1.017, 30.3},
        {"halley", 0.5739, 35.29, 54.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        SweptOrbit s = MakeSweptOrbit({*FindBody(c.key), 0.0, 6});
        double nearest = 1e9, farthest = 0.0, fastest = 0.0, leastAreal = 1e9, mostAreal = 0.0;
        for (int t = 0; t < kTicksPerRevolution; ++t) {
            StepSweptOrbit(s);
            const LiveValues live = LiveValuesOf(s);
            nearest = std::min(nearest, live.distance);
            farthest = std::max(farthest, live.distance);
            fastest = std::max(fastest, live.speed);
            leastAreal = std::min(leastAreal, live.arealVelocity);
            mostAreal = std::max(mostAreal, live.arealVelocity);
        }
        const Body& body = kBodies[static_cast<std::size_t>(*FindBody(c.key))];
        const double a = body.semiMajorAu, e = body.eccentricity;
        EXPECT_NEAR(nearest, c.nearest, 0.01 * c.nearest);
        EXPECT_NEAR(farthest, c.farthest, 0.01 * c.farthest);
        EXPECT_NEAR(fastest, c.fastest, 0.02 * c.fastest);
        EXPECT_LT((mostAreal - leastAreal) / mostAreal, 1e-7);
        // πab per period, in au² a year.
        EXPECT_NEAR(mostAreal, kPi * a * a * std::sqrt(1 - e * e) / body.periodYears, 1e-9 * mostAreal);
    }
}

}  // namespace
