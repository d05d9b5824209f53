// The main window's simulation and drawing data: one planet around a fixed sun.
#pragma once

#include <cstdint>

#include "sim/Vec2.h"

// The constants were single-precision literals; they are widened, not retyped as doubles.
inline constexpr double kTimeStep = static_cast<double>(0.005f);
inline constexpr double kCloseTolerance = static_cast<double>(0.001f);
inline constexpr Vec2 kStartPos{1.0, 0.0};   // the aphelion
inline constexpr Vec2 kStartVel{0.0, 0.5};
// The default orbit's semi-major axis, 1/(2/r − v²) at the start by vis-viva (GM = 1).
inline constexpr double kDefaultMajor = 1.0 / (2.0 / kStartPos.x - kStartVel.y * kStartVel.y);

struct OrbitState {
    double dt = kTimeStep;
    double elapsed = 0.0;            // simulation time since the last reset
    std::int32_t stepCount = 0;      // steps since the last reset
    std::int32_t sectorStep = 0;     // step inside the sector being coloured, 1 … 54
    Vec2 pos = kStartPos;
    Vec2 prevPos = kStartPos - kTimeStep * kStartVel;
    Vec2 nextPos;
    Vec2 closeRef = prevPos;         // written here only: the point one step before the start
    Vec2 accel;
    Vec2 startVel = kStartVel;
    Vec2 arrowVec;                   // velocity of the last step in overlay units
    double radiusCubed = 0.0;
    double scaleX = 500.0;           // canvas pixels per world unit
    double scaleY = 500.0;
    std::int32_t sunX = 0;           // sun centre on the orbit canvas
    std::int32_t sunY = 0;
    std::int32_t arrowCx = 0;        // centre of the arrow overlay
    std::int32_t arrowCy = 0;
};
