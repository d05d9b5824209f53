// TPictureButton: a picture that works as a button, from the keyboard as well as the mouse.
#include "controls/Picturebutton.h"

#include "platform/forms/Layout.h"
#include "platform/forms/Look.h"

namespace {

constexpr int kEmptySize = 30;

}  // namespace

TPictureButton::TPictureButton(TComponent* owner) : TCustomControl(owner)
{
    SetTabStop(true);
}

void TPictureButton::SetPicture(const TPicture& value)
{
    picture_.Assign(value);
    if (autoSize_) FitToPicture();
    Invalidate();
}

void TPictureButton::SetAutoSize(bool value)
{
    autoSize_ = value;
    if (autoSize_) FitToPicture();
}

void TPictureButton::FitToPicture()
{
    int width = picture_.Width();
    int height = picture_.Height();
    if (width == 0 && height == 0) width = height = kEmptySize;
    SetBounds(Left(), Top(), width, height);
}

void TPictureButton::Paint()
{
    if (picture_.Empty()) return;
    // The picture at its own size in units, from its source of the nearest resolution.
    const TRect pixels = DeviceScale().Rect(Bounds(Left(), Top(), picture_.Width(), picture_.Height()));
    Canvas().Draw(0, 0, picture_.Sized(pixels.Width(), pixels.Height()));
}

// The focus mark is drawn over the picture at the frame's pixels, so its dots are a pen wide at
// every scale, as on the buttons; the pictures keep their edge free for it.
void TPictureButton::PaintTo(const TPaintTarget& target)
{
    TCustomControl::PaintTo(target);
    if (ShowsFocus()) DrawFocusRect(target, BoundsRect());
}

void TPictureButton::KeyDown(TKey key, TShiftState)
{
    if (key == TKey::Space) spaceHeld_ = true;
    else if (key == TKey::Enter) Act(TAccessAction::Press, 0);
}

void TPictureButton::KeyUp(TKey key, TShiftState)
{
    if (key != TKey::Space || !spaceHeld_) return;
    spaceHeld_ = false;
    Act(TAccessAction::Press, 0);
}

void TPictureButton::DoExit()
{
    spaceHeld_ = false;
    TCustomControl::DoExit();
}

bool TPictureButton::ReadProperty(const std::string& name, const TLayoutValue& value, TLayoutReader& reader)
{
    // A picture read from a layout goes into the control's picture as it is: no resizing.
    if (name == "Picture") reader.Picture(value, picture_);
    else if (name == "AutoSize") SetAutoSize(reader.Boolean(value));
    else return TCustomControl::ReadProperty(name, value, reader);
    return true;
}
