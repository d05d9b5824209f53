// The list box: a sunken white box, the chosen row in the highlight colour.
#include "platform/forms/ListBox.h"

#include <algorithm>

#include "platform/forms/Form.h"
#include "platform/forms/Layout.h"
#include "platform/forms/Look.h"

namespace {
constexpr int Border = 2;   // the sunken frame, two lines
constexpr int TextIndent = 2;
}

TListBox::TListBox(TComponent* owner) : TWinControl(owner)
{
    SetTabStop(true);
    SetBounds(0, 0, 121, 97);
}

void TListBox::SetItems(std::vector<std::string> items)
{
    items_ = std::move(items);
    topIndex_ = 0;
    if (itemIndex_ >= int(items_.size())) itemIndex_ = -1;
    ScrollIntoView();
    Invalidate();
}

void TListBox::SetItemIndex(int index)
{
    index = index < 0 || items_.empty() ? -1 : std::min(index, int(items_.size()) - 1);
    if (index == itemIndex_) return;
    itemIndex_ = index;
    ScrollIntoView();
    Invalidate();
    if (!Loading() && OnChange) OnChange(this);
}

void TListBox::SetItemHeight(int height)
{
    itemHeight_ = std::max(height, 1);
    ScrollIntoView();
    Invalidate();
}

int TListBox::VisibleRows() const
{
    return std::max(1, (Height() - 2 * Border) / itemHeight_);
}

void TListBox::ScrollIntoView()
{
    const int rows = VisibleRows();
    topIndex_ = std::clamp(topIndex_, 0, std::max(0, int(items_.size()) - rows));
    if (itemIndex_ < 0) return;
    if (itemIndex_ < topIndex_) topIndex_ = itemIndex_;
    if (itemIndex_ >= topIndex_ + rows) topIndex_ = itemIndex_ - rows + 1;
}

int TListBox::ItemAt(TPoint pos) const
{
    if (pos.Y < Border) return items_.empty() ? -1 : topIndex_;
    const int row = topIndex_ + (pos.Y - Border) / itemHeight_;
    return row < int(items_.size()) && row < topIndex_ + VisibleRows() ? row : -1;
}

void TListBox::MouseDown(TPoint pos)
{
    SetFocus();
    if (const int row = ItemAt(pos); row >= 0) SetItemIndex(row);
}

// Dragging with the button held chooses the row under the pointer, as in any list.
void TListBox::MouseMove(TPoint pos)
{
    if (!MousePressed() || !Inside(pos)) return;
    if (const int row = ItemAt(pos); row >= 0) SetItemIndex(row);
}

void TListBox::KeyDown(TKey key, TShiftState)
{
    if (items_.empty()) return;
    const int page = VisibleRows() - 1;
    const int from = std::max(itemIndex_, 0);
    // A key moves to a row, never off the first one to none.
    const auto moveTo = [this](int row) { SetItemIndex(std::clamp(row, 0, int(items_.size()) - 1)); };
    switch (key) {
    case TKey::Up:
    case TKey::Left: moveTo(itemIndex_ < 0 ? 0 : from - 1); break;
    case TKey::Down:
    case TKey::Right: moveTo(itemIndex_ < 0 ? 0 : from + 1); break;
    case TKey::PageUp: moveTo(from - std::max(page, 1)); break;
    case TKey::PageDown: moveTo(from + std::max(page, 1)); break;
    case TKey::Home: moveTo(0); break;
    case TKey::End: moveTo(int(items_.size()) - 1); break;
    default: break;
    }
}

void TListBox::PaintTo(const TPaintTarget& target)
{
    const TRect all = BoundsRect();
    const int line = target.Pen(1);
    const TRect outer = target.Rect(all);
    Frame3D(target.pixels, outer, line, clBtnShadow, clBtnHighlight);
    Frame3D(target.pixels, Inset(outer, line), line, cl3DDkShadow, clBtnFace);
    const TRect inner = Inset(all, Border);
    FillArea(target, inner, Enabled() ? clWindow : clBtnFace);

    const int rows = std::min(VisibleRows(), int(items_.size()) - topIndex_);
    for (int k = 0; k < rows; ++k) {
        const int i = topIndex_ + k;
        const TRect row{inner.Left, inner.Top + k * itemHeight_, inner.Right, inner.Top + (k + 1) * itemHeight_};
        TFont font = Font();
        if (i == itemIndex_) {
            FillArea(target, row, Enabled() ? clHighlight : clGrayText);
            font.Color = clHighlightText;
        }
        const TRect text{row.Left + TextIndent, row.Top, row.Right - TextIndent, row.Bottom};
        DrawCaption(target, text, items_[std::size_t(i)], font, TAlignment::LeftJustify, Enabled(), true);
        if (i == itemIndex_ && ShowsFocus()) DrawFocusRect(target, row, clHighlightText);
    }
    // No row chosen: the mark on the first row shows where the keys start.
    if (ShowsFocus() && itemIndex_ < 0)
        DrawFocusRect(target, {inner.Left, inner.Top, inner.Right, inner.Top + itemHeight_});
}

bool TListBox::ReadProperty(const std::string& name, const TLayoutValue& value, TLayoutReader& reader)
{
    if (name == "ItemHeight") SetItemHeight(reader.Integer(value));
    else if (name == "OnChange") OnChange = reader.NotifyHandler(value);
    else return TWinControl::ReadProperty(name, value, reader);
    return true;
}

std::optional<TAccessible> TListBox::Describe() const
{
    TAccessible node;
    node.role = TAccessRole::ListBox;
    node.name = AccessibleName();
    node.value = itemIndex_;
    node.min = 0;
    node.max = int(items_.size()) - 1;
    node.options = items_;
    if (itemIndex_ >= 0) node.valueText = items_[std::size_t(itemIndex_)];
    return node;
}

void TListBox::Act(TAccessAction action, int value)
{
    if (action == TAccessAction::SetValue) SetItemIndex(value);
}
