// The drawing surface over a bitmap: primitives become spans (Raster.h), then the pen mode is
// applied once per pixel, so an exclusive-or primitive drawn twice restores the bitmap.
#include "platform/graphics/BitmapCanvas.h"

#include <algorithm>
#include <climits>
#include <cstdint>

void TBitmapCanvas::FillRect(const TRect& rect)
{
    // Always copies: the pen mode is for lines and outlines only.
    const TRect area = Intersect(rect, target_.BoundsRect());
    if (area.IsEmpty()) return;
    const bool whole = area == target_.BoundsRect();
    if (whole && blank_ == Brush.Color) {
        // Clearing a bitmap to the colour it had before it was drawn on changes only what was
        // drawn, row by row: a slanted arrow's rows, not its whole box.
        for (int y = drawn_.Top; y < drawn_.Bottom; ++y) {
            TSpan& span = drawnRows_[y];
            if (span.X0 == span.X1) continue;
            TColor* row = target_.Row(y);
            std::fill(row + span.X0, row + span.X1, Brush.Color);
            damage_.Add({span.X0, y, span.X1, y + 1});
            span = {};
        }
        drawn_ = {};
        return;
    }
    for (int y = area.Top; y < area.Bottom; ++y) {
        TColor* row = target_.Row(y);
        std::fill(row + area.Left, row + area.Right, Brush.Color);
    }
    AddDamage(area);
    if (whole) {
        blank_ = Brush.Color;
        drawn_ = {};
        drawnRows_.assign(std::size_t(target_.Height()), {});
    }
}

TSpan TBitmapCanvas::DrawnSpan(int y) const
{
    if (!blank_) return {y, 0, target_.Width()};
    if (y < drawn_.Top || y >= drawn_.Bottom) return {y, 0, 0};
    return drawnRows_[y];
}

void TBitmapCanvas::MoveTo(int x, int y) { penPos_ = {x, y}; }

void TBitmapCanvas::LineTo(int x, int y)
{
    const TPoint from = penPos_;
    penPos_ = {x, y};
    if (Pen.Style == TPenStyle::Clear) return;
    if (Pen.Mode == TPenMode::Xor) {
        // An exclusive-or line is mostly drawn again to be erased: its spans are kept till then.
        const XorLine line{from, penPos_, Pen.Width, target_.BoundsRect()};
        if (line != xorLine_) {
            xorSpans_.clear();
            PenLineSpans(from, penPos_, Pen.Width, line.clip, xorSpans_);
            xorLine_ = line;
        }
        Paint(xorSpans_, Pen.Color, Pen.Mode);
        return;
    }
    spans_.clear();
    PenLineSpans(from, penPos_, Pen.Width, target_.BoundsRect(), spans_);
    Paint(spans_, Pen.Color, Pen.Mode);
}

void TBitmapCanvas::Polygon(std::span<const TPoint> points)
{
    spans_.clear();
    PolygonSpans(points, target_.BoundsRect(), spans_);
    Paint(spans_, Brush.Color, TPenMode::Copy);
    if (Pen.Style == TPenStyle::Clear) return;
    spans_.clear();
    OutlineSpans(points, Pen.Width, target_.BoundsRect(), spans_);
    Paint(spans_, Pen.Color, Pen.Mode);
}

void TBitmapCanvas::Draw(int x, int y, const TBitmap& picture)
{
    // Far edges in 64 bits: a picture placed near the end of the int range would overflow.
    auto farEdge = [](int near, int size) {
        return int(std::min<std::int64_t>(std::int64_t(near) + size, INT_MAX));
    };
    const TRect area = Intersect({x, y, farEdge(x, picture.Width()), farEdge(y, picture.Height())},
                                 target_.BoundsRect());
    if (area.IsEmpty()) return;
    for (int row = area.Top; row < area.Bottom; ++row) {
        const TColor* source = picture.Row(row - y) + (area.Left - x);
        std::copy(source, source + area.Width(), target_.Row(row) + area.Left);
    }
    AddDamage(area);
}

void TBitmapCanvas::AddDamage(const TRect& area)
{
    if (area.IsEmpty()) return;
    drawn_ = Union(drawn_, area);
    damage_.Add(area);
    if (drawnRows_.size() != std::size_t(target_.Height())) drawnRows_.assign(std::size_t(target_.Height()), {});
    for (int y = area.Top; y < area.Bottom; ++y) {
        TSpan& span = drawnRows_[y];
        if (span.X0 == span.X1) span = {y, area.Left, area.Right};
        else span = {y, std::min(span.X0, area.Left), std::max(span.X1, area.Right)};
    }
}

void TBitmapCanvas::Paint(const TSpanList& spans, TColor color, TPenMode mode)
{
    TRect box;
    for (const TSpan& span : spans) {
        if (span.X0 >= span.X1) continue;
        TColor* row = target_.Row(span.Y);
        if (mode == TPenMode::Xor)
            for (int x = span.X0; x < span.X1; ++x) row[x] ^= color;
        else
            std::fill(row + span.X0, row + span.X1, color);
        box = Union(box, {span.X0, span.Y, span.X1, span.Y + 1});
    }
    if (box.IsEmpty()) return;
    // The damage once for all the spans, not a rectangle a row.
    drawn_ = Union(drawn_, box);
    damage_.Add(spans);
    if (drawnRows_.size() != std::size_t(target_.Height())) drawnRows_.assign(std::size_t(target_.Height()), {});
    for (const TSpan& span : spans) {
        if (span.X0 >= span.X1) continue;
        TSpan& drawn = drawnRows_[span.Y];
        if (drawn.X0 == drawn.X1) drawn = span;
        else drawn = {span.Y, std::min(drawn.X0, span.X0), std::max(drawn.X1, span.X1)};
    }
}
