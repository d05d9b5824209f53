// The three stretches of the orbit that take equal times, and their time readouts.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

struct Sector {
    std::int32_t lower;    // steps after this one belong to the sector …
    double upper;          // … while the step count, as a real, stays below this
    std::uint32_t color;   // fill colour, 0x00BBGGRR
};

// Steps in each sector: one tenth of the period's 540.
inline constexpr std::int32_t kSectorSteps = 54;

// Left to right as their colour boxes stand on screen; each holds exactly kSectorSteps steps.
inline constexpr std::array<Sector, 3> kSectors{{
    {150, 204.3, 0x0080FF},   // orange: on the way in
    {243, 297.3, 0x49D000},   // green: around the perihelion
    {480, 534.3, 0x0000FF},   // red: back towards the aphelion
}};

// The tick visits the sectors in this order.
inline constexpr std::array<int, 3> kSectorDrawOrder{1, 0, 2};

bool SectorContains(const Sector& sector, std::int32_t stepCount);

// Time spent in a sector after sectorStep of its steps (0 before it is reached), in periods of 540 steps: "%1.3f T"
// with the given decimal separator.
std::string ReadoutText(std::int32_t sectorStep, std::string_view decimalSeparator);
