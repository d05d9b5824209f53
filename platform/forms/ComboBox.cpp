// The drop-down list: the closed box drawn as a sunken field with its button, the open list a
// list box of its own that takes no focus, moved over every other control of the form.
#include "platform/forms/ComboBox.h"

#include <algorithm>

#include "platform/forms/Form.h"
#include "platform/forms/Layout.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/Look.h"

namespace {
constexpr int Border = 2;       // the sunken frame, two lines
constexpr int TextIndent = 4;
constexpr int ListBorder = 2;   // the open list's frame, as a list box's
}

// The open list: a click chooses a row for the box, which keeps the focus and the keys; a
// screen reader hears of the box alone.
class TDropList : public TListBox {
public:
    TDropList(TComboBox& box) : TListBox(&box), box_(box) { SetTabStop(false); }
    std::optional<TAccessible> Describe() const override { return std::nullopt; }

protected:
    void MouseDown(TPoint pos) override
    {
        if (ScrollBarMouseDown(pos)) return;
        if (const int row = ItemAt(pos); row >= 0) box_.Chosen(row);
    }
    void MouseMove(TPoint pos) override
    {
        if (ThumbDragged()) TListBox::MouseMove(pos);
    }

private:
    TComboBox& box_;
};

TComboBox::TComboBox(TComponent* owner) : TCustomListControl(owner, 16)
{
    SetBounds(0, 0, 145, 21);
}

void TComboBox::ItemIndexChanged()
{
    if (list_) list_->SetItemIndex(ItemIndex());
}

void TComboBox::ItemHeightChanged()
{
    if (DroppedDown()) PlaceList();
}

bool TComboBox::DroppedDown() const
{
    return list_ && list_->Visible();
}

void TComboBox::SetDroppedDown(bool dropped)
{
    if (dropped == DroppedDown()) return;
    if (!dropped) {
        Parent()->SetPopup(nullptr, nullptr, nullptr);
        list_->SetVisible(false);
        Invalidate();
        return;
    }
    SetFocus();
    if (!Focused() || Items().empty()) return;
    if (!list_) {
        list_ = new TDropList(*this);
        list_->SetVisible(false);
    }
    // Placed on the form anew: the last control, drawn over all the others.
    list_->SetParent(nullptr);
    list_->SetParent(Parent());
    list_->SetFont(Font());
    list_->SetItems(Items());
    list_->SetItemHeight(ItemHeight());
    PlaceList();
    list_->SetItemIndex(ItemIndex());
    list_->SetVisible(true);
    Parent()->SetPopup(list_, this, [this] { SetDroppedDown(false); });
    Invalidate();
}

// Below the box where the whole list fits there, else where more of it fits, above or below.
TComboBox::ListPlace TComboBox::Place() const
{
    const int formHeight = Parent() ? Parent()->ClientHeight() : 0;
    const int whole = int(Items().size()) * ItemHeight() + 2 * ListBorder;
    const int below = formHeight - (Top() + Height()), above = Top();
    const bool down = whole <= below || below >= above;
    const int room = down ? below : above;
    const int rows = std::max(1, std::min(int(Items().size()), (room - 2 * ListBorder) / ItemHeight()));
    const int height = rows * ItemHeight() + 2 * ListBorder;
    return {rows, Bounds(Left(), down ? Top() + Height() : Top() - height, Width(), height)};
}

void TComboBox::PlaceList()
{
    const TRect r = Place().bounds;
    list_->SetBounds(r.Left, r.Top, r.Width(), r.Height());
}

void TComboBox::Chosen(int row)
{
    SetItemIndex(row);
    SetDroppedDown(false);
}

void TComboBox::MouseDown(TPoint)
{
    SetFocus();
    SetDroppedDown(!DroppedDown());
}

void TComboBox::KeyDown(TKey key, TShiftState shift)
{
    if (Items().empty()) return;
    const bool toggle = key == TKey::F4 || key == TKey::Space || key == TKey::Enter
                        || (shift.Alt && (key == TKey::Down || key == TKey::Up));
    if (toggle) {
        SetDroppedDown(!DroppedDown());
        return;
    }
    if (key == TKey::Escape) {
        SetDroppedDown(false);
        return;
    }
    // A page is a row less than the open list shows.
    MoveChoice(key, Place().rows - 1);
}

void TComboBox::DoExit()
{
    SetDroppedDown(false);
    TWinControl::DoExit();
}

void TComboBox::PaintTo(const TPaintTarget& target)
{
    const TRect all = BoundsRect();
    const int line = target.Pen(1);
    const TRect outer = target.Rect(all);
    Frame3D(target.pixels, outer, line, clBtnShadow, clBtnHighlight);
    Frame3D(target.pixels, Inset(outer, line), line, cl3DDkShadow, clBtnFace);
    const TRect inner = Inset(all, Border);
    FillArea(target, inner, Enabled() ? clWindow : clBtnFace);

    // The button: square, at most a third of the box, raised or pressed while the list is open.
    const int side = std::min(inner.Height(), inner.Width() / 3);
    const TRect button{inner.Right - side, inner.Top, inner.Right, inner.Bottom};
    TRect face = target.Rect(button);
    FillPixels(target.pixels, face, clBtnFace);
    if (DroppedDown()) {
        Frame3D(target.pixels, face, line, clBtnShadow, clBtnShadow);
    } else {
        Frame3D(target.pixels, face, line, clBtnHighlight, cl3DDkShadow);
        Frame3D(target.pixels, Inset(face, line), line, clBtnFace, clBtnShadow);
    }
    // Its arrow: a triangle pointing down, a third of the button wide.
    const int half = std::max(2, face.Width() / 6), cx = (face.Left + face.Right) / 2,
              top = (face.Top + face.Bottom) / 2 - half / 2;
    for (int k = 0; k <= half; ++k)
        FillPixels(target.pixels, {cx - half + k, top + k, cx + half - k + 1, top + k + 1},
                   Enabled() ? clBlack : clGrayText);

    const TRect field{inner.Left, inner.Top, button.Left, inner.Bottom};
    TFont font = Font();
    if (ShowsFocus()) {
        FillArea(target, Inset(field, 1), clHighlight);
        font.Color = clHighlightText;
    }
    if (ItemIndex() >= 0) {
        const TRect text{field.Left + TextIndent, field.Top, field.Right - TextIndent, field.Bottom};
        DrawCaption(target, text, Items()[std::size_t(ItemIndex())], font, TAlignment::LeftJustify, Enabled(), true);
    }
    if (ShowsFocus()) DrawFocusRect(target, Inset(field, 1), clHighlightText);
}
