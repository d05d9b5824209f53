// The journal of a canvas: each primitive's covered pixels kept before it draws.
#include "render/CanvasJournal.h"

#include <algorithm>

CanvasJournal::CanvasJournal(TCanvas& target, const TBitmap& pixels) : target_(target), pixels_(pixels)
{
    Pen = target.Pen;
    Brush = target.Brush;
}

TCanvas& CanvasJournal::Sync()
{
    target_.Pen = Pen;
    target_.Brush = Brush;
    return target_;
}

// The spans' pixels as they are now, as runs of one colour.
void CanvasJournal::Keep(const TSpanList& spans)
{
    for (const TSpan& span : spans) {
        const TColor* row = pixels_.Row(span.Y);
        int start = span.X0;
        for (int x = span.X0 + 1; x <= span.X1; ++x) {
            if (x < span.X1 && row[x] == row[start]) continue;
            runs_.push_back({span.Y, start, x, row[start]});
            start = x;
        }
    }
    steps_.push_back({false, {}, {}, {}, runs_.size()});
}

void CanvasJournal::KeepRect(const TRect& rect)
{
    const TRect area = Intersect(rect, pixels_.BoundsRect());
    spans_.clear();
    for (int y = area.Top; y < area.Bottom; ++y) spans_.push_back({y, area.Left, area.Right});
    Keep(spans_);
}

void CanvasJournal::FillRect(const TRect& rect)
{
    KeepRect(rect);
    Sync().FillRect(rect);
}

void CanvasJournal::MoveTo(int x, int y)
{
    penPos_ = {x, y};
    Sync().MoveTo(x, y);
}

void CanvasJournal::LineTo(int x, int y)
{
    const TPoint from = penPos_;
    penPos_ = {x, y};
    if (Pen.Style != TPenStyle::Clear) {
        if (Pen.Mode == TPenMode::Xor) {
            steps_.push_back({true, from, penPos_, Pen, runs_.size()});
        } else {
            spans_.clear();
            PenLineSpans(from, penPos_, Pen.Width, pixels_.BoundsRect(), spans_);
            Keep(spans_);
        }
    }
    Sync().LineTo(x, y);
}

void CanvasJournal::Polygon(std::span<const TPoint> points)
{
    spans_.clear();
    PolygonSpans(points, pixels_.BoundsRect(), spans_);
    if (Pen.Style != TPenStyle::Clear) OutlineSpans(points, Pen.Width, pixels_.BoundsRect(), spans_);
    // The outline's pixels kept as they were before the fill too: restored in any order, the
    // runs give back the same colours.
    Keep(spans_);
    Sync().Polygon(points);
}

void CanvasJournal::Draw(int x, int y, const TBitmap& picture)
{
    KeepRect({x, y, x + picture.Width(), y + picture.Height()});
    Sync().Draw(x, y, picture);
}

void CanvasJournal::Mark()
{
    marks_.push_back(steps_.size());
}

void CanvasJournal::RewindTo(int mark)
{
    const std::size_t keep = marks_.at(static_cast<std::size_t>(mark));
    const TPen pen = target_.Pen;
    const TBrush brush = target_.Brush;
    while (steps_.size() > keep) {
        const Step step = steps_.back();
        steps_.pop_back();
        if (step.xorLine) {
            target_.Pen = step.pen;
            target_.MoveTo(step.from.X, step.from.Y);
            target_.LineTo(step.to.X, step.to.Y);
            continue;
        }
        const std::size_t begin = steps_.empty() ? 0 : steps_.back().runsEnd;
        for (std::size_t i = step.runsEnd; i-- > begin;) {
            target_.Brush.Color = runs_[i].color;
            target_.FillRect({runs_[i].x0, runs_[i].y, runs_[i].x1, runs_[i].y + 1});
        }
        runs_.resize(begin);
    }
    marks_.resize(static_cast<std::size_t>(mark) + 1);
    target_.Pen = pen;
    target_.Brush = brush;
    target_.MoveTo(penPos_.X, penPos_.Y);
}
