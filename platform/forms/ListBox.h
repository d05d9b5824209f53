// The list box: a sunken white box of rows, one of them chosen. A click chooses a row, the
// arrow keys, Home, End, PageUp and PageDown move the choice; OnChange follows every change of
// ItemIndex. Rows that do not fit are scrolled into view as the choice reaches them, and a
// scroll bar at the side and the wheel scroll them without changing the choice.
#pragma once

#include "platform/forms/CustomListControl.h"

class TListBox : public TCustomListControl {
public:
    explicit TListBox(TComponent* owner);

    // The first row shown; set, clamped so that the last row is shown at the bottom at most.
    int TopIndex() const { return topIndex_; }
    void SetTopIndex(int index);
    // Shown while there are more rows than fit.
    bool ScrollBarShown() const;

    // The row at a point in the control's units, -1 below the last.
    int ItemAt(TPoint pos) const;
    // The rows that fit inside the border.
    int VisibleRows() const;

    void KeyDown(TKey key, TShiftState shift) override;
    void PaintTo(const TPaintTarget& target) override;
    std::string ClassName() const override { return "TListBox"; }

protected:
    void ItemsChanged() override;
    void ItemIndexChanged() override { ScrollIntoView(); }
    void ItemHeightChanged() override;
    void MouseDown(TPoint pos) override;
    void MouseMove(TPoint pos) override;
    void MouseUp(TPoint pos) override;
    void MouseWheel(TPoint pos, int notches) override;
    // A press on the scroll bar (control units): an arrow scrolls a row, the track beside the
    // thumb a page, and the thumb is dragged. False where the press is elsewhere.
    bool ScrollBarMouseDown(TPoint pos);
    bool ThumbDragged() const { return dragFrom_ >= 0; }

private:
    struct ScrollBarParts {
        TRect up, track, thumb, down;   // in the control's units
    };
    ScrollBarParts ScrollBar() const;
    void ScrollIntoView();

    int topIndex_ = 0;
    int dragFrom_ = -1;      // the pointer's y on the thumb when the drag began, -1 for no drag
    int dragTopIndex_ = 0;   // the first row shown then
};
