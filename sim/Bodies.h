// The orbits a lesson can choose: the program's own and those of the planets, Pluto and
// Halley's comet, each with its real shape, size and period.
#pragma once

#include <array>
#include <optional>
#include <string_view>

struct Body {
    std::string_view key;    // as a lesson link names it, --orbit halley; its name is the words' "body.halley"
    double eccentricity;
    double semiMajorAu;      // 0 for the program's own orbit, which has no size in au
    double periodYears;      // 0 likewise; sidereal, in Julian years of 365.25 days

    bool Real() const { return semiMajorAu > 0.0; }
};

inline constexpr double kDaysInYear = 365.25;

// The planets and Pluto: E. M. Standish, "Keplerian Elements for Approximate Positions of the
// Major Planets" (JPL Solar System Dynamics), table 1, valid 1800 AD – 2050 AD: the semi-major
// axis a and the eccentricity e at J2000 as printed there, the Earth's being the Earth–Moon
// barycentre's; the sidereal period from the same table, 360° over the rate of the mean
// longitude L (in degrees per Julian century). Halley's comet: JPL Horizons, osculating
// elements of 1P/Halley, solution JPL#74, epoch 1968-Feb-21 (EC, A, PER), rounded to the
// digits shown.
constexpr double PeriodFromMeanLongitudeRate(double degreesPerCentury) { return 36000.0 / degreesPerCentury; }

// A body more is a row more, and its name a line "body.<key>" in each catalogue of words: the
// list, the command line and the docs' check take it from here.
inline constexpr auto kBodies = std::to_array<Body>({
    {"vychozi", 0.75, 0.0, 0.0},
    {"merkur", 0.20563593, 0.38709927, PeriodFromMeanLongitudeRate(149472.67411175)},
    {"venuse", 0.00677672, 0.72333566, PeriodFromMeanLongitudeRate(58517.81538729)},
    {"zeme", 0.01671123, 1.00000261, PeriodFromMeanLongitudeRate(35999.37244981)},
    {"mars", 0.09339410, 1.52371034, PeriodFromMeanLongitudeRate(19140.30268499)},
    {"jupiter", 0.04838624, 5.20288700, PeriodFromMeanLongitudeRate(3034.74612775)},
    {"saturn", 0.05386179, 9.53667594, PeriodFromMeanLongitudeRate(1222.49362201)},
    {"uran", 0.04725744, 19.18916464, PeriodFromMeanLongitudeRate(428.48202785)},
    {"neptun", 0.00859048, 30.06992276, PeriodFromMeanLongitudeRate(218.45945325)},
    {"pluto", 0.24882730, 39.48211675, PeriodFromMeanLongitudeRate(145.20780515)},
    {"halley", 0.96792, 17.930, 75.924},
});

// The index of the body the key names, exactly as written in kBodies.
std::optional<int> FindBody(std::string_view key);
// The row of kBodies at the index if it is a real body, with a size in au and a period in years;
// nullptr for the program's own orbit and for an orbit of no body (a negative index).
const Body* RealBody(int index);
