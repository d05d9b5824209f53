// Sector membership and the readout text.
#include <charconv>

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

    char digits[64];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value,
                                         std::chars_format::fixed, 3);
    std::string text(digits, ec == std::errc{} ? end : digits);
    if (const auto point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, decimalSeparator);
    return text + " T";
}
