// Shrinking a picture by area averaging: each screen pixel is the mean of the client pixels it
// covers, each weighted by how much of it is covered. Thin lines and text fade a little instead
// of vanishing or breaking up, as they would if pixels were merely skipped.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Scale.h"

class TAreaAverager {
public:
    // For a client area shown no larger than it is, each way.
    explicit TAreaAverager(const TScaling& scaling);

    // Writes screen pixels left to right - 1 of screen row y into out, from a frame of the client
    // area's size. Each pixel depends only on its own place, so repainting a damaged part gives
    // the same pixels as shrinking the whole frame.
    void Row(const TBitmap& frame, int y, int left, int right, TColor* out) const;

private:
    // Along one axis: for each screen pixel the first client pixel it covers and `span` weights,
    // in steps of 1/(client pixels per screen pixel), for that pixel and those after it.
    struct Axis {
        Axis(int client, int shown);
        int span = 0;
        std::uint32_t total = 0;  // the weights of one screen pixel together
        std::vector<int> first;
        std::vector<std::uint32_t> weights;  // span per screen pixel
    };

    TScaling scaling_;
    Axis columns_;
    Axis rows_;
};
