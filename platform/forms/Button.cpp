// Push buttons in the classic raised look: white and dark bevels, sunk while pressed, a black
// rim and a dotted rectangle while focused.
#include "platform/forms/Button.h"

#include "platform/forms/Layout.h"
#include "platform/forms/Look.h"

// Turns mouse and key input into a pressed look and clicks, and paints the result. The handlers
// meet in SetDown, which repaints only on a change, and PaintTo reads down_ to choose bevels and
// caption position. A mouse press takes the focus and sinks the button; MouseUp only raises it and
// calls no Click itself. Enter clicks on key down, Space on key up, with spaceHeld_ linking its
// two halves.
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
    // Dragging off the button raises it and dragging back sinks it again, as long as the press
    // lasts.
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
    // A release counts only if this button saw Space go down and has kept the focus since.
    if (key != TKey::Space || !spaceHeld_) return;
    spaceHeld_ = false;
    SetDown(false);
    Click();
}

void TButton::DoExit()
{
    // Losing the focus abandons a held Space, so its later release clicks nothing.
    spaceHeld_ = false;
    SetDown(false);
    TWinControl::DoExit();
}

namespace {

constexpr int kCaptionRoom = 2;   // units free at either end of a caption enlarged

}  // namespace

void TButton::PaintTo(const TPaintTarget& target)
{
    const TRect bounds = BoundsRect();
    const int line = target.Pen(1);
    TRect r = target.Rect(bounds);
    FillPixels(target.pixels, r, clBtnFace);
    const bool focus = ShowsFocus();
    if (focus) {
        Frame3D(target.pixels, r, line, clBlack, clBlack);
        r = Inset(r, line);
    }
    if (down_) {
        Frame3D(target.pixels, r, line, clBtnShadow, clBtnShadow);
    } else {
        Frame3D(target.pixels, r, line, clBtnHighlight, cl3DDkShadow);
        Frame3D(target.pixels, Inset(r, line), line, clBtnFace, clBtnShadow);
    }
    const int inset = focus ? 3 : 2;
    // Both edges move by the same unit, so the caption shifts without resizing: an unfocused 75 ×
    // 25 button at 0,0 has text from 2,2 to 73,23, pressed from 3,3 to 74,24.
    const int shift = down_ ? 1 : 0;
    const TRect text{bounds.Left + inset + shift, bounds.Top + inset + shift, bounds.Right - inset + shift,
                     bounds.Bottom - inset + shift};
    // Enlarged, hinting makes a caption that just fits at 1× touch the bevel: it keeps a margin.
    DrawCaption(target, text, caption_, Font(), TAlignment::Center, Enabled(), true, kCaptionRoom);
    if (focus) DrawFocusRect(target, Inset(bounds, 4));
}

bool TButton::ReadProperty(const std::string& name, const TLayoutValue& value, TLayoutReader& reader)
{
    if (name == "Caption") SetCaption(reader.Caption(value));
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
