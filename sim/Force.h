// The force that pulls the planet, as the acceleration it gives in the orbit's units (the sun's
// gravitational parameter and the semi-major axis 1). The second law holds for every force
// that points to the sun, whatever its strength, and for no other: that is what the choice shows.
#pragma once

#include <array>
#include <string_view>

#include "sim/Vec2.h"

enum class Force {
    Gravity,    // 1/r², the sun's own: the orbits are ellipses with the sun in a focus
    Linear,     // growing as r, a spring's: ellipses with the sun in the centre, the same period 2π
    Rosette,    // gravity and a spring together: a path that turns round the sun, a rosette
    Sideways,   // gravity and a small push along the motion: it does not point to the sun
};

struct ForceInfo {
    Force force;
    std::string_view key;    // a lesson link's value, --force gravitace, #force=gravitace; its name is the words' "force.gravitace"
};

inline constexpr std::array<ForceInfo, 4> kForces{{
    {Force::Gravity, "gravitace"},
    {Force::Linear, "umerna-r"},
    {Force::Rosette, "ruzice"},
    {Force::Sideways, "nestredova"},
}};

// Whether the force points to the sun at every place: then the radius sweeps equal areas in
// equal times.
constexpr bool IsCentral(Force force) { return force != Force::Sideways; }

// The acceleration at `position` moving with `velocity`.
Vec2 AccelerationOf(Force force, Vec2 position, Vec2 velocity);
