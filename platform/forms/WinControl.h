// Windowed controls: drawn above the others, focusable in tab order, keyboard driven.
#pragma once

#include "platform/forms/Control.h"

class TWinControl : public TControl {
public:
    using TControl::TControl;

    bool Windowed() const override { return true; }

    // Controls that are not tab stops are skipped by Tab and not focused by a click.
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool tabStop) { tabStop_ = tabStop; }
    // Lower numbers come first; equal numbers go in creation order.
    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int tabOrder) { tabOrder_ = tabOrder; }

    // Visible, enabled and on a form.
    bool CanFocus() const;
    bool Focused() const;
    void SetFocus();

    // Keys go to the focused control of the active form; Tab is the form's.
    virtual void KeyDown(TKey key, TShiftState shift);
    virtual void KeyUp(TKey key, TShiftState shift);
    // The focus arrived or left (the form calls these).
    virtual void DoEnter() { Invalidate(); }
    virtual void DoExit() { Invalidate(); }

    bool ReadProperty(const std::string& name, const TLayoutValue& value, TLayoutReader& reader) override;
    std::string ClassName() const override { return "TWinControl"; }

protected:
    // Whether the dotted focus rectangle belongs on the control now: focused on the active form.
    bool ShowsFocus() const;

private:
    bool tabStop_ = false;
    int tabOrder_ = 0;
};
