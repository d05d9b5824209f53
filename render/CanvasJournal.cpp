// The journal of a canvas: each primitive's covered pixels kept before it draws.
#include "render/CanvasJournal.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <tuple>

// Draws through to a canvas while recording enough to take the drawing back. A primitive first
// stores the pixels it is about to cover as a step, read live from the bitmap, and only then
// draws, so that bitmap must be the one the canvas paints on. Mark closes an entry by noting how
// many steps exist; GoTo moves the picture between marks by undoing steps, having entries drawn
// again, or putting back a stored whole picture. While replaying, steps already held are not
// stored twice. The canvas and bitmap are held by reference and must outlive the journal.
CanvasJournal::CanvasJournal(TCanvas& target, const TBitmap& pixels) : target_(target), pixels_(pixels)
{
    Pen = target.Pen;
    Brush = target.Brush;
}

// Callers set Pen and Brush on the journal, and they reach the canvas only here, so each primitive
// draws through the returned canvas.
TCanvas& CanvasJournal::Sync()
{
    target_.Pen = Pen;
    target_.Brush = Brush;
    return target_;
}

void CanvasJournal::Drawn()
{
    drawnSinceMark_ = true;
}

// The spans' pixels as they are now, as runs of one colour.
void CanvasJournal::Keep(const TSpanList& spans)
{
    for (const TSpan& span : spans) {
        const TColor* row = pixels_.Row(span.Y);
        // Spans are half-open, and the pass at x == X1 closes the last run without reading that
        // pixel. Colours A A B over 3..6 give runs 3..5 of A and 5..6 of B; an empty span gives
        // none.
        int start = span.X0;
        for (int x = span.X0 + 1; x <= span.X1; ++x) {
            if (x < span.X1 && row[x] == row[start]) continue;
            runs_.push_back({span.Y, start, x, row[start]});
            start = x;
        }
    }
    // The step records only where its runs end; they begin where the step before it ended. Even a
    // step that covered nothing is pushed, with an empty range.
    steps_.push_back({false, {}, {}, {}, runs_.size()});
}

void CanvasJournal::KeepRect(const TRect& rect)
{
    // Clipped to the bitmap, since Keep reads the rows without checking bounds.
    const TRect area = Intersect(rect, pixels_.BoundsRect());
    spans_.clear();
    for (int y = area.Top; y < area.Bottom; ++y) spans_.push_back({y, area.Left, area.Right});
    Keep(spans_);
}

// An entry drawn again over the picture it was first drawn on is kept already.
void CanvasJournal::FillRect(const TRect& rect)
{
    Drawn();
    if (!Replaying()) KeepRect(rect);
    Sync().FillRect(rect);
}

void CanvasJournal::MoveTo(int x, int y)
{
    // The journal tracks the pen position itself because LineTo needs the start point, and Undo
    // must put the canvas's position back after moving it.
    penPos_ = {x, y};
    Sync().MoveTo(x, y);
}

void CanvasJournal::LineTo(int x, int y)
{
    const TPoint from = penPos_;
    penPos_ = {x, y};
    // A clear pen changes no pixels, so the line only moves the position and leaves no step.
    if (Pen.Style != TPenStyle::Clear) {
        Drawn();
        if (Replaying()) {
            // Kept already.
        } else if (Pen.Mode == TPenMode::Xor) {
            // Drawing an exclusive-or line a second time restores what was under it, so its ends
            // and pen are enough. No runs are added, which leaves this step's range of runs empty.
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
    Drawn();
    if (!Replaying()) {
        spans_.clear();
        PolygonSpans(points, pixels_.BoundsRect(), spans_);
        if (Pen.Style != TPenStyle::Clear) OutlineSpans(points, Pen.Width, pixels_.BoundsRect(), spans_);
        // The outline's pixels kept as they were before the fill too: restored in any order, the
        // runs give back the same colours.
        Keep(spans_);
    }
    Sync().Polygon(points);
}

void CanvasJournal::Draw(int x, int y, const TBitmap& picture)
{
    Drawn();
    if (!Replaying()) KeepRect({x, y, x + picture.Width(), y + picture.Height()});
    Sync().Draw(x, y, picture);
}

void CanvasJournal::Mark()
{
    // Entry n owns the steps from marks_[n - 1] up to marks_[n]. A replayed entry has its mark
    // already, so only at_ advances.
    if (!Replaying()) marks_.push_back(steps_.size());
    ++at_;
    drawnSinceMark_ = false;
}

// Takes back the steps from first up to, not including, end. They go newest first because a later
// step's stored pixels include what earlier ones drew. It works on the canvas directly, as the
// primitives would record the restoring as new drawing.
void CanvasJournal::Undo(std::size_t first, std::size_t end)
{
    const TPen pen = target_.Pen;
    const TBrush brush = target_.Brush;
    for (std::size_t s = end; s-- > first;) {
        const Step& step = steps_[s];
        if (step.xorLine) {
            target_.Pen = step.pen;
            target_.MoveTo(step.from.X, step.from.Y);
            target_.LineTo(step.to.X, step.to.Y);
            continue;
        }
        const std::size_t begin = s == 0 ? 0 : steps_[s - 1].runsEnd;
        for (std::size_t i = step.runsEnd; i-- > begin;) {
            target_.Brush.Color = runs_[i].color;
            target_.FillRect({runs_[i].x0, runs_[i].y, runs_[i].x1, runs_[i].y + 1});
        }
    }
    target_.Pen = pen;
    target_.Brush = brush;
    // Redrawn lines moved the canvas's position; the next LineTo must start from where the journal
    // believes it is.
    target_.MoveTo(penPos_.X, penPos_.Y);
}

void CanvasJournal::RewindTo(int mark)
{
    const std::size_t keep = marks_.at(static_cast<std::size_t>(mark));
    // While replaying, the steps past at_ are not on the picture, so undoing starts at at_'s mark.
    // Otherwise it starts from the last step, which also removes drawing not yet marked.
    Undo(keep, Replaying() ? marks_[static_cast<std::size_t>(at_)] : steps_.size());
    steps_.resize(keep);
    runs_.resize(steps_.empty() ? 0 : steps_.back().runsEnd);
    marks_.resize(static_cast<std::size_t>(mark) + 1);
    at_ = mark;
    drawnSinceMark_ = false;
    pictures_.erase(pictures_.upper_bound(mark), pictures_.end());
    // The stretches of marks the forgotten entries were in are folded anew when asked for.
    const int block = mark / kExtentsEvery;
    // Extents only ever grow, so a stretch that loses entries can't be trimmed and is dropped
    // whole. With stretches of 10 marks, going back to mark 25 keeps stretches 0 and 1 and folds
    // again from 20.
    if (static_cast<int>(extents_.size()) > block) extents_.resize(static_cast<std::size_t>(block));
    folded_ = std::min(folded_, block * kExtentsEvery);
}

// Brings the picture to the given mark, and returns true only if the last move was drawing an
// entry instead of undoing one or putting a picture back. drawNext must end in a call to Mark,
// since that is what advances at_ and lets the loop finish.
bool CanvasJournal::GoTo(int mark, const std::function<void(int)>& drawNext)
{
    // Drawing after the newest mark belongs to no entry, so it is removed before moving.
    if (drawnSinceMark_ && !Replaying()) RewindTo(at_);
    const int last = static_cast<int>(marks_.size()) - 1;
    // Entries to take back or draw: from where the picture stands, or from a picture kept (a
    // picture put back costs about as much as a couple of entries).
    constexpr int kPutBackCost = 2;
    // Going from 100 to 40 with pictures at 30 and 50: walking costs 60, the picture at 30 costs 2
    // + 10 = 12, and the one at 50 also 12, which is not less, so 30 is chosen.
    int from = at_, cost = std::abs(mark - at_);
    const auto below = pictures_.upper_bound(mark);
    if (below != pictures_.begin() && kPutBackCost + mark - std::prev(below)->first < cost)
        from = std::prev(below)->first, cost = kPutBackCost + mark - from;
    if (below != pictures_.end() && below->first <= last && kPutBackCost + below->first - mark < cost)
        from = below->first;
    if (from != at_) PutBack(from);
    bool drew = false;
    while (true) {
        // Those near where it goes first: a long first pass takes a few, the passes after it more.
        constexpr int kNear = 16;
        if (at_ % kPicturesEvery == 0 && std::abs(mark - at_) < kNear && !pictures_.contains(at_)) TakePicture();
        if (at_ == mark) break;
        if (at_ > mark) {
            Undo(marks_[static_cast<std::size_t>(at_ - 1)], marks_[static_cast<std::size_t>(at_)]);
            --at_;
            drew = false;
        } else {
            drawNext(at_ + 1);
            drew = true;
        }
    }
    return drew;
}

// Stores the whole bitmap as runs of (end column, colour), a row A A B becoming (2, A), (3, B).
// The extra last rowStart lets row y's runs be found between rowStart[y] and rowStart[y + 1].
void CanvasJournal::TakePicture()
{
    Picture& picture = pictures_[at_];
    picture.rowStart.reserve(static_cast<std::size_t>(pixels_.Height()) + 1);
    for (int y = 0; y < pixels_.Height(); ++y) {
        picture.rowStart.push_back(picture.runs.size());
        const TColor* row = pixels_.Row(y);
        for (int x = 1; x <= pixels_.Width(); ++x)
            if (x == pixels_.Width() || row[x] != row[x - 1]) picture.runs.emplace_back(x, row[x - 1]);
    }
    picture.rowStart.push_back(picture.runs.size());
    picture.runs.shrink_to_fit();
}

namespace {



}  // namespace

namespace {

// The columns a line of the pen's width may reach on each row, a pixel to spare.
void AddLine(TPoint a, TPoint b, int width, std::vector<std::pair<int, int>>& extents)
{
    const int reach = width / 2 + 2;
    const int height = static_cast<int>(extents.size());
    const int top = std::max(0, std::min(a.Y, b.Y) - reach), bottom = std::min(height, std::max(a.Y, b.Y) + reach + 1);
    for (int y = top; y < bottom; ++y) {
        int x0 = std::min(a.X, b.X), x1 = std::max(a.X, b.X);
        if (a.Y != b.Y) {
            // The segment's columns between the rows y ± reach.
            const double t0 = std::clamp(double(y - reach - a.Y) / (b.Y - a.Y), 0.0, 1.0);
            const double t1 = std::clamp(double(y + reach - a.Y) / (b.Y - a.Y), 0.0, 1.0);
            const double u0 = a.X + t0 * (b.X - a.X), u1 = a.X + t1 * (b.X - a.X);
            x0 = static_cast<int>(std::floor(std::min(u0, u1)));
            x1 = static_cast<int>(std::ceil(std::max(u0, u1)));
        }
        auto& e = extents[static_cast<std::size_t>(y)];
        e = {std::min(e.first, x0 - reach), std::max(e.second, x1 + reach + 1)};
    }
}

}  // namespace

// Jumps to a stored picture by repainting only the columns that steps between the two marks may
// have changed. Extents that are too wide cost time but do no harm, as the picture holds the right
// colour for every pixel.
void CanvasJournal::PutBack(int mark)
{
    const Picture& picture = pictures_.at(mark);
    const int lo = std::min(mark, at_), hi = std::max(mark, at_);
    const std::size_t rows = static_cast<std::size_t>(pixels_.Height());
    // An exclusive-or line drawn twice between the marks leaves no trace: the radius line each
    // tick takes back and draws anew. The others, and the copies, may have changed pixels.
    std::vector<const Step*> lines;
    for (std::size_t s = marks_[std::size_t(lo)]; s < marks_[std::size_t(hi)]; ++s)
        if (steps_[s].xorLine) lines.push_back(&steps_[s]);
    const auto key = [](const Step* s) {
        return std::tuple(s->from.X, s->from.Y, s->to.X, s->to.Y, s->pen.Width, s->pen.Color);
    };
    std::sort(lines.begin(), lines.end(), [&](const Step* a, const Step* b) { return key(a) < key(b); });
    RowExtents left(rows, {INT_MAX, INT_MIN});
    for (std::size_t k = 0; k < lines.size();) {
        std::size_t same = k;
        while (same < lines.size() && key(lines[same]) == key(lines[k])) ++same;
        // Pairs cancel, so only a line drawn an odd number of times can leave a difference.
        if ((same - k) % 2 == 1) AddLine(lines[k]->from, lines[k]->to, lines[k]->pen.Width, left);
        k = same;
    }
    std::vector<const RowExtents*> blocks;
    // The first ExtentsOf call folds up to the last mark, so later calls here don't resize
    // extents_ and the pointers stay valid.
    for (int block = lo / kExtentsEvery; block * kExtentsEvery < hi; ++block) blocks.push_back(&ExtentsOf(block));
    blocks.push_back(&left);

    const TPen pen = target_.Pen;
    const TBrush brush = target_.Brush;
    std::vector<std::pair<int, int>> row;
    for (std::size_t y = 0; y < rows; ++y) {
        // The row's part of each stretch of marks, joined where they touch.
        row.clear();
        for (const RowExtents* extents : blocks) {
            const auto [x0, x1] = (*extents)[y];
            if (x0 >= x1) continue;
            if (!row.empty() && x0 <= row.back().second && x1 >= row.back().first)
                row.back() = {std::min(row.back().first, x0), std::max(row.back().second, x1)};
            else
                row.emplace_back(x0, x1);
        }
        // Joining above looked only at the latest range, so sorting lets the loop below merge
        // those that still overlap.
        std::sort(row.begin(), row.end());
        for (std::size_t k = 0; k < row.size(); ++k) {
            int x = std::max(0, row[k].first);
            int x1 = std::min(pixels_.Width(), row[k].second);
            while (k + 1 < row.size() && row[k + 1].first <= x1) x1 = std::min(pixels_.Width(), std::max(x1, row[++k].second));
            if (x >= x1) continue;
            const auto first = picture.runs.begin() + static_cast<std::ptrdiff_t>(picture.rowStart[y]);
            const auto end = picture.runs.begin() + static_cast<std::ptrdiff_t>(picture.rowStart[y + 1]);
            // Finds the first run ending beyond x: with ends 2, 5, 9 and x = 2 it is the one
            // ending at 5. The last run ends at the bitmap's width, which x1 never exceeds, so the
            // walk stays within the row.
            for (auto run = std::upper_bound(first, end, x, [](int at, const auto& r) { return at < r.first; }); x < x1;
                 ++run) {
                const int runEnd = std::min(run->first, x1);
                target_.Brush.Color = run->second;
                target_.FillRect({x, int(y), runEnd, int(y) + 1});
                x = runEnd;
            }
        }
    }
    target_.Pen = pen;
    target_.Brush = brush;
    at_ = mark;
}


// Gives, per row, the columns touched by stored runs in one stretch of marks. Folding resumes at
// folded_, so each entry is added once unless RewindTo drops its stretch.
const CanvasJournal::RowExtents& CanvasJournal::ExtentsOf(int block)
{
    const int last = static_cast<int>(marks_.size()) - 1;
    const std::size_t rows = static_cast<std::size_t>(pixels_.Height());
    for (; folded_ < last; ++folded_) {
        const auto b = static_cast<std::size_t>(folded_ / kExtentsEvery);
        // The inverted pair marks an untouched row: any run's min and max replace it, and PutBack
        // skips it because its start is not below its end.
        if (extents_.size() <= b) extents_.resize(b + 1, RowExtents(rows, {INT_MAX, INT_MIN}));
        RowExtents& extents = extents_[b];
        for (std::size_t s = marks_[std::size_t(folded_)]; s < marks_[std::size_t(folded_) + 1]; ++s) {
            const Step& step = steps_[s];
            if (step.xorLine) continue;   // PutBack finds those left drawn
            for (std::size_t i = s == 0 ? 0 : steps_[s - 1].runsEnd; i < step.runsEnd; ++i) {
                auto& e = extents[static_cast<std::size_t>(runs_[i].y)];
                e = {std::min(e.first, runs_[i].x0), std::max(e.second, runs_[i].x1)};
            }
        }
    }
    if (extents_.size() <= static_cast<std::size_t>(block))
        extents_.resize(static_cast<std::size_t>(block) + 1, RowExtents(rows, {INT_MAX, INT_MIN}));
    return extents_[static_cast<std::size_t>(block)];
}

// Counts the capacity the pictures' arrays hold, not just the part in use; the map's own nodes are
// left out.
std::size_t CanvasJournal::PictureBytes() const
{
    std::size_t bytes = 0;
    for (const auto& [mark, picture] : pictures_)
        bytes += picture.rowStart.capacity() * sizeof(std::size_t) + picture.runs.capacity() * sizeof(picture.runs[0]);
    return bytes;
}
