// A canvas that draws on another and keeps what each primitive covered, in entries closed by
// marks, so that the picture can be taken back to any mark exactly: the pixels a copying
// primitive painted over are kept as runs of one colour, an exclusive-or line by its ends,
// as drawing it once more undoes it. For a picture whose every entry is drawn the same way from
// the mark before, it also goes to any mark already drawn, forwards or back, from the nearest of
// a few whole pictures it keeps on the way.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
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
    // The marks kept, and the one the picture stands at.
    int Marks() const { return static_cast<int>(marks_.size()); }
    int At() const { return at_; }
    // Something was drawn since the picture stood at its mark.
    bool Unmarked() const { return drawnSinceMark_; }
    // Undoes what was drawn after the mark, latest first, through the target canvas, and
    // forgets it.
    void RewindTo(int mark);

    // A whole picture is kept at every mark of this many that GoTo passes near where it goes.
    static constexpr int kPicturesEvery = 4;
    // Brings the picture to `mark`, keeping every entry: from where it stands or from the nearest
    // picture kept, whichever is fewer entries away, then entry by entry, taken back or drawn by
    // `drawNext(k)`, which draws entry k through this canvas and marks it. Nothing may be drawn
    // since the mark. True when the last entry was drawn, not taken back or put back.
    bool GoTo(int mark, const std::function<void(int)>& drawNext);
    // The bytes the pictures kept take.
    std::size_t PictureBytes() const;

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
    // The whole picture at a mark, row by row as runs of one colour, each to its end.
    struct Picture {
        std::vector<std::size_t> rowStart;   // the runs of row y from rowStart[y] to rowStart[y + 1]
        std::vector<std::pair<int, TColor>> runs;
    };
    // The columns x0 … x1 − 1 of each row that the entries of a stretch of marks drew on.
    using RowExtents = std::vector<std::pair<int, int>>;

    TCanvas& Sync();
    bool Replaying() const { return at_ < static_cast<int>(marks_.size()) - 1; }
    void Drawn();
    void Keep(const TSpanList& spans);
    void KeepRect(const TRect& rect);
    // Undoes the steps first … end − 1, latest first.
    void Undo(std::size_t first, std::size_t end);
    void TakePicture();
    // The picture kept at `mark` put back where the entries between it and the picture's mark drew.
    void PutBack(int mark);
    // The columns the copies of the entries of the stretch `block` drew on: a few more is no harm.
    const RowExtents& ExtentsOf(int block);

    TCanvas& target_;
    const TBitmap& pixels_;
    TPoint penPos_;
    std::vector<Run> runs_;
    std::vector<Step> steps_;
    std::vector<std::size_t> marks_{0};   // steps before each mark
    int at_ = 0;
    bool drawnSinceMark_ = false;
    TSpanList spans_;
    std::map<int, Picture> pictures_;
    // Entries (b·kExtentsEvery, (b + 1)·kExtentsEvery] in extents_[b], entries up to folded_ in:
    // a stretch of several pictures, for fewer to join a row from.
    static constexpr int kExtentsEvery = 16;
    std::vector<RowExtents> extents_;
    int folded_ = 0;
};
