// Start-up of the program on a given window system: title, icon, the backdrop, then the main
// window, and the message loop. Shared by the real entry point and the tests.
#pragma once

#include <optional>

#include "lesson/PlacedStretches.h"
#include "platform/forms/Backend.h"
#include "sim/OrbitChoice.h"

inline constexpr const char* kApplicationTitle = ZAKON_TITLE;   // the top CMakeLists.txt's

// Creates both windows on the backend, runs the message loop and returns its exit code.
// Exceptions reach the caller. A forced scale replaces the one that fits the screen where the
// window fits the screen at it; where it does not, one line on the error output says so.
// An orbit from a lesson's link is shown from the start; with `question` the class is first asked
// which area will be the largest; with `firstLaw` the first law stands over the picture;
// placed stretches from the link stand where it places them; with `time` (in T from the
// aphelion) the planet stands there, paused, as if it had run there.
int RunProgram(Backend& backend, std::optional<double> forcedScale = std::nullopt,
               std::optional<OrbitChoice> orbit = std::nullopt, bool question = false, bool firstLaw = false,
               std::optional<Placement> placed = std::nullopt, std::optional<double> time = std::nullopt);

// The first steps of RunProgram, without the loop: for tests that drive the loop themselves.
void StartProgram(Backend& backend, std::optional<double> forcedScale = std::nullopt,
                  std::optional<OrbitChoice> orbit = std::nullopt, bool question = false, bool firstLaw = false,
                  std::optional<Placement> placed = std::nullopt, std::optional<double> time = std::nullopt);
