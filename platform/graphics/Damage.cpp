// Merging the damaged rectangles of a frame.
#include "platform/graphics/Damage.h"

#include <cstdint>

// Clips each gathered rectangle to the bounds, folds it into those already accepted, and empties
// the store for the next frame.
std::vector<TRect> Damage::Take(const TRect& bounds)
{
    auto area = [](const TRect& r) { return std::int64_t(r.Width()) * r.Height(); };
    std::vector<TRect> rects;
    for (const TRect& r : rects_) {
        TRect merged = Intersect(r, bounds);
        if (merged.IsEmpty()) continue;
        // A grown rectangle may now qualify with one passed over earlier, so the scan restarts.
        // Two 10 × 10 squares offset by (5, 0) merge (150 ≤ 200); offset by (5, 5) they stay apart
        // (225 > 200).
        for (bool again = true; again;) {
            again = false;
            for (auto it = rects.begin(); it != rects.end(); ++it)
                if (!Intersect(*it, merged).IsEmpty() && area(Union(*it, merged)) <= area(*it) + area(merged)) {
                    merged = Union(merged, *it);
                    rects.erase(it);
                    again = true;
                    break;
                }
        }
        rects.push_back(merged);
    }
    if (rects.size() > kMostRects) {
        TRect all;
        for (const TRect& r : rects) all = Union(all, r);
        rects.assign(1, all);
    }
    rects_.clear();
    return rects;
}
