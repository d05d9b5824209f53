// What the list box and the drop-down list share: the choice kept within the rows.
#include "platform/forms/CustomListControl.h"

#include <algorithm>

#include "platform/forms/Layout.h"

// Keeps a list's rows and the chosen index, which is -1 or a valid row. Keys, screen readers and
// callers all change the choice through SetItemIndex, which limits the index, runs the derived
// class's hook and fires OnChange. Only SetItems resets it directly.
TCustomListControl::TCustomListControl(TComponent* owner, int itemHeight)
    : TWinControl(owner), itemHeight_(itemHeight)
{
    SetTabStop(true);
}

void TCustomListControl::SetItems(std::vector<std::string> items)
{
    items_ = std::move(items);
    // A choice past the new end becomes none, without ItemIndexChanged or OnChange: with row 4
    // chosen, a new list of three rows gives -1.
    if (itemIndex_ >= int(items_.size())) itemIndex_ = -1;
    ItemsChanged();
    Invalidate();
}

void TCustomListControl::MoveChoice(TKey key, int pageRows)
{
    // The clamp below needs at least one row, as its upper bound would otherwise be -1.
    if (items_.empty()) return;
    const int page = std::max(pageRows, 1);
    // With nothing chosen, paging counts from row 0, while an arrow key chooses row 0 itself.
    const int from = std::max(itemIndex_, 0);
    const auto moveTo = [this](int row) { SetItemIndex(std::clamp(row, 0, int(items_.size()) - 1)); };
    switch (key) {
    case TKey::Up:
    case TKey::Left: moveTo(itemIndex_ < 0 ? 0 : from - 1); break;
    case TKey::Down:
    case TKey::Right: moveTo(itemIndex_ < 0 ? 0 : from + 1); break;
    case TKey::PageUp: moveTo(from - page); break;
    case TKey::PageDown: moveTo(from + page); break;
    case TKey::Home: moveTo(0); break;
    case TKey::End: moveTo(int(items_.size()) - 1); break;
    default: break;
    }
}

void TCustomListControl::SetItemIndex(int index)
{
    // With three rows, 7 becomes 2 and -4 becomes -1.
    index = index < 0 || items_.empty() ? -1 : std::min(index, int(items_.size()) - 1);
    // Compared after limiting, so pressing Down on the last row fires no OnChange.
    if (index == itemIndex_) return;
    itemIndex_ = index;
    ItemIndexChanged();
    Invalidate();
    if (!Loading() && OnChange) OnChange(this);
}

void TCustomListControl::SetItemHeight(int height)
{
    itemHeight_ = std::max(height, 1);
    ItemHeightChanged();
}

bool TCustomListControl::ReadProperty(const std::string& name, const TLayoutValue& value, TLayoutReader& reader)
{
    if (name == "ItemHeight") SetItemHeight(reader.Integer(value));
    else if (name == "OnChange") OnChange = reader.NotifyHandler(value);
    else return TWinControl::ReadProperty(name, value, reader);
    return true;
}

std::optional<TAccessible> TCustomListControl::Describe() const
{
    TAccessible node;
    node.role = TAccessRole::ListBox;
    node.name = AccessibleName();
    node.value = itemIndex_;
    node.min = 0;
    node.max = int(items_.size()) - 1;
    node.options = items_;
    // Without a choice the text stays unset, since -1 would index outside the rows.
    if (itemIndex_ >= 0) node.valueText = items_[std::size_t(itemIndex_)];
    return node;
}

void TCustomListControl::Act(TAccessAction action, int value)
{
    if (action == TAccessAction::SetValue) SetItemIndex(value);
}
