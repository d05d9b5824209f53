// The check box: a box with a tick and a caption to its right. A click or Space toggles it,
// then fires OnClick.
#pragma once

#include "platform/forms/WinControl.h"

class TCheckBox : public TWinControl {
public:
    explicit TCheckBox(TComponent* owner);

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    bool Checked() const { return checked_; }
    // Fires no event.
    void SetChecked(bool checked);

    void KeyDown(TKey key, TShiftState shift) override;
    void KeyUp(TKey key, TShiftState shift) override;
    void DoExit() override;
    void PaintTo(const TPaintTarget& target) override;
    bool ReadProperty(const std::string& name, const TLayoutValue& value, TLayoutReader& reader) override;
    std::string ClassName() const override { return "TCheckBox"; }

protected:
    // Toggles, then fires OnClick.
    void Click() override;
    std::optional<TAccessible> Describe() const override;
    void MouseDown(TPoint pos) override;
    void MouseMove(TPoint pos) override;
    void MouseUp(TPoint pos) override;

private:
    void SetDown(bool down);
    void Toggle();

    std::string caption_;
    bool checked_ = false;
    bool down_ = false;
    bool spaceHeld_ = false;
};
