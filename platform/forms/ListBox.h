// The list box: a sunken white box of rows, one of them chosen. A click chooses a row, the
// arrow keys, Home, End, PageUp and PageDown move the choice; OnChange follows every change of
// ItemIndex. Rows that do not fit are scrolled into view as the choice reaches them.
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
    // The first row shown.
    int TopIndex() const { return topIndex_; }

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

private:
    void ScrollIntoView();

    std::vector<std::string> items_;
    int itemIndex_ = -1;
    int itemHeight_ = 13;
    int topIndex_ = 0;
};
