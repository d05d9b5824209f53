// The areas' units and their spread.
#include "sim/Areas.h"

#include <algorithm>

#include "sim/Bodies.h"

// Chooses unit keys by whether the body is real, and measures the spread of the complete areas.
OrbitUnits UnitsOf(const OrbitChoice& choice)
{
    if (RealBody(choice.body))
        return {"unit.au", "unit.au2", "unit.kms", "unit.au2.per.year"};
    return {"unit.a", "unit.a2", "unit.a.per.t", "unit.a2.per.t"};
}

std::optional<double> LargestDifferencePercent(std::span<const AreaRow> rows)
{
    int complete = 0;
    double least = 0.0, most = 0.0, sum = 0.0;
    for (const AreaRow& row : rows) {
        if (!row.complete) continue;
        // The first complete row seeds both extremes; a least starting at 0 would stay there.
        least = complete == 0 ? row.size : std::min(least, row.size);
        most = complete == 0 ? row.size : std::max(most, row.size);
        sum += row.size;
        ++complete;
    }
    if (complete < 2 || sum <= 0.0) return std::nullopt;
    // Sizes 9 and 11 differ by 2 around a mean of 10, giving 20.
    return (most - least) / (sum / complete) * 100.0;
}
