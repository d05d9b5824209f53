// A canvas that draws on another and keeps what each primitive covered, in entries closed by
// marks, so that the picture can be taken back to any mark exactly: the pixels a copying
// primitive painted over are kept as runs of one colour, an exclusive-or line by its ends,
// as drawing it once more undoes it.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/graphics/Canvas.h"
#include "platform/graphics/Raster.h"

class CanvasJournal final : public TCanvas {
public:
    // `pixels` is the bitmap `target` draws into, read before each primitive.
    CanvasJournal(TCanvas& target, const TBitmap& pixels);

    void FillRect(const TRect& rect) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Polygon(std::span<const TPoint> points) override;
    void Draw(int x, int y, const TBitmap& picture) override;

    // Closes the entry of what was drawn since the last mark. Mark 0 is the picture as it was
    // when the journal began.
    void Mark();
    int Marks() const { return static_cast<int>(marks_.size()); }
    // Something was drawn since the last mark.
    bool Unmarked() const { return steps_.size() != marks_.back(); }
    // Undoes what was drawn after the mark, latest first, through the target canvas, and
    // forgets it.
    void RewindTo(int mark);

private:
    // Pixels x0 … x1 − 1 of row y, all of one colour before the primitive.
    struct Run {
        int y, x0, x1;
        TColor color;
    };
    struct Step {
        bool xorLine;       // undone by drawing the line again
        TPoint from, to;    // the line's
        TPen pen;
        std::size_t runsEnd;   // else: runs from the step before's end to this
    };
    TCanvas& Sync();
    void Keep(const TSpanList& spans);
    void KeepRect(const TRect& rect);

    TCanvas& target_;
    const TBitmap& pixels_;
    TPoint penPos_;
    std::vector<Run> runs_;
    std::vector<Step> steps_;
    std::vector<std::size_t> marks_{0};   // steps before each mark
    TSpanList spans_;
};
