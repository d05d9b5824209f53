// Fitting the ellipse of an orbit's revolution.
#include "sim/OrbitFoci.h"

#include <cmath>
#include <vector>

#include "sim/OrbitAdvance.h"

namespace {

// The fit always runs this many passes unless the system turns singular; there is no test for
// convergence.
constexpr int kIterations = 8;

double Length(Vec2 v) { return std::hypot(v.x, v.y); }

}  // namespace

OrbitFoci FitFoci(std::span<const Vec2> points)
{
    // front() needs at least one point. On the default orbit the distances 1 and about 1/7 start
    // the fit with the empty focus near (6/7, 0) and a near 4/7.
    Vec2 nearest = points.front(), farthest = points.front();
    for (const Vec2 p : points) {
        if (Length(p) < Length(nearest)) nearest = p;
        if (Length(p) > Length(farthest)) farthest = p;
    }
    // The apsides lie on the major axis, the empty focus as far from the aphelion as the sun
    // from the perihelion.
    OrbitFoci fit{nearest + farthest, (Length(nearest) + Length(farthest)) / 2.0};
    // Gauss–Newton in (the empty focus, a): each point's residual r₁ + r₂ − 2a.
    for (int iteration = 0; iteration < kIterations; ++iteration) {
        double n[3][3] = {}, g[3] = {};
        for (const Vec2 p : points) {
            const Vec2 toPoint = p - fit.empty;
            const double d = Length(toPoint);
            const double residual = Length(p) + d - 2.0 * fit.major;
            // The residual's derivatives by the empty focus's x and y and by a. They divide by d,
            // so no point may lie on the empty focus.
            const double j[3] = {-toPoint.x / d, -toPoint.y / d, -2.0};
            for (int r = 0; r < 3; ++r) {
                // Sums over all points build the 3×3 normal equations, so memory does not grow
                // with their number.
                g[r] += j[r] * residual;
                for (int c = 0; c < 3; ++c) n[r][c] += j[r] * j[c];
            }
        }
        // n · step = −g, by Cramer's rule.
        auto det = [](const double m[3][3]) {
            return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                   m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
        };
        const double whole = det(n);
        if (whole == 0.0) break;
        double step[3];
        for (int k = 0; k < 3; ++k) {
            double m[3][3];
            // Column k gives way to −g, as Cramer's rule asks for unknown k.
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c) m[r][c] = c == k ? -g[r] : n[r][c];
            step[k] = det(m) / whole;
        }
        fit.empty = fit.empty + Vec2{step[0], step[1]};
        fit.major += step[2];
    }
    return fit;
}

OrbitFoci DefaultOrbitFoci()
{
    // Integrated and fitted on the first call only; later calls return the kept result.
    static const OrbitFoci foci = [] {
        OrbitState s;
        std::vector<Vec2> points{s.pos};
        // AdvanceOrbit does not reset the orbit on closing, so the closing point still joins the
        // fit.
        for (bool closed = false; !closed;) {
            closed = AdvanceOrbit(s).closed;
            points.push_back(s.pos);
        }
        return FitFoci(points);
    }();
    return foci;
}

OrbitFoci SweptOrbitFoci(const SweptOrbit& orbit)
{
    // The copy leaves the caller's running orbit untouched, and the restart makes the result
    // independent of its current tick.
    SweptOrbit run = orbit;
    RestartRevolution(run);
    std::vector<Vec2> points{run.pos};
    for (int tick = 0; tick < kTicksPerRevolution; ++tick) {
        StepSweptOrbit(run);
        points.push_back(run.pos);
    }
    return FitFoci(points);
}
