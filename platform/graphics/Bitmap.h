// A 32-bit bitmap of TColor pixels, row by row from the top.
#pragma once

#include <cassert>
#include <vector>

#include "platform/graphics/Color.h"
#include "platform/graphics/Geometry.h"

// Keeps the pixels in one vector without gaps between rows. Pixel() and Row() both find their
// place through Index(), which asserts that it lies inside.
class TBitmap {
public:
    TBitmap() = default;
    TBitmap(int width, int height, TColor fill = clWhite)
        : width_(width), height_(height), pixels_(std::size_t(width) * height, fill)
    {
        assert(width >= 0 && height >= 0 && "bitmap size must not be negative");
    }

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return pixels_.empty(); }
    TRect BoundsRect() const { return {0, 0, width_, height_}; }

    TColor Pixel(int x, int y) const { return pixels_[Index(x, y)]; }
    TColor& Pixel(int x, int y) { return pixels_[Index(x, y)]; }
    const TColor* Row(int y) const { return &pixels_[Index(0, y)]; }
    // The pointer covers Width() pixels and holds until the bitmap is assigned to or destroyed.
    TColor* Row(int y) { return &pixels_[Index(0, y)]; }

    friend bool operator==(const TBitmap&, const TBitmap&) = default;

private:
    std::size_t Index(int x, int y) const
    {
        assert(x >= 0 && x < width_ && y >= 0 && y < height_ && "pixel outside the bitmap");
        // Widened before multiplying, so a large bitmap does not overflow int. At width 10, pixel
        // (3, 2) is entry 23.
        return std::size_t(y) * width_ + x;
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<TColor> pixels_;
};
