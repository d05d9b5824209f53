// Controls: bounds and state changes that recompose the form, and the default handling of the
// mouse messages.
#include "platform/forms/Control.h"

#include "platform/forms/Form.h"
#include "platform/forms/Layout.h"

// Holds a control's place and state and turns each change into an area for the form to compose
// again. The setters ask for that area, then tell the form through ControlChanged and
// ControlShown, so that it can move the focus or close an open list. Nothing is asked for while
// the control has no form or is hidden, which decides the order of steps in the setters. Mouse
// messages enter at WndProc, which tracks the press in pressed_ and passes them to the virtual
// handlers and Click.
TControl::TControl(TComponent* owner) : TComponent(owner) {}

TControl::~TControl()
{
    // The form lists the control by plain pointer, so the control takes itself off before its
    // memory goes.
    SetParent(nullptr);
}

void TControl::SetParent(TForm* parent)
{
    if (parent == parent_) return;
    if (parent_) {
        // Must come while parent_ still points to the old form, which has to compose the area left
        // behind.
        Invalidate();
        parent_->RemoveControl(this);
    }
    parent_ = parent;
    if (parent_) {
        parent_->InsertControl(this);
        // The form's font is copied here, once; a later change of it does not reach the control
        // through this path.
        if (parentFont_) font_ = parent_->Font();
        Invalidate();
    }
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    const TRect bounds = Bounds(left, top, std::max(width, 0), std::max(height, 0));
    if (bounds == bounds_) return;
    // The area is cut to bounds_, so the old place is asked for before the change and the new one
    // after it.
    Invalidate();
    bounds_ = bounds;
    Invalidate();
}

void TControl::SetVisible(bool visible)
{
    if (visible == visible_) return;
    // A hidden control's requests are dropped, so the request comes before hiding but after
    // showing.
    if (!visible) Invalidate();
    visible_ = visible;
    if (visible) Invalidate();
    if (parent_) parent_->ControlChanged(this);
    if (parent_ && visible) parent_->ControlShown(this);
}

void TControl::SetEnabled(bool enabled)
{
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // A control disabled in mid-press forgets the press, so the release makes no click even if it
    // is enabled again by then.
    if (!enabled) pressed_ = false;
    Invalidate();
    if (parent_) parent_->ControlChanged(this);
}

void TControl::SetCursor(TCursor cursor)
{
    cursor_ = cursor;
}

void TControl::SetFont(const TFont& font)
{
    font_ = font;
    parentFont_ = false;
    FontChanged();
    Invalidate();
}

bool TControl::HitTest(TPoint formPoint) const
{
    return visible_ && enabled_ && bounds_.Contains(formPoint);
}

void TControl::Invalidate()
{
    InvalidateRect({0, 0, Width(), Height()});
}

void TControl::InvalidateRect(const TRect& rect)
{
    if (!parent_ || !visible_) return;
    // Moves the rectangle into the form's units, then cuts it to the control: for one at (10, 20)
    // sized 30 by 10, {25, 0, 40, 5} becomes {35, 20, 50, 25} and then {35, 20, 40, 25}.
    parent_->InvalidateRect(Intersect(OffsetRect(rect, {Left(), Top()}), bounds_));
}

void TControl::InvalidatePixels(const TRect& pixels)
{
    if (!parent_ || !visible_) return;
    const TDeviceScale scale = parent_->Scale();
    const TRect own = scale.Rect(bounds_);
    parent_->InvalidatePixels(Intersect(OffsetRect(pixels, {own.Left, own.Top}), own));
}

TDeviceScale TControl::DeviceScale() const
{
    return parent_ ? parent_->Scale() : TDeviceScale{};
}

void TControl::WndProc(TMessage& msg)
{
    const TPoint pos = MousePos(msg);
    switch (msg.Msg) {
    case WM_LBUTTONDOWN:
        pressed_ = true;
        MouseDown(pos);
        break;
    case WM_MOUSEMOVE:
        MouseMove(pos);
        break;
    case WM_LBUTTONUP: {
        // Read and cleared before MouseUp, whose handler therefore sees the button as released.
        // The click needs a press that began here, a release inside and a control still enabled
        // after MouseUp.
        const bool wasPressed = pressed_;
        pressed_ = false;
        MouseUp(pos);
        if (wasPressed && Inside(pos) && enabled_) Click();
        break;
    }
    case WM_MOUSEWHEEL:
        MouseWheel(pos, WheelDelta(msg) / WHEEL_DELTA);
        break;
    case WM_CANCELMODE:   // let go, as a release would, but without the click
        pressed_ = false;
        MouseUp(pos);
        break;
    default:
        break;
    }
}

void TControl::MouseDown(TPoint) {}
void TControl::MouseMove(TPoint) {}
void TControl::MouseUp(TPoint) {}
void TControl::MouseWheel(TPoint, int) {}

void TControl::Click()
{
    if (OnClick) OnClick(this);
}

bool TControl::ReadProperty(const std::string& name, const TLayoutValue& value, TLayoutReader& reader)
{
    if (name == "Left") SetLeft(reader.Integer(value));
    else if (name == "Top") SetTop(reader.Integer(value));
    else if (name == "Width") SetWidth(reader.Integer(value));
    else if (name == "Height") SetHeight(reader.Integer(value));
    else if (name == "Visible") SetVisible(reader.Boolean(value));
    else if (name == "Enabled") SetEnabled(reader.Boolean(value));
    else if (name == "Cursor") SetCursor(reader.Enum<TCursor>(value, {{"crDefault", crDefault}, {"crHandPoint", crHandPoint}}));
    else if (name == "OnClick") OnClick = reader.NotifyHandler(value);
    else if (name == "ParentFont") parentFont_ = reader.Boolean(value);
    else if (name.starts_with("Font.")) {
        // Changes one property on a copy, so the others keep their values; SetFont then ends the
        // following of the form's font.
        TFont font = font_;
        if (!reader.FontProperty(name, value, font)) return false;
        SetFont(font);
    } else return TComponent::ReadProperty(name, value, reader);
    return true;
}

std::optional<TAccessible> TControl::Describe() const
{
    if (accessibleName_.empty()) return std::nullopt;
    TAccessible node;
    node.role = OnClick ? TAccessRole::ImageButton : TAccessRole::Picture;
    node.name = accessibleName_;
    return node;
}

void TControl::Act(TAccessAction action, int)
{
    if (action == TAccessAction::Press) Click();
}
