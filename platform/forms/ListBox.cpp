// The list box: a sunken white box, the chosen row in the highlight colour.
#include "platform/forms/ListBox.h"

#include <algorithm>

#include "platform/forms/Form.h"
#include "platform/forms/Layout.h"
#include "platform/forms/Look.h"

namespace {
// Shows a list's items as rows of equal height, with a scroll bar once they do not all fit, and
// turns mouse and keys into a choice or a scroll. The state is small: the chosen index, the first
// row shown (topIndex_) and, during a thumb drag, where it began. VisibleRows and ScrollBar work
// out the rest afresh from the size and the items, and both painting and hit-testing use them, so
// what is drawn and what is clicked agree.
constexpr int Border = 2;   // the sunken frame, two lines
constexpr int TextIndent = 2;
constexpr int ScrollBarWidth = 16;
constexpr int ShortestThumb = 8;
constexpr int WheelRows = 3;   // a notch of the wheel, as desktops scroll lists
}

TListBox::TListBox(TComponent* owner) : TCustomListControl(owner, 13)
{
    SetBounds(0, 0, 121, 97);
}

void TListBox::ItemsChanged()
{
    topIndex_ = 0;
    ScrollIntoView();
}

void TListBox::ItemHeightChanged()
{
    ScrollIntoView();
    Invalidate();
}

int TListBox::VisibleRows() const
{
    // Whole rows only: a height of 97 with rows of 13 gives 93 / 13 = 7. At least one is counted,
    // so a very low box still has a row to scroll by.
    return std::max(1, (Height() - 2 * Border) / ItemHeight());
}

bool TListBox::ScrollBarShown() const
{
    return int(Items().size()) > VisibleRows();
}

void TListBox::SetTopIndex(int index)
{
    // The last top row is the one that fills the box: 20 items with 7 rows shown stop at 13.
    // Callers may therefore pass any index, negative ones too.
    index = std::clamp(index, 0, std::max(0, int(Items().size()) - VisibleRows()));
    if (index == topIndex_) return;
    topIndex_ = index;
    Invalidate();
}

// The parts are in units from the control's own corner, as mouse positions are; PaintTo moves them
// by Left and Top.
TListBox::ScrollBarParts TListBox::ScrollBar() const
{
    const int left = Width() - Border - ScrollBarWidth, top = Border, bottom = Height() - Border;
    // In a low box the two arrows share the height, so they never overlap.
    const int arrow = std::min(ScrollBarWidth, (bottom - top) / 2);
    ScrollBarParts parts;
    parts.up = {left, top, left + ScrollBarWidth, top + arrow};
    parts.down = {left, bottom - arrow, left + ScrollBarWidth, bottom};
    parts.track = {left, parts.up.Bottom, left + ScrollBarWidth, parts.down.Top};
    // The thumb is to the track what the rows shown are to all of them, and stands where they do.
    const int length = parts.track.Height(), rows = VisibleRows(), all = std::max(int(Items().size()), 1);
    // With a track of 61 and 7 of 20 rows shown, the thumb is 61 * 7 / 20 = 21 long. The shortest
    // length keeps it easy to grab in a long list, and the track's length caps it.
    const int thumb = std::min(length, std::max(ShortestThumb, length * rows / all));
    const int range = std::max(all - rows, 1);
    // Of the 40 units left over, top row 0 takes none and top row 13 all, so the thumb touches
    // each end exactly. The range is at least 1 to avoid dividing by zero.
    const int at = parts.track.Top + (length - thumb) * std::min(topIndex_, range) / range;
    parts.thumb = {left, at, left + ScrollBarWidth, at + thumb};
    return parts;
}

void TListBox::ScrollIntoView()
{
    const int rows = VisibleRows();
    // First the top row is brought within the list, then moved just far enough to show the choice:
    // with 7 rows from 0, choosing item 9 makes the top row 3.
    topIndex_ = std::clamp(topIndex_, 0, std::max(0, int(Items().size()) - rows));
    if (ItemIndex() < 0) return;
    if (ItemIndex() < topIndex_) topIndex_ = ItemIndex();
    if (ItemIndex() >= topIndex_ + rows) topIndex_ = ItemIndex() - rows + 1;
}

int TListBox::ItemAt(TPoint pos) const
{
    if (ScrollBarShown() && pos.X >= ScrollBar().track.Left) return -1;
    // The top frame counts as the first row shown.
    if (pos.Y < Border) return Items().empty() ? -1 : topIndex_;
    const int row = topIndex_ + (pos.Y - Border) / ItemHeight();
    // The space below the last whole row belongs to no item, even when more items follow.
    return row < int(Items().size()) && row < topIndex_ + VisibleRows() ? row : -1;
}

void TListBox::MouseDown(TPoint pos)
{
    SetFocus();
    // The bar is asked first, so a press on it scrolls and leaves the choice alone.
    if (ScrollBarMouseDown(pos)) return;
    if (const int row = ItemAt(pos); row >= 0) SetItemIndex(row);
}

bool TListBox::ScrollBarMouseDown(TPoint pos)
{
    if (!ScrollBarShown()) return false;
    const ScrollBarParts bar = ScrollBar();
    if (pos.X < bar.track.Left) return false;
    // One row less than is shown, so that a row of the old page stays in sight.
    const int page = std::max(VisibleRows() - 1, 1);
    // The arrows are tested before the thumb's sides, because they too lie above and below it.
    if (bar.up.Contains(pos)) SetTopIndex(topIndex_ - 1);
    else if (bar.down.Contains(pos)) SetTopIndex(topIndex_ + 1);
    else if (pos.Y < bar.thumb.Top) SetTopIndex(topIndex_ - page);
    else if (pos.Y >= bar.thumb.Bottom) SetTopIndex(topIndex_ + page);
    else {
        dragFrom_ = pos.Y;
        dragTopIndex_ = topIndex_;
    }
    return true;
}

// Dragging with the button held chooses the row under the pointer, as in any list; dragging
// the thumb scrolls the rows, as far as it moves along the track.
void TListBox::MouseMove(TPoint pos)
{
    if (ThumbDragged()) {
        const ScrollBarParts bar = ScrollBar();
        const int travel = bar.track.Height() - bar.thumb.Height();
        const int range = int(Items().size()) - VisibleRows();
        // Reckoned from where the drag began, not from the last move, so rounding does not add up
        // and going back restores the old top row. With 40 units of travel and 13 rows of range,
        // 20 units scroll 20 * 13 / 40 = 6 rows.
        if (travel > 0) SetTopIndex(dragTopIndex_ + (pos.Y - dragFrom_) * range / travel);
        return;
    }
    if (!MousePressed() || !Inside(pos)) return;
    if (const int row = ItemAt(pos); row >= 0) SetItemIndex(row);
}

void TListBox::MouseUp(TPoint)
{
    dragFrom_ = -1;
}

void TListBox::MouseWheel(TPoint, int notches)
{
    // Positive notches scroll towards the top; the choice stays, even out of sight.
    SetTopIndex(topIndex_ - notches * WheelRows);
}

void TListBox::KeyDown(TKey key, TShiftState)
{
    MoveChoice(key, VisibleRows() - 1);
}

void TListBox::PaintTo(const TPaintTarget& target)
{
    const TRect all = BoundsRect();
    const int line = target.Pen(1);
    const TRect outer = target.Rect(all);
    Frame3D(target.pixels, outer, line, clBtnShadow, clBtnHighlight);
    Frame3D(target.pixels, Inset(outer, line), line, cl3DDkShadow, clBtnFace);
    TRect inner = Inset(all, Border);
    FillArea(target, inner, Enabled() ? clWindow : clBtnFace);
    if (ScrollBarShown()) {
        const ScrollBarParts bar = ScrollBar();
        const TPoint at{Left(), Top()};
        FillArea(target, OffsetRect(bar.track, at), clBtnFace);
        const TColor ink = Enabled() ? clBlack : clGrayText;
        for (const TRect& part : {bar.up, bar.thumb, bar.down}) {
            const TRect face = target.Rect(OffsetRect(part, at));
            FillPixels(target.pixels, face, clBtnFace);
            Frame3D(target.pixels, face, line, clBtnHighlight, cl3DDkShadow);
            Frame3D(target.pixels, Inset(face, line), line, clBtnFace, clBtnShadow);
        }
        // The arrows: triangles a third of the button wide, up and down.
        for (const bool up : {true, false}) {
            const TRect face = target.Rect(OffsetRect(up ? bar.up : bar.down, at));
            const int half = std::max(2, face.Width() / 6), cx = (face.Left + face.Right) / 2,
                      top = (face.Top + face.Bottom) / 2 - half / 2;
            // Each step draws a row one pixel high. With half at 2, the up arrow's rows are 1, 3
            // and 5 pixels wide, and the down arrow's the reverse.
            for (int k = 0; k <= half; ++k) {
                const int w = up ? k : half - k;
                FillPixels(target.pixels, {cx - w, top + k, cx + w + 1, top + k + 1}, ink);
            }
        }
        // The rows end where the bar begins, so the highlight and the captions do not paint over
        // it.
        inner.Right = bar.track.Left + Left();
    }

    const int rows = std::min(VisibleRows(), int(Items().size()) - topIndex_);
    for (int k = 0; k < rows; ++k) {
        const int i = topIndex_ + k;
        const TRect row{inner.Left, inner.Top + k * ItemHeight(), inner.Right, inner.Top + (k + 1) * ItemHeight()};
        // A copy, so that the highlight's text colour does not stay in the control's font.
        TFont font = Font();
        if (i == ItemIndex()) {
            FillArea(target, row, Enabled() ? clHighlight : clGrayText);
            font.Color = clHighlightText;
        }
        const TRect text{row.Left + TextIndent, row.Top, row.Right - TextIndent, row.Bottom};
        DrawCaption(target, text, Items()[std::size_t(i)], font, TAlignment::LeftJustify, Enabled(), true);
        if (i == ItemIndex() && ShowsFocus()) DrawFocusRect(target, row, clHighlightText);
    }
    // No row chosen: the mark on the first row shows where the keys start.
    if (ShowsFocus() && ItemIndex() < 0)
        DrawFocusRect(target, {inner.Left, inner.Top, inner.Right, inner.Top + ItemHeight()});
}
