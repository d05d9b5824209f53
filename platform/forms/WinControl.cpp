// Focus and tab order of windowed controls.
#include "platform/forms/WinControl.h"

#include "platform/forms/Form.h"
#include "platform/forms/Layout.h"

// The form holds the focus, not the control: Focused() compares the form's active control with
// this one, and SetFocus() asks the form to change it. A control without a parent cannot take the
// focus.
bool TWinControl::CanFocus() const
{
    return Parent() && Visible() && Enabled();
}

bool TWinControl::Focused() const
{
    return Parent() && Parent()->ActiveControl() == this;
}

void TWinControl::SetFocus()
{
    if (CanFocus()) Parent()->SetActiveControl(this);
}

bool TWinControl::ShowsFocus() const
{
    // Focused() is tested first because it also ensures there is a parent to ask.
    return Focused() && Parent()->Active();
}

void TWinControl::KeyDown(TKey, TShiftState) {}
void TWinControl::KeyUp(TKey, TShiftState) {}

bool TWinControl::ReadProperty(const std::string& name, const TLayoutValue& value, TLayoutReader& reader)
{
    if (name == "TabOrder") SetTabOrder(reader.Integer(value));
    else if (name == "TabStop") SetTabStop(reader.Boolean(value));
    else return TControl::ReadProperty(name, value, reader);
    return true;
}
