// TDragHandle: a disc taken and dragged by the pointer.
#include "controls/DragHandle.h"

#include "platform/forms/Messages.h"

TDragHandle::TDragHandle(TComponent* owner) : TShape(owner)
{
    SetShape(stCircle);
    SetCursor(TCursor::HandPoint);
}

void TDragHandle::SetPosition(int position, int max, std::string text)
{
    position_ = position;
    max_ = max;
    positionText_ = std::move(text);
}

void TDragHandle::WndProc(TMessage& msg)
{
    const TPoint at = MousePos(msg);
    // The message's point is relative to the handle, so the handle's corner is added: (5, 5) on a
    // handle at (100, 40) becomes (105, 45) on the form.
    const TPoint formPoint{at.X + Left(), at.Y + Top()};
    switch (msg.Msg) {
    case WM_LBUTTONDOWN: dragging_ = true; break;
    case WM_MOUSEMOVE:
        // The button is checked besides the flag, so a release the handle never received cannot
        // leave it following a bare pointer.
        if (dragging_ && (msg.WParam & MK_LBUTTON) && OnDrag) OnDrag(formPoint);
        break;
    case WM_LBUTTONUP:
    case WM_CANCELMODE: dragging_ = false; break;
    }
    TShape::WndProc(msg);
}

std::optional<TAccessible> TDragHandle::Describe() const
{
    TAccessible node;
    node.role = TAccessRole::Slider;
    node.name = AccessibleName();
    node.value = position_;
    node.min = 0;
    node.max = max_;
    node.valueText = positionText_;
    return node;
}

void TDragHandle::Act(TAccessAction action, int value)
{
    // position_ is left alone here; the described value changes only through SetPosition.
    if (action == TAccessAction::SetValue && OnSetPosition) OnSetPosition(value);
}
