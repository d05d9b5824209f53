// What the picture's areas measure and what the planet's motion shows at a tick, in the units
// a lesson reads: au, days, years and km/s for a real body; the semi-major axis a and the
// period T for an orbit without one.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "sim/OrbitChoice.h"

// The areas' fills, 0x00BBGGRR, in the order the areas follow one another: the first N of them
// for N areas. Okabe & Ito's colour-blind-safe set ("Color Universal Design", 2002) without its
// yellow, sky blue and black, then Paul Tol's "muted" scheme (2021) without its sand and cyan:
// none near the sun's yellow or the trace's light blue, and neighbours far apart in lightness.
inline constexpr std::array<std::uint32_t, kMostAreas> kAreaColors{
    0x009FE6,   // orange
    0x882233,   // indigo
    0x739E00,   // bluish green
    0x005ED5,   // vermillion
    0xB27200,   // blue
    0x7766CC,   // rose
    0x337711,   // green
    0xA779CC,   // reddish purple
    0x552288,   // wine
    0x99AA44,   // teal
    0x339999,   // olive
    0x9944AA,   // purple
};

// One area as far as the planet has swept it.
struct AreaRow {
    std::uint32_t color;
    double time;                 // time spent in it, in T
    std::optional<double> days;  // the same in days, for a real body
    double size;                 // the swept area, in OrbitUnits::area
    bool complete;               // swept to its end
};

// The planet at the last tick, measured from the computed path.
struct LiveValues {
    double distance;        // from the sun, in OrbitUnits::length
    double speed;           // in OrbitUnits::speed
    double arealVelocity;   // ½|r × v|, in OrbitUnits::arealVelocity
};

// T is a real body's period; for an orbit without one, the default screen's 540 steps, the
// time its boxes count (the default orbit takes DefaultPeriodInT() of them, every other
// orbit exactly one).
// Each unit is the key of its symbol in the words: "unit.au2.per.year" is "au²/rok".
struct OrbitUnits {
    std::string_view length;          // au, or a for the semi-major axis
    std::string_view area;            // au² or a²
    std::string_view speed;           // km/s or a/T
    std::string_view arealVelocity;   // au² a year or a²/T
};

OrbitUnits UnitsOf(const OrbitChoice& choice);

// The largest difference between the complete areas' sizes, in per cent of their mean; none
// while fewer than two are complete.
std::optional<double> LargestDifferencePercent(std::span<const AreaRow> rows);
