// Routing the pointer within a form: hover, capture and the pointer-leave notification.
#include "platform/forms/FormPointer.h"

#include <algorithm>
#include <utility>

#include "platform/forms/Application.h"
#include "platform/forms/Form.h"

// Every kind but leave and cancel first converts the position to layout units and finds the hover
// anew, so the cases below work with the control under the pointer now.
void FormPointer::Event(const BackendEvent& event)
{
    // The capture outlives the leave, so a control pressed on still gets the moves and the release
    // that arrive from outside.
    if (event.kind == BackendEvent::Kind::MouseLeave) {
        inside_ = false;
        hovered_ = nullptr;
        return;
    }
    if (event.kind == BackendEvent::Kind::MouseCancel) {
        if (TControl* target = std::exchange(captured_, nullptr)) SendMouse(target, WM_CANCELMODE, pointer_, false);
        return;
    }
    const TPoint pos = form_.Scale().ToLayout(event.pos);
    pointer_ = pos;
    inside_ = true;
    UpdateHover(form_.ControlAt(pos));
    switch (event.kind) {
    case BackendEvent::Kind::MouseMove:
        if (TControl* target = captured_ ? captured_ : hovered_)
            SendMouse(target, WM_MOUSEMOVE, pos, captured_ != nullptr);
        break;
    case BackendEvent::Kind::MouseDown:
        // This and the activation can run code that hides controls, so hovered_ is read for the
        // capture only after both.
        form_.PressAt(pos);
        if (!form_.Active()) {
            // A click activates the window, as a window manager would.
            form_.BringToFront();
            form_.Activate();
        }
        if (event.button == 1 && hovered_) {
            captured_ = hovered_;
            SendMouse(captured_, WM_LBUTTONDOWN, pos, true);
        }
        break;
    case BackendEvent::Kind::MouseWheel:
        // To the control under the pointer, as a pointer's wheel goes on every desktop today.
        if (hovered_) {
            // The signed delta goes in the high word. One step back, -1, gives -120, as 16 bits
            // 0xFF88, and so 0xFF880000; without the 16-bit cast the sign would spread above that
            // word.
            const std::uintptr_t delta = std::uint16_t(std::int16_t(event.value * WHEEL_DELTA));
            TMessage m{WM_MOUSEWHEEL, delta << 16,
                       MakeMouseLParam({pos.X - hovered_->Left(), pos.Y - hovered_->Top()})};
            hovered_->WndProc(m);
        }
        break;
    case BackendEvent::Kind::MouseUp:
        if (event.button == 1) {
            // The release goes to the control pressed on, wherever the pointer is now. The capture
            // ends before the message, so a handler already finds it gone.
            TControl* target = captured_ ? captured_ : hovered_;
            captured_ = nullptr;
            if (target) SendMouse(target, WM_LBUTTONUP, pos, false);
        }
        break;
    default: break;
    }
}

void FormPointer::TrackLeave(TControl* control)
{
    if (std::find(leaveRequests_.begin(), leaveRequests_.end(), control) == leaveRequests_.end())
        leaveRequests_.push_back(control);
    // Outside an event there is nothing to wait for: a control not under the pointer is notified
    // at once.
    if (!holding_) SendLeaves();
}

void FormPointer::SendLeaves()
{
    // Each request is answered once; a handler may ask again or change the list.
    for (std::size_t i = 0; i < leaveRequests_.size();) {
        TControl* control = leaveRequests_[i];
        if (inside_ && control == hovered_) {
            ++i;
            continue;
        }
        // Taken off before the call, since the handler may add to the list or shrink it. The index
        // stays, as the next request has moved into this place.
        leaveRequests_.erase(leaveRequests_.begin() + std::ptrdiff_t(i));
        TMessage msg{WM_MOUSELEAVE};
        control->WndProc(msg);
    }
}

void FormPointer::Forget(TControl* control)
{
    std::erase(leaveRequests_, control);
    if (hovered_ == control) hovered_ = nullptr;
    if (captured_ == control) captured_ = nullptr;
}

// A leave request stays listed, so the control still gets its WM_MOUSELEAVE once the hover has
// moved on.
void FormPointer::Unusable(TControl* control)
{
    if (captured_ == control) captured_ = nullptr;
    if (inside_) UpdateHover(form_.ControlAt(pointer_));
}

void FormPointer::Reset()
{
    hovered_ = captured_ = nullptr;
    leaveRequests_.clear();
    inside_ = false;
}

void FormPointer::UpdateHover(TControl* hovered)
{
    hovered_ = hovered;
    Application->ShowCursor(hovered ? hovered->Cursor() : crDefault);
}

void FormPointer::SendMouse(TControl* control, unsigned msg, TPoint formPoint, bool leftHeld)
{
    // A form point (130, 50) on a control at (100, 40) becomes (30, 10); under capture the result
    // can be negative.
    TMessage m{msg, leftHeld ? MK_LBUTTON : 0,
               MakeMouseLParam({formPoint.X - control->Left(), formPoint.Y - control->Top()})};
    control->WndProc(m);
}

bool TrackMouseEvent(const TTrackMouseEvent& request)
{
    if (!(request.Flags & TME_LEAVE) || !request.Track || !request.Track->Parent()) return false;
    request.Track->Parent()->TrackLeave(request.Track);
    return true;
}
