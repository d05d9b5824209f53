// Merging the damaged rectangles of a frame.
#include "platform/graphics/Damage.h"

namespace {

std::int64_t Area(const TRect& r) { return r.IsEmpty() ? 0 : std::int64_t(r.Width()) * r.Height(); }

// The pixels that the union of a and b holds and neither of them does.
std::int64_t Waste(const TRect& a, const TRect& b)
{
    return Area(Union(a, b)) - Area(a) - Area(b) + Area(Intersect(a, b));
}

// Whether a and b are composed as one: where they overlap and their union holds no more pixels
// than the two do; once there are too many, wherever it holds at most `allowed` pixels that
// neither does.
using MergeRule = bool (*)(const TRect& a, const TRect& b, std::int64_t allowed);

bool Overlapping(const TRect& a, const TRect& b, std::int64_t)
{
    return !Intersect(a, b).IsEmpty() && Area(Union(a, b)) <= Area(a) + Area(b);
}

bool Near(const TRect& a, const TRect& b, std::int64_t allowed) { return Waste(a, b) <= allowed; }

// Each rectangle in turn joins every one already kept that the rule merges it with, until none.
std::vector<TRect> Merged(const std::vector<TRect>& added, MergeRule rule, std::int64_t allowed)
{
    std::vector<TRect> rects;
    for (TRect merged : added) {
        for (bool again = true; again;) {
            again = false;
            for (auto it = rects.begin(); it != rects.end(); ++it)
                if (rule(*it, merged, allowed)) {
                    merged = Union(merged, *it);
                    rects.erase(it);
                    again = true;
                    break;
                }
        }
        rects.push_back(merged);
    }
    return rects;
}

}  // namespace

std::vector<TRect> Damage::Take(const TRect& bounds)
{
    std::vector<TRect> clipped;
    for (const TRect& r : rects_) {
        const TRect inside = Intersect(r, bounds);
        if (!inside.IsEmpty()) clipped.push_back(inside);
    }
    rects_.clear();
    std::vector<TRect> rects = Merged(clipped, Overlapping, 0);
    for (std::int64_t allowed = kRectCost; rects.size() > kMostRects; allowed *= 4) rects = Merged(rects, Near, allowed);
    return rects;
}
