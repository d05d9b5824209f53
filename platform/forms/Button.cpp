// Push buttons in the classic raised look: white and dark bevels, sunk while pressed, a black
// rim and a dotted rectangle while focused.
#include "platform/forms/Button.h"

#include "platform/forms/Layout.h"
#include "platform/forms/Look.h"

TButton::TButton(TComponent* owner) : TWinControl(owner)
{
    SetTabStop(true);
    SetBounds(0, 0, 75, 25);
}

void TButton::SetCaption(std::string caption)
{
    caption_ = std::move(caption);
    Invalidate();
}

void TButton::SetDown(bool down)
{
    if (down == down_) return;
    down_ = down;
    Invalidate();
}

void TButton::MouseDown(TPoint)
{
    SetFocus();
    SetDown(true);
}

void TButton::MouseMove(TPoint pos)
{
    if (MousePressed()) SetDown(Inside(pos));
}

void TButton::MouseUp(TPoint)
{
    SetDown(false);
}

void TButton::KeyDown(TKey key, TShiftState)
{
    if (key == TKey::Space) {
        spaceHeld_ = true;
        SetDown(true);
    } else if (key == TKey::Enter) {
        Click();
    }
}

void TButton::KeyUp(TKey key, TShiftState)
{
    if (key != TKey::Space || !spaceHeld_) return;
    spaceHeld_ = false;
    SetDown(false);
    Click();
}

void TButton::DoExit()
{
    spaceHeld_ = false;
    SetDown(false);
    TWinControl::DoExit();
}

void TButton::PaintTo(TBitmap& target, TPoint origin)
{
    TRect r = Bounds(origin.X, origin.Y, Width(), Height());
    FillArea(target, r, clBtnFace);
    const bool focus = ShowsFocus();
    if (focus) {
        Frame3D(target, r, clBlack, clBlack);
        r = {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
    }
    if (down_) {
        Frame3D(target, r, clBtnShadow, clBtnShadow);
    } else {
        Frame3D(target, r, clBtnHighlight, cl3DDkShadow);
        Frame3D(target, {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1}, clBtnFace, clBtnShadow);
    }
    const int shift = down_ ? 1 : 0;
    const TRect text{r.Left + 2 + shift, r.Top + 2 + shift, r.Right - 2 + shift, r.Bottom - 2 + shift};
    DrawCaption(target, text, caption_, Font(), TAlignment::Center, Enabled(), true);
    if (focus) DrawFocusRect(target, {origin.X + 4, origin.Y + 4, origin.X + Width() - 4, origin.Y + Height() - 4});
}

bool TButton::ReadProperty(const std::string& name, const TLayoutValue& value, TLayoutReader& reader)
{
    if (name == "Caption") SetCaption(reader.String(value));
    else return TWinControl::ReadProperty(name, value, reader);
    return true;
}

std::optional<TAccessible> TButton::Describe() const
{
    TAccessible node;
    node.role = TAccessRole::Button;
    node.name = AccessibleName().empty() ? caption_ : AccessibleName();
    return node;
}
