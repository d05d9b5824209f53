// One revolution of a chosen orbit computed ahead, every integration step of it, so that the
// area its radius sweeps between any two times can be measured before the planet gets there.
#pragma once

#include <vector>

#include "sim/OrbitChoice.h"
#include "sim/Vec2.h"

struct RevolutionPath {
    OrbitChoice choice;          // as the orbit runs it: a body's own eccentricity
    std::vector<Vec2> points;    // from the aphelion, a point after each integration step
    int steps = 0;               // the steps of a revolution: points.size() − 1
};

// The orbit's revolution step by step, exactly as its running planet takes it.
RevolutionPath RevolutionPathOf(const OrbitChoice& choice);

// The area the radius sweeps from `begin` to `end`, in periods from the aphelion (end ≥ begin,
// at most a revolution later; past the revolution's end the next one goes on the same way), in
// a², measured triangle by triangle from the path as the running planet sweeps it.
double SweptArea(const RevolutionPath& path, double begin, double end);

// The path's point at a time in periods, between its steps along the chord.
Vec2 PointAt(const RevolutionPath& path, double time);

// The time in periods, 0 ≤ t < 1, of the path's point nearest to `p`.
double NearestTime(const RevolutionPath& path, Vec2 p);
