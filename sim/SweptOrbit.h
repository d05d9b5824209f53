// Any chosen orbit, integrated step by step, with the areas its radius sweeps measured
// triangle by triangle. Units: the sun's gravitational parameter and the semi-major axis are
// 1, so a period takes 2π; the planet starts at the aphelion (1 + e, 0) moving towards +y.
#pragma once

#include <cstdint>
#include <vector>

#include "sim/Areas.h"
#include "sim/OrbitChoice.h"
#include "sim/OrbitState.h"
#include "sim/Vec2.h"

// Timer ticks in a revolution of every orbit, as in the default's, so the speeds mean the same.
inline constexpr int kTicksPerRevolution = 540;

// A stretch of the period, in periods from the aphelion; the end is excluded.
struct AreaSpan {
    double begin;
    double end;
    std::uint32_t color;
};

// A region swept in the last tick inside one area: the sun and the path points in turn.
struct SweptFill {
    int area;
    std::vector<Vec2> path;
};

struct SweptOrbit {
    OrbitChoice choice;
    double eccentricity = 0.0;
    int substeps = 1;              // integration steps in each tick, the same in every tick
    double h = 0.0;                // their time
    Vec2 pos;
    Vec2 prevPos;
    int tick = 0;                  // ticks since the aphelion, 0 … kTicksPerRevolution
    std::vector<AreaSpan> spans;
    std::vector<double> swept;     // area swept in each span in its latest pass, in a²
    std::vector<double> sweptTime; // time of that pass so far, in periods
    std::vector<bool> complete;    // that pass reached the span's end
    std::vector<SweptFill> fills;  // what the last tick swept
    int begun = -1;                // the area whose new pass the last tick began, −1 none
    std::vector<Vec2> trace;       // the last tick's path, from its start point on
    int perihelionTick = 0;        // the tick of the revolution nearest the sun …
    int aphelionTick = 0;          // … and farthest from it, kTicksPerRevolution for the start
    Vec2 least, most;              // the corners of the box round the revolution's ticks
    double nearest = 0.0;          // the revolution's nearest distance to the sun
};

// The orbit of the choice, at the aphelion, nothing swept; its apsides and its extent found by
// running one revolution.
SweptOrbit MakeSweptOrbit(const OrbitChoice& choice);

// Back at the aphelion; the areas keep their sizes until they are swept again.
void RestartRevolution(SweptOrbit& s);

// One tick: `substeps` position Verlet steps. After a whole revolution the next tick starts
// again from the exact aphelion, so every revolution is the same.
void StepSweptOrbit(SweptOrbit& s);

// The areas as far as swept, in the choice's units.
std::vector<AreaRow> AreaRowsOf(const SweptOrbit& s);
// An area's row in the choice's units, from its time in periods and its size in a².
AreaRow AreaRowOf(const OrbitChoice& choice, std::uint32_t color, double periods, double size, bool complete);

// Distance, speed and areal velocity at the last tick, from the last integration step.
LiveValues LiveValuesOf(const SweptOrbit& s);

// The default orbit's period in the T its boxes count, kTicksPerRevolution steps: 2π a^1.5
// over kTicksPerRevolution · kTimeStep, 1.0052 (the boxes' 0,100 T are 54 of its 542.8 steps).
double DefaultPeriodInT();
// The period in T of an orbit without a real body: the default orbit's own, every other one T.
double PeriodInT(const OrbitChoice& choice);

// The fastest speed of the orbit, at the perihelion, in the orbit's units.
double PerihelionSpeed(double eccentricity);
