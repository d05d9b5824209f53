// Where one form's pointer messages go: to the control under the pointer (hover), to the one
// pressed on until the button is released (capture), and the WM_MOUSELEAVE notifications the
// controls asked for (TrackMouseEvent) once the pointer has left them.
#pragma once

#include <vector>

#include "platform/graphics/Geometry.h"

class TControl;
class TForm;
struct BackendEvent;

class FormPointer {
public:
    explicit FormPointer(TForm& form) : form_(form) {}

    // A MouseMove, MouseDown, MouseUp or MouseLeave of the form's window.
    void Event(const BackendEvent& event);

    // While an event is being handled, leave notifications wait for SendLeaves.
    void HoldLeaves(bool hold) { holding_ = hold; }
    void TrackLeave(TControl* control);
    // Sends WM_MOUSELEAVE to the controls that asked and are no longer under the pointer.
    void SendLeaves();

    // The control left the form.
    void Forget(TControl* control);
    // The control was hidden or disabled: it loses the capture and the hover moves on.
    void Unusable(TControl* control);
    // The window went: nothing is under the pointer or pressed on, no notification is owed.
    void Reset();

private:
    void UpdateHover(TControl* hovered);
    void SendMouse(TControl* control, unsigned msg, TPoint formPoint, bool leftHeld);

    TForm& form_;
    TControl* hovered_ = nullptr;    // under the pointer
    TControl* captured_ = nullptr;   // pressed on: gets the mouse until the release
    std::vector<TControl*> leaveRequests_;
    TPoint pointer_;                 // in units of the form's layout
    bool inside_ = false;
    bool holding_ = false;
};
