// The list box: a sunken white box of rows, one of them chosen. A click chooses a row, the
// arrow keys, Home, End, PageUp and PageDown move the choice; OnChange follows every change of
// ItemIndex. Rows that do not fit are scrolled into view as the choice reaches them, and a
// scroll bar at the side and the wheel scroll them without changing the choice.
#pragma once

#include <string>
#include <vector>

#include "platform/forms/WinControl.h"

class TListBox : public TWinControl {
public:
    explicit TListBox(TComponent* owner);

    const std::vector<std::string>& Items() const { return items_; }
    void SetItems(std::vector<std::string> items);
    // The chosen row, -1 for none; a negative index chooses none, one past the rows the last.
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);
    // The height of a row in units.
    int ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int height);
    // The first row shown; set, clamped so that the last row is shown at the bottom at most.
    int TopIndex() const { return topIndex_; }
    void SetTopIndex(int index);
    // Shown while there are more rows than fit.
    bool ScrollBarShown() const;

    TNotifyEvent OnChange;

    // The row at a point in the control's units, -1 below the last.
    int ItemAt(TPoint pos) const;
    // The rows that fit inside the border.
    int VisibleRows() const;

    std::optional<TAccessible> Describe() const override;
    // Setting a value chooses that row as the keys do, OnChange included.
    void Act(TAccessAction action, int value) override;

    void KeyDown(TKey key, TShiftState shift) override;
    void PaintTo(const TPaintTarget& target) override;
    bool ReadProperty(const std::string& name, const TLayoutValue& value, TLayoutReader& reader) override;
    std::string ClassName() const override { return "TListBox"; }

protected:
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

    std::vector<std::string> items_;
    int itemIndex_ = -1;
    int itemHeight_ = 13;
    int topIndex_ = 0;
    int dragFrom_ = -1;      // the pointer's y on the thumb when the drag began, -1 for no drag
    int dragTopIndex_ = 0;   // the first row shown then
};
