// THoverImage: a picture control that reports the pointer entering and leaving it, and clicks.
#include "controls/Hoverimage.h"

#include "platform/forms/Layout.h"

namespace {

constexpr int kEmptySize = 30;

void Fire(const TNotifyEvent& event, TObject* sender)
{
    if (event) event(sender);
}

}  // namespace

THoverImage::THoverImage(TComponent* owner) : TCustomControl(owner) {}

void THoverImage::SetPicture(const TPicture& value)
{
    picture_.Assign(value);
    if (autoSize_) FitToPicture();
    Invalidate();
}

void THoverImage::SetAutoSize(bool value)
{
    autoSize_ = value;
    if (autoSize_) FitToPicture();
}

void THoverImage::FitToPicture()
{
    int width = picture_.Width();
    int height = picture_.Height();
    if (width == 0 && height == 0) width = height = kEmptySize;
    SetBounds(Left(), Top(), width, height);
}

void THoverImage::Paint()
{
    if (picture_.Empty()) return;
    // The picture at its own size in units, from its source of the nearest resolution.
    const TRect pixels = DeviceScale().Rect(Bounds(Left(), Top(), picture_.Width(), picture_.Height()));
    Canvas().Draw(0, 0, picture_.Sized(pixels.Width(), pixels.Height()));
}

void THoverImage::WndProc(TMessage& msg)
{
    switch (msg.Msg) {
    case WM_MOUSEMOVE:
        if (mouseOutside_) {
            Fire(OnMouseEnter, this);
            mouseOutside_ = false;
            TrackMouseEvent({TME_LEAVE, this, HOVER_DEFAULT});
        }
        break;
    case WM_LBUTTONUP:
        // Reported on the release, wherever the button went down.
        Fire(OnClick, this);
        break;
    case WM_MOUSELEAVE:
        Fire(OnMouseLeave, this);
        mouseOutside_ = true;
        break;
    }
    TCustomControl::WndProc(msg);
}

bool THoverImage::ReadProperty(const std::string& name, const TLayoutValue& value, TLayoutReader& reader)
{
    // A picture read from a layout goes into the control's picture as it is: no resizing.
    if (name == "Picture") reader.Picture(value, picture_);
    else if (name == "AutoSize") SetAutoSize(reader.Boolean(value));
    else if (name == "OnClick") OnClick = reader.NotifyHandler(value);
    else if (name == "OnMouseEnter") OnMouseEnter = reader.NotifyHandler(value);
    else if (name == "OnMouseLeave") OnMouseLeave = reader.NotifyHandler(value);
    else return TCustomControl::ReadProperty(name, value, reader);
    return true;
}

std::optional<TAccessible> THoverImage::Describe() const
{
    if (AccessibleName().empty()) return std::nullopt;
    TAccessible node;
    node.role = TAccessRole::ImageButton;
    node.name = AccessibleName();
    return node;
}

void THoverImage::Act(TAccessAction action, int)
{
    if (action == TAccessAction::Press) Fire(OnClick, this);
}
