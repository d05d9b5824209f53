// Check boxes: a sunken white box with the classic tick, the caption to its right.
#include "platform/forms/CheckBox.h"

#include "platform/forms/Form.h"
#include "platform/forms/Layout.h"
#include "platform/forms/Look.h"
#include "platform/text/Text.h"

namespace {
constexpr int BoxSize = 13;
constexpr int CaptionX = 17;   // where the caption starts, right of the box
}

TCheckBox::TCheckBox(TComponent* owner) : TWinControl(owner)
{
    SetTabStop(true);
    SetBounds(0, 0, 97, 17);
}

void TCheckBox::SetCaption(std::string caption)
{
    caption_ = std::move(caption);
    Invalidate();
}

void TCheckBox::SetChecked(bool checked)
{
    if (checked == checked_) return;
    checked_ = checked;
    Invalidate();
}

void TCheckBox::SetDown(bool down)
{
    if (down == down_) return;
    down_ = down;
    Invalidate();
}

void TCheckBox::Click()
{
    SetChecked(!checked_);
    TWinControl::Click();
}

void TCheckBox::MouseDown(TPoint)
{
    SetFocus();
    SetDown(true);
}

void TCheckBox::MouseMove(TPoint pos)
{
    if (MousePressed()) SetDown(Inside(pos));
}

void TCheckBox::MouseUp(TPoint)
{
    SetDown(false);
}

void TCheckBox::KeyDown(TKey key, TShiftState)
{
    if (key != TKey::Space) return;
    spaceHeld_ = true;
    SetDown(true);
}

void TCheckBox::KeyUp(TKey key, TShiftState)
{
    if (key != TKey::Space || !spaceHeld_) return;
    spaceHeld_ = false;
    SetDown(false);
    Click();
}

void TCheckBox::DoExit()
{
    spaceHeld_ = false;
    SetDown(false);
    TWinControl::DoExit();
}

void TCheckBox::PaintTo(TBitmap& target, TPoint origin)
{
    const TRect all = Bounds(origin.X, origin.Y, Width(), Height());
    if (Parent()) FillArea(target, all, Parent()->Color());

    const TRect box = Bounds(origin.X, origin.Y + (Height() - BoxSize) / 2, BoxSize, BoxSize);
    Frame3D(target, box, clBtnShadow, clBtnHighlight);
    Frame3D(target, {box.Left + 1, box.Top + 1, box.Right - 1, box.Bottom - 1}, cl3DDkShadow, clBtnFace);
    FillArea(target, {box.Left + 2, box.Top + 2, box.Right - 2, box.Bottom - 2},
             down_ || !Enabled() ? clBtnFace : clWindow);
    if (checked_) {
        // The tick: seven columns three pixels tall, down to the third and up to the seventh.
        const TColor ink = Enabled() ? clBlack : clGrayText;
        for (int i = 0; i < 7; ++i) {
            const int top = i <= 2 ? 5 + i : 7 - (i - 2);
            FillArea(target, Bounds(box.Left + 3 + i, box.Top + top, 1, 3), ink);
        }
    }

    const TRect text{origin.X + CaptionX, origin.Y, all.Right, all.Bottom};
    DrawCaption(target, text, caption_, Font(), TAlignment::LeftJustify, Enabled(), true);
    if (ShowsFocus()) {
        const int height = TextHeight(Font());
        const int top = origin.Y + (Height() - height) / 2;
        const TRect focus{text.Left - 1, top - 1, text.Left + TextWidth(caption_, Font()) + 2, top + height + 1};
        DrawFocusRect(target, Intersect(focus, all));
    }
}

bool TCheckBox::ReadProperty(const std::string& name, const TLayoutValue& value, TLayoutReader& reader)
{
    if (name == "Caption") SetCaption(reader.String(value));
    else if (name == "Checked") SetChecked(reader.Boolean(value));
    else return TWinControl::ReadProperty(name, value, reader);
    return true;
}

std::optional<TAccessible> TCheckBox::Describe() const
{
    TAccessible node;
    node.role = TAccessRole::CheckBox;
    node.name = AccessibleName().empty() ? caption_ : AccessibleName();
    node.checked = Checked();
    return node;
}
