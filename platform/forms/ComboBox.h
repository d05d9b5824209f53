// The drop-down list: a sunken box showing the chosen row with a button beside it, which opens
// the whole list over the form, its rows ItemHeight high, for a finger as much as a mouse. A
// click or Space, Enter or F4 opens and closes it; a click on a row chooses it and closes it.
// Open or closed, the arrow keys, Home, End, PageUp and PageDown move the choice; OnChange
// follows every change of ItemIndex. A screen reader knows it as a list of its rows.
#pragma once

#include "platform/forms/CustomListControl.h"

class TListBox;

class TComboBox : public TCustomListControl {
public:
    explicit TComboBox(TComponent* owner);

    // The open list: shown over every other control, below the box where it fits there, else
    // above it; as many rows as fit in the form, and it scrolls to the others. It opens with
    // the focus on the box and closes when the focus leaves.
    bool DroppedDown() const;
    void SetDroppedDown(bool dropped);
    // The open list, null before it first opens.
    const TListBox* DropList() const { return list_; }

    void KeyDown(TKey key, TShiftState shift) override;
    void DoExit() override;
    void PaintTo(const TPaintTarget& target) override;
    std::string ClassName() const override { return "TComboBox"; }

protected:
    void ItemsChanged() override { SetDroppedDown(false); }
    void ItemIndexChanged() override;
    void ItemHeightChanged() override;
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

    TListBox* list_ = nullptr;
};
