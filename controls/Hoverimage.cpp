// THoverImage: a picture button that reports the pointer entering and leaving it, and clicks.
#include "controls/Hoverimage.h"

#include "platform/forms/Layout.h"

namespace {

// Turns mouse messages into notifications before TPictureButton sees them. mouseOutside_ folds a
// run of moves into one enter event, until a leave message sets it again. Clicks come by two
// paths, a left release in WndProc and a press through Act, and both fire this class's own
// OnClick.
void Fire(const TNotifyEvent& event, TObject* sender)
{
    if (event) event(sender);
}

}  // namespace

THoverImage::THoverImage(TComponent* owner) : TPictureButton(owner) {}

void THoverImage::WndProc(TMessage& msg)
{
    switch (msg.Msg) {
    case WM_MOUSEMOVE:
        if (mouseOutside_) {
            Fire(OnMouseEnter, this);
            mouseOutside_ = false;
            // Asked for again on each entry: the leave message is what sets mouseOutside_ back,
            // and without it the next entry would go unreported.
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
    TPictureButton::WndProc(msg);
}

bool THoverImage::ReadProperty(const std::string& name, const TLayoutValue& value, TLayoutReader& reader)
{
    if (name == "OnClick") OnClick = reader.NotifyHandler(value);
    else if (name == "OnMouseEnter") OnMouseEnter = reader.NotifyHandler(value);
    else if (name == "OnMouseLeave") OnMouseLeave = reader.NotifyHandler(value);
    else return TPictureButton::ReadProperty(name, value, reader);
    return true;
}

std::optional<TAccessible> THoverImage::Describe() const
{
    // A button without an accessible name gives no description at all, rather than one with an
    // empty name.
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
