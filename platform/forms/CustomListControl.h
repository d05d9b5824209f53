// The base of the controls that choose one of a list of rows, the list box and the drop-down
// list: the rows, the chosen one and the height of a row, read from a layout and told to a
// screen reader as a list of its rows.
#pragma once

#include <string>
#include <vector>

#include "platform/forms/WinControl.h"

class TCustomListControl : public TWinControl {
public:
    const std::vector<std::string>& Items() const { return items_; }
    void SetItems(std::vector<std::string> items);
    // The chosen row, -1 for none; a negative index chooses none, one past the rows the last.
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);
    // The height of a row in units.
    int ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int height);

    TNotifyEvent OnChange;

    std::optional<TAccessible> Describe() const override;
    // Setting a value chooses that row as the keys do, OnChange included.
    void Act(TAccessAction action, int value) override;

    bool ReadProperty(const std::string& name, const TLayoutValue& value, TLayoutReader& reader) override;

protected:
    TCustomListControl(TComponent* owner, int itemHeight);

    // Each runs after its property has changed, before the control is drawn anew and, for
    // the choice, before OnChange.
    virtual void ItemsChanged() {}
    virtual void ItemIndexChanged() {}
    virtual void ItemHeightChanged() {}

    // Moves the choice as a list's keys do (the arrows a row, Page Up and Page Down pageRows
    // rows, at least one, Home and End to the ends), never off the first row to none.
    void MoveChoice(TKey key, int pageRows);

private:
    std::vector<std::string> items_;
    int itemIndex_ = -1;
    int itemHeight_;
};
