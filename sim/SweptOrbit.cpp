// Any chosen orbit, integrated step by step, with the areas its radius sweeps measured
// triangle by triangle.
#include "sim/SweptOrbit.h"

#include <algorithm>
#include <cmath>

#include "sim/Bodies.h"
#include "sim/Sectors.h"

namespace {

// The fewest integration steps a tick, and the factor of (1 − e)^−1.5 that sets more of them.
constexpr int kLeastSubsteps = 2;
constexpr double kSubstepScale = 0.5;
constexpr double kTwoPi = 6.283185307179586;
// The astronomical unit in km, as the IAU fixed it in 2012.
constexpr double kKmPerAu = 149597870.7;
constexpr double kSecondsPerDay = 86400.0;

double Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
double Length(Vec2 v) { return std::hypot(v.x, v.y); }

// Steps a tick needs so that a revolution closes within a thousandth of a with room to spare
// (a few ten-thousandths for every eccentricity up to 0.97): the closest approach, 1 − e,
// passes in a time of about (1 − e)^1.5, and Verlet's error there shrinks with the square of
// the step.
int SubstepsFor(double eccentricity)
{
    const double nearest = 1.0 - eccentricity;
    return std::max(kLeastSubsteps, static_cast<int>(std::ceil(kSubstepScale / std::pow(nearest, 1.5))));
}

std::vector<AreaSpan> SpansFor(const OrbitChoice& choice)
{
    std::vector<AreaSpan> spans;
    if (choice.areas == 0) {
        // The default screen's three stretches, each kSectorSteps ticks from its lower bound.
        for (const Sector& sector : kSectors) {
            const double begin = static_cast<double>(sector.lower) / kTicksPerRevolution;
            spans.push_back({begin, begin + static_cast<double>(kSectorSteps) / kTicksPerRevolution, sector.color});
        }
        return spans;
    }
    for (int i = 0; i < choice.areas; ++i)
        spans.push_back({static_cast<double>(i) / choice.areas, static_cast<double>(i + 1) / choice.areas,
                         kAreaColors.at(static_cast<std::size_t>(i))});
    return spans;
}

// The ticks where the orbit's own revolution comes nearest the sun and farthest from it, and
// the box round its path. The start, the aphelion, is tick 0 of one revolution and the last
// tick of the one before. A circle has no apsis: the half period and the end stand for them.
void FindApsides(SweptOrbit& s)
{
    s.perihelionTick = kTicksPerRevolution / 2;
    s.aphelionTick = kTicksPerRevolution;
    SweptOrbit run = s;
    run.spans.clear();
    double least = Length(run.pos), most = least;
    int nearestTick = s.perihelionTick, farthestTick = s.aphelionTick;
    s.least = s.most = run.pos;
    for (int tick = 1; tick <= kTicksPerRevolution; ++tick) {
        StepSweptOrbit(run);
        const double r = Length(run.pos);
        if (r < least) least = r, nearestTick = tick;
        if (r > most) most = r, farthestTick = tick;
        s.least = {std::min(s.least.x, run.pos.x), std::min(s.least.y, run.pos.y)};
        s.most = {std::max(s.most.x, run.pos.x), std::max(s.most.y, run.pos.y)};
    }
    s.nearest = least;
    if (s.eccentricity == 0.0) return;
    s.perihelionTick = nearestTick;
    s.aphelionTick = farthestTick;
}

}  // namespace

double DefaultPeriodInT()
{
    return kTwoPi * std::pow(kDefaultMajor, 1.5) / (kTicksPerRevolution * kTimeStep);
}

double PeriodInT(const OrbitChoice& choice)
{
    return choice.body == 0 ? DefaultPeriodInT() : 1.0;
}

double PerihelionSpeed(double eccentricity)
{
    // Vis-viva at r = 1 − e with GM = a = 1: v² = 2/r − 1.
    return std::sqrt((1.0 + eccentricity) / (1.0 - eccentricity));
}

SweptOrbit MakeSweptOrbit(const OrbitChoice& choice)
{
    SweptOrbit s;
    s.choice = choice;
    if (choice.body >= 0) s.choice.eccentricity = kBodies.at(static_cast<std::size_t>(choice.body)).eccentricity;
    s.eccentricity = s.choice.eccentricity;
    s.substeps = SubstepsFor(s.eccentricity);
    s.h = kTwoPi / (static_cast<double>(kTicksPerRevolution) * s.substeps);
    s.spans = SpansFor(choice);
    s.swept.assign(s.spans.size(), 0.0);
    s.sweptTime.assign(s.spans.size(), 0.0);
    s.complete.assign(s.spans.size(), false);
    RestartRevolution(s);
    FindApsides(s);
    return s;
}

void RestartRevolution(SweptOrbit& s)
{
    // At the aphelion, vis-viva gives the speed v² = 2/(1 + e) − 1. The step before it is
    // where the motion was to second order, x − h·v + ½h²·a, so that the first step is as
    // accurate as the others; the acceleration being radial, r × (r − r_prev) is still h times
    // the true angular momentum. Every force starts with gravity's speed there: a spring's
    // orbit then has the same angular momentum, area and period.
    const double e = s.eccentricity;
    s.pos = {1.0 + e, 0.0};
    const Vec2 velocity{0.0, std::sqrt((1.0 - e) / (1.0 + e))};
    const Vec2 accel = s.choice.force == Force::Gravity ? s.pos * (-1.0 / std::pow(1.0 + e, 3.0))
                                                         : AccelerationOf(s.choice.force, s.pos, velocity);
    s.prevPos = (s.pos - s.h * velocity) + (0.5 * s.h * s.h) * accel;
    s.tick = 0;
    s.fills.clear();
    s.trace.clear();
}

void StepSweptOrbit(SweptOrbit& s)
{
    if (s.tick == kTicksPerRevolution) RestartRevolution(s);
    s.fills.clear();
    s.begun = -1;
    s.trace.assign(1, s.pos);
    const double total = static_cast<double>(kTicksPerRevolution) * s.substeps;   // steps a revolution
    std::size_t first = 0;
    for (int j = 0; j < s.substeps; ++j) {
        // Verlet: x(n+1) = 2x(n) − x(n−1) + a·h². With a along x(n), as every central force's
        // is, it keeps x(n−1) × x(n) constant, so every step sweeps the same triangle. A force
        // that depends on the motion takes the last step's velocity.
        const Vec2 accel = AccelerationOf(s.choice.force, s.pos, (s.pos - s.prevPos) * (1.0 / s.h));
        const Vec2 next = ((2.0 * s.pos) - s.prevPos) + (s.h * s.h) * accel;
        s.prevPos = s.pos;
        s.pos = next;
        s.trace.push_back(s.pos);

        // The step's triangle, split where an area's time begins or ends inside it: at the
        // point of its chord that far along, the step being as long in time as in area.
        // The spans follow one another in time: those before the one the step begins in are done.
        const double g = static_cast<double>(s.tick) * s.substeps + j;
        while (first < s.spans.size() && s.spans[first].end * total <= g) ++first;
        for (std::size_t k = first; k < s.spans.size() && s.spans[k].begin * total < g + 1.0; ++k) {
            const double begin = s.spans[k].begin * total;
            const double end = s.spans[k].end * total;
            const double lo = std::max(g, begin);
            const double hi = std::min(g + 1.0, end);
            if (lo >= hi) continue;
            if (lo == begin) {   // a new pass through the area
                s.begun = static_cast<int>(k);
                s.swept[k] = 0.0;
                s.sweptTime[k] = 0.0;
                s.complete[k] = false;
            }
            const Vec2 chord = s.pos - s.prevPos;
            const Vec2 from = s.prevPos + (lo - g) * chord;
            const Vec2 to = s.prevPos + (hi - g) * chord;
            s.swept[k] += 0.5 * Cross(from, to);
            s.sweptTime[k] += (hi - lo) / total;
            if (hi == end) s.complete[k] = true;
            const int area = static_cast<int>(k);
            if (s.fills.empty() || s.fills.back().area != area) s.fills.push_back({area, {from}});
            s.fills.back().path.push_back(to);
        }
    }
    ++s.tick;
}

AreaRow AreaRowOf(const OrbitChoice& choice, std::uint32_t color, double periods, double size, bool complete)
{
    const Body* body = RealBody(choice.body);
    const double areaScale = body ? body->semiMajorAu * body->semiMajorAu : 1.0;
    const double period = body ? 1.0 : PeriodInT(choice);
    AreaRow row{color, periods * period, std::nullopt, size * areaScale, complete};
    if (body) row.days = periods * body->periodYears * kDaysInYear;
    return row;
}

std::vector<AreaRow> AreaRowsOf(const SweptOrbit& s)
{
    std::vector<AreaRow> rows;
    for (std::size_t k = 0; k < s.spans.size(); ++k)
        rows.push_back(AreaRowOf(s.choice, s.spans[k].color, s.sweptTime[k], s.swept[k], s.complete[k]));
    return rows;
}

LiveValues LiveValuesOf(const SweptOrbit& s)
{
    // The velocity of the last step, (x(n) − x(n−1))/h; the areal velocity is then that
    // step's triangle over its time.
    const double distance = Length(s.pos);
    const double speed = Length(s.pos - s.prevPos) / s.h;
    const double areal = 0.5 * std::fabs(Cross(s.prevPos, s.pos)) / s.h;
    const Body* body = RealBody(s.choice.body);
    if (!body) {
        const double perT = kTwoPi / PeriodInT(s.choice);   // the period is 2π
        return {distance, speed * perT, areal * perT};
    }
    const double a = body->semiMajorAu;
    const double secondsPerUnit = body->periodYears * kDaysInYear * kSecondsPerDay / kTwoPi;
    return {distance * a, speed * a * kKmPerAu / secondsPerUnit, areal * a * a * kTwoPi / body->periodYears};
}
