// Which orbit the picture shows and how its period is cut into areas.
#pragma once

#include "sim/Force.h"

inline constexpr int kLeastAreas = 2;
inline constexpr int kMostAreas = 12;
inline constexpr double kMostEccentricity = 0.97;
// The areas are stretches the user places anywhere on the orbit, of times the user sets.
inline constexpr int kPlacedAreas = -1;

struct OrbitChoice {
    int body = 0;                  // index in kBodies; -1: no body, an orbit of `eccentricity`
                                   // with the default's period and no size in au
    double eccentricity = 0.75;    // a body's own while body ≥ 0; 0 … kMostEccentricity
    int areas = 0;                 // 0: the default screen's three areas; kPlacedAreas: the
                                   // stretches the user places; else kLeastAreas … kMostAreas
                                   // equal times that tile the whole period
    Force force = Force::Gravity;  // what pulls the planet
};

// The program's own orbit with its three areas: the default screen, drawn as it always was.
constexpr bool IsDefault(const OrbitChoice& c) { return c.body == 0 && c.areas == 0 && c.force == Force::Gravity; }
