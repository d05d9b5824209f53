// Resizing a picture by area averaging: each destination pixel is the mean of the source pixels
// it covers, each weighted by how much of it is covered. Shrunk, thin lines and text fade a
// little instead of vanishing or breaking up, as they would if pixels were merely skipped;
// enlarged, each source pixel becomes a sharp block, blended only where a block edge falls
// inside a destination pixel.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/graphics/Bitmap.h"

class TAreaAverager {
public:
    // For a source of sourceWidth × sourceHeight pixels shown as width × height, all at least 1.
    TAreaAverager(int sourceWidth, int sourceHeight, int width, int height);

    // Writes destination pixels left to right - 1 of destination row y into out, from a source
    // of the size given. Each pixel depends only on its own place, so redoing a part gives the
    // same pixels as resizing the whole picture.
    void Row(const TBitmap& source, int y, int left, int right, TColor* out) const;

private:
    // Along one axis: for each destination pixel the first source pixel it covers and `span`
    // weights, in steps of 1/(destination pixels per source pixel), for that pixel and those
    // after it.
    struct Axis {
        Axis(int sourceLength, int shownLength);
        int source = 0;
        int shown = 0;
        int span = 0;
        std::uint32_t total = 0;  // the weights of one destination pixel together
        std::vector<int> first;
        std::vector<std::uint32_t> weights;  // span per destination pixel
    };

    Axis columns_;
    Axis rows_;
};

// The whole source resized to width × height by area averaging.
TBitmap ResizeByAreaAverage(const TBitmap& source, int width, int height);
