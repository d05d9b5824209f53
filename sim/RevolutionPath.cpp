// A revolution computed ahead, and the areas and places along it.
#include "sim/RevolutionPath.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "sim/SweptOrbit.h"

namespace {

double Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Time in periods into [0, 1).
double Wrapped(double time)
{
    const double t = time - std::floor(time);
    return t >= 1.0 ? 0.0 : t;
}

}  // namespace

RevolutionPath RevolutionPathOf(const OrbitChoice& choice)
{
    SweptOrbit s = MakeSweptOrbit(choice);
    s.spans.clear();
    RevolutionPath path;
    path.choice = s.choice;
    path.points.push_back(s.pos);
    for (int tick = 0; tick < kTicksPerRevolution; ++tick) {
        StepSweptOrbit(s);
        path.points.insert(path.points.end(), s.trace.begin() + 1, s.trace.end());
    }
    path.steps = static_cast<int>(path.points.size()) - 1;
    return path;
}

double SweptArea(const RevolutionPath& path, double begin, double end)
{
    // As the running planet measures a span: each step's triangle, split where the span begins
    // or ends inside it at the point of its chord that far along. A span past the revolution's
    // end goes on from its start, where every revolution starts again the same.
    const double total = path.steps;
    const double shift = std::floor(begin);
    double lo = (begin - shift) * total;
    const double hi = (end - shift) * total;
    double area = 0.0;
    while (lo < hi) {
        const double g = std::floor(lo);
        const double stepEnd = std::min(hi, g + 1.0);
        const int at = static_cast<int>(g) % path.steps;
        const Vec2 from0 = path.points[static_cast<std::size_t>(at)];
        const Vec2 chord = path.points[static_cast<std::size_t>(at + 1)] - from0;
        const Vec2 from = from0 + (lo - g) * chord;
        const Vec2 to = from0 + (stepEnd - g) * chord;
        area += 0.5 * Cross(from, to);
        lo = stepEnd;
    }
    return area;
}

Vec2 PointAt(const RevolutionPath& path, double time)
{
    const double at = Wrapped(time) * path.steps;
    const double g = std::floor(at);
    const auto i = static_cast<std::size_t>(g);
    return path.points[i] + (at - g) * (path.points[i + 1] - path.points[i]);
}

double NearestTime(const RevolutionPath& path, Vec2 p)
{
    const auto distance2 = [&](Vec2 q) { return (p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y); };
    // The nearest of every kCoarse-th point first, then each step's chord either side of it: the
    // steps are so short that the nearest point of the path lies within them.
    constexpr int kCoarse = 16;
    int coarse = 0;
    double best = std::numeric_limits<double>::infinity();
    for (int i = 0; i < path.steps; i += kCoarse) {
        const double d = distance2(path.points[static_cast<std::size_t>(i)]);
        if (d < best) best = d, coarse = i;
    }
    best = std::numeric_limits<double>::infinity();
    double time = 0.0;
    for (int k = coarse - kCoarse; k < coarse + kCoarse; ++k) {
        const int i = (k + path.steps) % path.steps;
        const Vec2 a = path.points[static_cast<std::size_t>(i)];
        const Vec2 d = path.points[static_cast<std::size_t>(i + 1)] - a;
        const double length2 = d.x * d.x + d.y * d.y;
        const Vec2 ap = p - a;
        const double u = length2 > 0.0 ? std::clamp((ap.x * d.x + ap.y * d.y) / length2, 0.0, 1.0) : 0.0;
        const double dist = distance2(a + u * d);
        if (dist < best) best = dist, time = (i + u) / path.steps;
    }
    return Wrapped(time);
}
