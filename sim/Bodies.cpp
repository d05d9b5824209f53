// Looking bodies up by their keys.
#include "sim/Bodies.h"

// Turns a key into a kBodies index, and an index into a real body's row.
std::optional<int> FindBody(std::string_view key)
{
    for (std::size_t i = 0; i < kBodies.size(); ++i)
        if (kBodies[i].key == key) return static_cast<int>(i);
    return std::nullopt;
}

const Body* RealBody(int index)
{
    if (index < 0) return nullptr;
    // An index past the table's end throws std::out_of_range here.
    const Body& body = kBodies.at(static_cast<std::size_t>(index));
    return body.Real() ? &body : nullptr;
}
