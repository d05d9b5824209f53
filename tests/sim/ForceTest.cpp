// The second law under each force: every force towards the sun keeps the areal velocity and
// the areas equal; the push along the motion does neither.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "sim/Areas.h"
#include "sim/Bodies.h"
#include "sim/SweptOrbit.h"

namespace {

struct Case {
    int body;
    double eccentricity;   // for body −1
    int areas;
};

constexpr Case kCases[] = {{0, 0.0, 6}, {3, 0.0, 12}, {10, 0.0, 6}, {-1, 0.0, 2}, {-1, 0.5, 7}, {-1, 0.97, 12}};

SweptOrbit Made(const Case& c, Force force)
{
    OrbitChoice choice{c.body, c.eccentricity, c.areas};
    choice.force = force;
    return MakeSweptOrbit(choice);
}

}  // namespace

// Over a whole revolution the areal velocity of every tick stays the first tick's within 1e-9,
// and the areas that tile the period are equal within 0.1 %.
TEST(Force, EveryCentralForceKeepsTheArealVelocityAndTheAreasEqual)
{
    for (const ForceInfo& info : kForces) {
        if (!IsCentral(info.force)) continue;
        for (const Case& c : kCases) {
            SCOPED_TRACE(::testing::Message() << info.key << ", body " << c.body << ", e " << c.eccentricity);
            SweptOrbit s = Made(c, info.force);
            StepSweptOrbit(s);
            const double first = LiveValuesOf(s).arealVelocity;
            double worst = 0.0;
            for (int t = 1; t < kTicksPerRevolution; ++t) {
                StepSweptOrbit(s);
                worst = std::max(worst, std::fabs(LiveValuesOf(s).arealVelocity / first - 1.0));
            }
            EXPECT_LT(worst, 1e-9);
            const std::optional<double> spread = LargestDifferencePercent(AreaRowsOf(s));
            ASSERT_TRUE(spread);
            EXPECT_LT(*spread, 0.1);
        }
    }
}

// The push along the motion changes the areal velocity by more than 5 % in a revolution, and
// the areas it sweeps differ by more than the 0.1 % a central force keeps them within.
TEST(Force, ThePushAlongTheMotionChangesTheArealVelocityAndTheAreas)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(::testing::Message() << "body " << c.body << ", e " << c.eccentricity);
        SweptOrbit s = Made(c, Force::Sideways);
        StepSweptOrbit(s);
        const double first = LiveValuesOf(s).arealVelocity;
        for (int t = 1; t < kTicksPerRevolution; ++t) StepSweptOrbit(s);
        EXPECT_GT(LiveValuesOf(s).arealVelocity / first - 1.0, 0.05);
        const std::optional<double> spread = LargestDifferencePercent(AreaRowsOf(s));
        ASSERT_TRUE(spread);
        EXPECT_GT(*spread, 1.0);
    }
}

// A force growing with the distance draws an ellipse centred on the sun: from the aphelion
// (1 + e, 0) at gravity's speed v there, the half axes are 1 + e and v, and the period is 2π,
// so the revolution closes; it comes nearest at either end of the minor axis.
TEST(Force, TheLinearForceDrawsAnEllipseCentredOnTheSun)
{
    for (const double e : {0.0, 0.5, 0.9}) {
        SCOPED_TRACE(::testing::Message() << "e " << e);
        SweptOrbit s = Made({-1, e, 6}, Force::Linear);
        const double along = 1.0 + e, across = std::sqrt((1.0 - e) / (1.0 + e));
        double worst = 0.0;
        for (int t = 0; t < kTicksPerRevolution; ++t) {
            StepSweptOrbit(s);
            const double x = s.pos.x / along, y = s.pos.y / across;
            worst = std::max(worst, std::fabs(std::hypot(x, y) - 1.0));
        }
        EXPECT_LT(worst, 1e-4);
        EXPECT_LT(std::hypot(s.pos.x - along, s.pos.y), 1e-3);
        if (e > 0.0) {
            EXPECT_EQ(s.perihelionTick % (kTicksPerRevolution / 2), kTicksPerRevolution / 4);   // either end of the minor axis
        }
    }
}

// Gravity and a spring together turn the path round the sun: in a revolution it comes nearest
// three times, each at another angle, none where gravity's own ellipse has its perihelion; it
// never goes farther than its start at the aphelion, nor into the sun.
TEST(Force, TheRosetteComesNearThreeTimesEachTimeFurtherRound)
{
    for (const double e : {0.0, 0.5, 0.75, 0.97}) {
        SCOPED_TRACE(::testing::Message() << "e " << e);
        SweptOrbit s = Made({-1, e, 6}, Force::Rosette);
        std::vector<double> r{std::hypot(s.pos.x, s.pos.y)};
        std::vector<double> angle{0.0};
        for (int t = 0; t < kTicksPerRevolution; ++t) {
            StepSweptOrbit(s);
            r.push_back(std::hypot(s.pos.x, s.pos.y));
            angle.push_back(std::atan2(s.pos.y, s.pos.x));
        }
        std::vector<double> nearest;   // the angles of the revolution's nearest points
        for (std::size_t i = 1; i + 1 < r.size(); ++i)
            if (r[i] < r[i - 1] && r[i] <= r[i + 1]) nearest.push_back(angle[i]);
        ASSERT_EQ(nearest.size(), 3u);
        for (std::size_t i = 0; i < nearest.size(); ++i) {
            EXPECT_GT(std::fabs(std::remainder(nearest[i] - 3.141592653589793, 6.283185307179586)), 0.2)
                << "not at gravity's perihelion";
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_GT(std::fabs(std::remainder(nearest[i] - nearest[j], 6.283185307179586)), 0.2) << "each further round";
        }
        EXPECT_LE(*std::max_element(r.begin(), r.end()), (1.0 + e) * (1.0 + 1e-9));
        EXPECT_GT(*std::min_element(r.begin(), r.end()), 0.0);
    }
}
