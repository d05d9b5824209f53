// The bodies' elements against the law of periods: with a in au and P in Julian years, a³/P²
// is the mass the body circles, in the sun's masses.
#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

#include "sim/Bodies.h"

namespace {

// Masses in the sun's (IAU 2009 system of constants): the giant planets that lie inside the
// outer orbits.
constexpr double kJupiter = 1.0 / 1047.348644;
constexpr double kSaturn = 1.0 / 3497.9018;
constexpr double kUranus = 1.0 / 22902.98;
constexpr double kNeptune = 1.0 / 19412.26;

double LawOfPeriods(const Body& body)
{
    return std::pow(body.semiMajorAu, 3) / (body.periodYears * body.periodYears);
}

// The sun's mass is 99.9 % of the system's, so every body's a³/P² is 1 within 0.1 %, except
// Neptune's and Pluto's: so far out, the sun and the four giant planets inside pull as one
// mass of 1.0013 suns, which is what their a³/P² shows (Uranus, at 0.099 %, nearly so).
TEST(Bodies, EveryBodyKeepsTheLawOfPeriods)
{
    for (const Body& body : kBodies) {
        if (!body.Real()) continue;
        SCOPED_TRACE(body.key);
        const double ratio = LawOfPeriods(body);
        std::printf("%-8s a³/P² − 1 = %+.3f %%\n", std::string(body.key).c_str(), (ratio - 1.0) * 100.0);
        if (body.key == "neptun" || body.key == "pluto") {
            EXPECT_GT(ratio - 1.0, 1e-3);
            EXPECT_NEAR(ratio / (1.0 + kJupiter + kSaturn + kUranus + kNeptune), 1.0, 2e-4);
        } else {
            EXPECT_NEAR(ratio, 1.0, 1e-3);
        }
    }
}

}  // namespace
