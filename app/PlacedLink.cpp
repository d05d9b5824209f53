// Reading the placed stretches from a lesson's link.
#include "app/PlacedLink.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A plain number with a decimal point in [least, most]; nothing else.
std::optional<double> Number(std::string_view text, double least, double most)
{
    // Letting through only digits and points keeps out the signs, spaces, exponents and "inf" that
    // strtod would accept.
    if (text.empty() || text.size() > 12 || text.find_first_not_of("0123456789.") != std::string_view::npos) return std::nullopt;
    // strtod needs a terminating null, which a view into a longer text doesn't have.
    const std::string written(text);
    char* end = nullptr;
    const double value = std::strtod(written.c_str(), &end);
    // strtod stops at a second point, so "0.4.5" ends early and is refused, as is a lone ".".
    if (end != written.c_str() + written.size() || !std::isfinite(value) || value < least || value > most) return std::nullopt;
    return value;
}

std::optional<std::vector<double>> Numbers(std::string_view text, double least, double most)
{
    std::vector<double> numbers;
    while (true) {
        const std::size_t comma = text.find(',');
        const std::optional<double> n = Number(text.substr(0, comma), least, most);
        if (!n) return std::nullopt;
        numbers.push_back(*n);
        // After a trailing comma the loop runs once more on an empty text, which Number refuses.
        if (comma == std::string_view::npos) return numbers;
        text.remove_prefix(comma + 1);
    }
}

}  // namespace

std::optional<Placement> PlacementOfLink(std::string_view value)
{
    if (value == kPlacedKey) return DefaultPlacement();
    if (!value.starts_with(kPlacedKey) || value.size() == kPlacedKey.size() || value[kPlacedKey.size()] != ':')
        return std::nullopt;
    value.remove_prefix(kPlacedKey.size() + 1);
    // Without a colon this is npos, and the substr below takes the whole rest as starts.
    const std::size_t colon = value.find(':');
    const std::optional<std::vector<double>> starts = Numbers(value.substr(0, colon), 0.0, 1.0);
    if (!starts || starts->size() < kFewestStretches || starts->size() > kMostStretches) return std::nullopt;
    std::vector<double> lengths{DefaultPlacement().stretches.front().length};
    if (colon != std::string_view::npos) {
        // A second colon stays in this text and makes Number fail.
        const std::optional<std::vector<double>> given = Numbers(value.substr(colon + 1), kShortestStretch, kLongestStretch);
        if (!given || (given->size() != 1 && given->size() != starts->size())) return std::nullopt;
        lengths = *given;
    }
    Placement placement;
    // With at least two starts, a single length can only be a common one: "0.95,0.45:0.1" gives
    // both stretches 0.1, while "0.95,0.45:0.1,0.2" pairs them by index.
    placement.sameTime = lengths.size() == 1;
    for (std::size_t i = 0; i < starts->size(); ++i)
        placement.stretches.push_back({(*starts)[i], lengths[placement.sameTime ? 0 : i]});
    return ValidPlacement(placement);
}
