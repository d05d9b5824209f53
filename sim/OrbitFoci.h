// The ellipse an orbit's revolution runs on, found from the points the integration gives: the
// sun is one focus; the other, empty focus and the semi-major axis make the distances to the two
// foci add up to the same 2a at every point. The integration's orbit is not quite the ellipse
// its start sets out (the default orbit's first step starts it turned by a tenth of a degree),
// so the figure of the first law stands on the orbit's own.
#pragma once

#include <span>

#include "sim/SweptOrbit.h"
#include "sim/Vec2.h"

struct OrbitFoci {
    Vec2 empty;      // the empty focus, the sun at the origin
    double major;    // the semi-major axis a
};

// The foci and a that best fit the points, by least squares of r₁ + r₂ − 2a, starting from the
// ellipse through the farthest and the nearest point.
OrbitFoci FitFoci(std::span<const Vec2> points);

// Of the default orbit's revolution, and of a chosen orbit's, each point of a tick.
OrbitFoci DefaultOrbitFoci();
OrbitFoci SweptOrbitFoci(const SweptOrbit& orbit);
