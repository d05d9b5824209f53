// A view of 32-bit pixels kept elsewhere (a window's surface, a bitmap), row by row from the
// top, `stride` pixels from one row's start to the next, in the byte order their owner keeps.
// The compose paints a window's damaged parts straight into its surface through one.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>

#include "platform/graphics/Bitmap.h"

enum class TPixelOrder {
    Color,   // as TColor, 0x00BBGGRR: red, green, blue and a zero in memory (a TBitmap)
    Rgba,    // 0xFFBBGGRR: red, green, blue and an opaque alpha in memory (a canvas's image data)
    Argb,    // 0xFFRRGGBB: blue, green, red and an opaque alpha in memory (an XRGB8888 surface)
};

class TPixels {
public:
    TPixels() = default;
    TPixels(std::uint32_t* base, int width, int height, std::ptrdiff_t stride, TPixelOrder order)
        : base_(base), width_(width), height_(height), stride_(stride), order_(order)
    {
        assert(width >= 0 && height >= 0 && stride >= width && "a view within its rows");
    }
    // All of a bitmap, in its own order: drawing on a bitmap is drawing on a view of it.
    TPixels(TBitmap& bitmap)
        : TPixels(bitmap.Empty() ? nullptr : bitmap.Row(0), bitmap.Width(), bitmap.Height(), bitmap.Width(),
                  TPixelOrder::Color)
    {
    }

    int Width() const { return width_; }
    int Height() const { return height_; }
    TRect BoundsRect() const { return {0, 0, width_, height_}; }
    TPixelOrder Order() const { return order_; }

    std::uint32_t* Row(int y) const
    {
        assert(y >= 0 && y < height_ && "row outside the view");
        return base_ + std::ptrdiff_t(y) * stride_;
    }
    // The part within `r` (inside the view), its top-left corner becoming (0, 0).
    TPixels Part(const TRect& r) const
    {
        assert(Intersect(r, BoundsRect()) == r && "a part within the view");
        return {base_ + std::ptrdiff_t(r.Top) * stride_ + r.Left, r.Width(), r.Height(), stride_, order_};
    }

    // A colour as a pixel of this view, and back.
    std::uint32_t Native(TColor c) const
    {
        switch (order_) {
        case TPixelOrder::Color: return c;
        case TPixelOrder::Rgba: return c | 0xFF000000;
        case TPixelOrder::Argb: break;
        }
        return 0xFF000000 | (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF);
    }
    TColor ColorOf(std::uint32_t p) const
    {
        switch (order_) {
        case TPixelOrder::Color: return p;
        case TPixelOrder::Rgba: return p & 0xFFFFFF;
        case TPixelOrder::Argb: break;
        }
        return (p & 0xFF) << 16 | (p & 0xFF00) | (p >> 16 & 0xFF);
    }

private:
    std::uint32_t* base_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    std::ptrdiff_t stride_ = 0;
    TPixelOrder order_ = TPixelOrder::Color;
};

// Copies `count` pixels of a picture (TColor) into a row of `to`'s order; with `transparent`,
// those of that colour are left out. Plain loops, one for each order, that the compiler
// vectorizes: the bulk of every frame passes through them.
inline void CopyPixels(const TColor* from, std::uint32_t* to, int count, const TPixels& order,
                       const TColor* transparent = nullptr)
{
    const auto argb = [](TColor c) { return 0xFF000000 | (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF); };
    if (transparent) {
        const TColor key = *transparent;
        switch (order.Order()) {
        case TPixelOrder::Color:
            for (int i = 0; i < count; ++i) to[i] = from[i] != key ? from[i] : to[i];
            return;
        case TPixelOrder::Rgba:
            for (int i = 0; i < count; ++i) to[i] = from[i] != key ? from[i] | 0xFF000000 : to[i];
            return;
        case TPixelOrder::Argb:
            for (int i = 0; i < count; ++i) to[i] = from[i] != key ? argb(from[i]) : to[i];
            return;
        }
    }
    switch (order.Order()) {
    case TPixelOrder::Color:
        for (int i = 0; i < count; ++i) to[i] = from[i];
        return;
    case TPixelOrder::Rgba:
        for (int i = 0; i < count; ++i) to[i] = from[i] | 0xFF000000;
        return;
    case TPixelOrder::Argb:
        for (int i = 0; i < count; ++i) to[i] = argb(from[i]);
        return;
    }
}
