// The drop-down list: a sunken box showing the chosen row with a button beside it, which opens
// the whole list over the form, its rows ItemHeight high, for a finger as much as a mouse. A
// click or Space, Enter or F4 opens and closes it; a click on a row chooses it and closes it.
// Open or closed, the arrow keys, Home, End, PageUp and PageDown move the choice; OnChange
// follows every change of ItemIndex. A screen reader knows it as a list of its rows.
#pragma once

#include <string>
#include <vector>

#include "platform/forms/WinControl.h"

class TListBox;

class TComboBox : public TWinControl {
public:
    explicit TComboBox(TComponent* owner);

    const std::vector<std::string>& Items() const { return items_; }
    void SetItems(std::vector<std::string> items);
    // The chosen row, -1 for none; a negative index chooses none, one past the rows the last.
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);
    // The height of a row of the open list, in units.
    int ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int height);
    // The open list: shown over every other control, below the box where it fits there, else
    // above it; as many rows as fit in the form, and it scrolls to the others. It opens with
    // the focus on the box and closes when the focus leaves.
    bool DroppedDown() const;
    void SetDroppedDown(bool dropped);
    // The open list, null before it first opens.
    const TListBox* DropList() const { return list_; }

    TNotifyEvent OnChange;

    std::optional<TAccessible> Describe() const override;
    // Setting a value chooses that row as the keys do, OnChange included.
    void Act(TAccessAction action, int value) override;

    void KeyDown(TKey key, TShiftState shift) override;
    void DoExit() override;
    void PaintTo(const TPaintTarget& target) override;
    bool ReadProperty(const std::string& name, const TLayoutValue& value, TLayoutReader& reader) override;
    std::string ClassName() const override { return "TComboBox"; }

protected:
    void MouseDown(TPoint pos) override;

private:
    friend class TDropList;
    // The row the open list's click chose.
    void Chosen(int row);
    struct ListPlace {
        int rows;      // shown at once
        TRect bounds;  // in the form's units
    };
    ListPlace Place() const;
    void PlaceList();

    std::vector<std::string> items_;
    int itemIndex_ = -1;
    int itemHeight_ = 16;
    TListBox* list_ = nullptr;
};
