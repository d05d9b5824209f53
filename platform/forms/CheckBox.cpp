// Check boxes: a sunken white box with the classic tick, the caption to its right.
#include "platform/forms/CheckBox.h"

#include "platform/forms/Form.h"
#include "platform/forms/Layout.h"
#include "platform/forms/Look.h"
#include "platform/text/Text.h"

namespace {
// Keeps a ticked state that clicks toggle, and draws it as a box with a caption. Mouse and Space
// handlers change only the pressed look through SetDown; the tick changes in Click, which KeyUp
// calls once Space is released. SetChecked and SetDown request a repaint only when their value
// changes, and PaintTo draws from both states. Layout properties go through the same setters, so
// loading Checked fires no click.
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
    // Toggled before the base call, so a click handler reading Checked() gets the new state.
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
    // Cleared before Click, so a handler that moves the focus finds no key still held.
    spaceHeld_ = false;
    SetDown(false);
    Click();
}

void TCheckBox::DoExit()
{
    // Drops a half-finished Space press: the tick stays as it was, even if the key is released
    // later.
    spaceHeld_ = false;
    SetDown(false);
    TWinControl::DoExit();
}

void TCheckBox::PaintTo(const TPaintTarget& target)
{
    const TRect all = BoundsRect();
    if (Parent()) FillArea(target, all, Parent()->Color());

    const int line = target.Pen(1);
    // Centred vertically: at the default height of 17 the box starts (17 - 13) / 2 = 2 units down.
    const TRect box = Bounds(Left(), Top() + (Height() - BoxSize) / 2, BoxSize, BoxSize);
    const TRect boxPixels = target.Rect(box);
    Frame3D(target.pixels, boxPixels, line, clBtnShadow, clBtnHighlight);
    Frame3D(target.pixels, Inset(boxPixels, line), line, cl3DDkShadow, clBtnFace);
    // Inset by two lines to spare both frames just drawn; grey stands for pressed as well as
    // disabled.
    FillPixels(target.pixels, Inset(boxPixels, 2 * line), down_ || !Enabled() ? clBtnFace : clWindow);
    if (checked_) {
        // The tick: seven columns three units tall, down to the third and up to the seventh.
        const TColor ink = Enabled() ? clBlack : clGrayText;
        for (int i = 0; i < 7; ++i) {
            // Column tops run 5, 6, 7, then 6, 5, 4, 3, so the two strokes meet at i = 2.
            const int top = i <= 2 ? 5 + i : 7 - (i - 2);
            FillArea(target, Bounds(box.Left + 3 + i, box.Top + top, 1, 3), ink);
        }
    }

    const TRect text{Left() + CaptionX, Top(), all.Right, all.Bottom};
    DrawCaption(target, text, caption_, Font(), TAlignment::LeftJustify, Enabled(), true);
    if (ShowsFocus()) {
        const int height = TextHeight(Font());
        const int top = Top() + (Height() - height) / 2;
        const TRect focus{text.Left - 1, top - 1, text.Left + TextWidth(caption_, Font()) + 2, top + height + 1};
        // The rectangle hugs the caption's measured width, so a caption wider than the control
        // needs clipping to its bounds.
        DrawFocusRect(target, Intersect(focus, all));
    }
}

bool TCheckBox::ReadProperty(const std::string& name, const TLayoutValue& value, TLayoutReader& reader)
{
    if (name == "Caption") SetCaption(reader.Caption(value));
    else if (name == "Checked") SetChecked(reader.Boolean(value));
    else return TWinControl::ReadProperty(name, value, reader);
    return true;
}

std::optional<TAccessible> TCheckBox::Describe() const
{
    TAccessible node;
    node.role = TAccessRole::CheckBox;
    // An accessible name set on the control wins; the caption serves when that is empty.
    node.name = AccessibleName().empty() ? caption_ : AccessibleName();
    node.checked = Checked();
    return node;
}
