// Sector membership and the readout text.
#include <cmath>

#include "sim/Sectors.h"

bool SectorContains(const Sector& sector, std::int32_t stepCount)
{
    return stepCount > sector.lower && static_cast<double>(stepCount) < sector.upper;
}

std::string ReadoutText(std::int32_t sectorStep, std::string_view decimalSeparator)
{
    // 0.1 was a single-precision literal, 1/54 an extended one; the product is extended.
    const long double value =
        sectorStep * static_cast<long double>(0.1f) * (1.0L / 54.0L);

    // Written from whole thousandths, not by the library's floating-point formatting, whose
    // decimal point follows the C locale on some systems (MinGW's). Rounding to the nearest
    // thousandth needs no care about ties: value·1000 is sectorStep·50/27 within a few parts
    // in 10⁸, never nearer to a half than 1/54.
    const long long thousandths = std::llround(value * 1000.0L);
    std::string fraction = std::to_string(thousandths % 1000);
    fraction.insert(0, 3 - fraction.size(), '0');
    return std::to_string(thousandths / 1000) + std::string(decimalSeparator) + fraction + " T";
}
