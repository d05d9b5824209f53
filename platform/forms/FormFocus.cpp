// A form's keyboard: the focused control, the Tab order, and where a key goes.
#include "platform/forms/Form.h"

#include <algorithm>

#include "platform/forms/WinControl.h"

// Moves the keyboard focus and decides where a key goes. KeyEvent offers a key press to the form's
// own handler first, keeps Alt+F4 and Tab for the form, and passes what is left to the focused
// control. Tab runs through SelectNext, which picks a neighbour from TabList and hands it to
// SetActiveControl, where activeControl_ changes and both controls are told.
void TForm::SetActiveControl(TWinControl* control)
{
    if (control == activeControl_) return;
    TWinControl* previous = activeControl_;
    activeControl_ = control;
    if (previous) previous->DoExit();
    if (control) control->DoEnter();
}

std::vector<TWinControl*> TForm::TabList() const
{
    std::vector<TWinControl*> list;
    for (TControl* control : controls_)
        if (auto* win = dynamic_cast<TWinControl*>(control); win && win->TabStop() && win->CanFocus())
            list.push_back(win);
    // Stable, so controls with equal TabOrder keep their order in controls_.
    std::stable_sort(list.begin(), list.end(),
                     [](const TWinControl* a, const TWinControl* b) { return a->TabOrder() < b->TabOrder(); });
    return list;
}

void TForm::SelectNext(TWinControl* from, bool forward)
{
    const std::vector<TWinControl*> list = TabList();
    if (list.empty()) {
        SetActiveControl(nullptr);
        return;
    }
    const auto at = std::find(list.begin(), list.end(), from);
    const std::size_t n = list.size();
    std::size_t next;
    // A control not in the list, or none, starts at the first or last stop. Otherwise adding n - 1
    // steps back without going below zero: of three stops, back from 0 gives (0 + 2) % 3 = 2.
    if (at == list.end()) next = forward ? 0 : n - 1;
    else next = (std::size_t(at - list.begin()) + (forward ? 1 : n - 1)) % n;
    SetActiveControl(list[next]);
}

void TForm::KeyEvent(const BackendEvent& event)
{
    const bool down = event.kind == BackendEvent::Kind::KeyDown;
    keyRepeat_ = down && event.repeat;
    TKey key = event.key;
    if (down && keyPreview_ && OnKeyDown) {
        OnKeyDown(this, key, event.shift);
        // The handler swallows the key by setting it to None; any other value it leaves there is
        // what the code below acts on.
        if (key == TKey::None) return;
    }
    if (down && key == TKey::F4 && event.shift.Alt) {
        Close();
        return;
    }
    if (down && key == TKey::Tab) {
        SelectNext(activeControl_, !event.shift.Shift);
        return;
    }
    if (!activeControl_ || !activeControl_->CanFocus()) return;
    if (down) activeControl_->KeyDown(key, event.shift);
    else activeControl_->KeyUp(key, event.shift);
}
