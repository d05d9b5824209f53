// The placed stretches in a lesson's link: --areas vlastni, or with the starts and times
// written after it, "vlastni:0.95,0.45:0.1" (starts in periods from the aphelion, then one
// common time or one a stretch in T, with a decimal point).
#pragma once

#include <optional>
#include <string_view>

#include "lesson/PlacedStretches.h"

inline constexpr std::string_view kPlacedKey = "vlastni";

// The placement the value names: the default's for the key alone; none unless it is the key,
// optionally followed by two or three starts from 0 to 1 and one time or as many as the starts,
// each from 0.02 to 0.5.
std::optional<Placement> PlacementOfLink(std::string_view value);
