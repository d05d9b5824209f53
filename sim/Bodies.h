// The orbits a lesson can choose: the program's own and those of the planets, Pluto and
// Halley's comet, each with its real shape, size and period.
#pragma once

#include <array>
#include <optional>
#include <string_view>

struct Body {
    std::string_view key;    // as a lesson link names it: --orbit halley
    std::string_view name;   // as the panel shows it
    double eccentricity;
    double semiMajorAu;      // 0 for the program's own orbit, which has no size in au
    double periodYears;      // 0 likewise; sidereal, in Julian years of 365.25 days

    bool Real() const { return semiMajorAu > 0.0; }
};

inline constexpr double kDaysInYear = 365.25;

// The planets and Pluto: "Orbital Data for the Planets & Dwarf Planets", Windows to the
// Universe (UCAR / National Earth Science Teachers Association), semi-major axis, orbital
// period and eccentricity as printed there. Halley's comet: JPL Horizons, osculating elements
// of 1P/Halley, solution JPL#74, epoch 1968-Feb-21 (EC, A, PER), rounded to the digits shown.
inline constexpr std::array<Body, 11> kBodies{{
    {"vychozi", "Výchozí dráha", 0.75, 0.0, 0.0},
    {"merkur", "Merkur", 0.206, 0.3871, 0.2408},
    {"venuse", "Venuše", 0.007, 0.7233, 0.6152},
    {"zeme", "Země", 0.017, 1.000, 1.0},
    {"mars", "Mars", 0.093, 1.5273, 1.8809},
    {"jupiter", "Jupiter", 0.048, 5.2028, 11.862},
    {"saturn", "Saturn", 0.056, 9.5388, 29.458},
    {"uran", "Uran", 0.046, 19.1914, 84.01},
    {"neptun", "Neptun", 0.010, 30.0611, 164.79},
    {"pluto", "Pluto", 0.248, 39.5294, 248.54},
    {"halley", "Halleyova kometa", 0.96792, 17.930, 75.924},
}};

// The index of the body the key names, exactly as written in kBodies.
std::optional<int> FindBody(std::string_view key);
