// The push button: pressed look while held, OnClick on release inside, Space or Enter when
// focused; greyed and inert when disabled.
#pragma once

#include "platform/forms/WinControl.h"

class TButton : public TWinControl {
public:
    explicit TButton(TComponent* owner);

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);

    void KeyDown(TKey key, TShiftState shift) override;
    void KeyUp(TKey key, TShiftState shift) override;
    void DoExit() override;
    std::optional<TAccessible> Describe() const override;
    void PaintTo(const TPaintTarget& target) override;
    bool ReadProperty(const std::string& name, const TLayoutValue& value, TLayoutReader& reader) override;
    std::string ClassName() const override { return "TButton"; }

protected:
    void MouseDown(TPoint pos) override;
    void MouseMove(TPoint pos) override;
    void MouseUp(TPoint pos) override;

private:
    void SetDown(bool down);

    std::string caption_;
    bool down_ = false;        // drawn pressed
    bool spaceHeld_ = false;
};
