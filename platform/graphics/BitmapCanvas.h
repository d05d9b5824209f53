// The drawing surface over a bitmap: every primitive becomes spans, then the pen mode is
// applied once per pixel, so an exclusive-or primitive drawn twice restores the bitmap.
#pragma once

#include <optional>
#include <vector>

#include "platform/graphics/Canvas.h"
#include "platform/graphics/Raster.h"
#include "platform/graphics/RowDamage.h"

class TBitmapCanvas final : public TCanvas {
public:
    explicit TBitmapCanvas(TBitmap& target) : target_(target) {}

    void FillRect(const TRect& rect) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Polygon(std::span<const TPoint> points) override;
    void Draw(int x, int y, const TBitmap& picture) override;

    // The area changed since the last call, so that only it is composed again: the pixels
    // drawn on, row by row (RowDamage.h), so a long slanted line costs a staircase of thin
    // rectangles, not its whole bounding box.
    std::vector<TRect> TakeDamage() { return damage_.Take(); }

    // The rectangle outside which every pixel still has the colour the whole bitmap was last
    // filled with; the whole bitmap when that is not known.
    TRect DrawnRect() const { return blank_ ? drawn_ : target_.BoundsRect(); }
    // Row y's part of DrawnRect(): from X0 to X1, none when they are equal.
    TSpan DrawnSpan(int y) const;
    // Whoever changes the bitmap other than through the canvas (a new picture, a fresh surface)
    // says so here: nothing is known of it any more.
    void Forget() { blank_.reset(); }

private:
    // Applies the spans to the target with the colour and mode, once per pixel.
    void Paint(const TSpanList& spans, TColor color, TPenMode mode);
    void AddDamage(const TRect& area);

    TBitmap& target_;
    TPoint penPos_;
    RowDamage damage_;
    std::optional<TColor> blank_;   // the colour of the last fill of the whole bitmap
    TRect drawn_;                   // what changed since that fill
    std::vector<TSpan> drawnRows_;  // and in each row, while blank_ is known; a row a bitmap row
    TSpanList spans_;   // kept between calls so that drawing does not allocate
    // The last exclusive-or line and its spans.
    struct XorLine {
        TPoint from, to;
        int width = 0;
        TRect clip;
        friend bool operator==(const XorLine&, const XorLine&) = default;
    };
    XorLine xorLine_;
    TSpanList xorSpans_;
};
