// TPictureButton: a picture that works as a button. It shows its picture at its own size, is
// a tab stop with a dotted focus mark round its edge while it has the keyboard, and clicks on
// a left press and release over it, on Enter, or on the release of Space.
#pragma once

#include "platform/forms/CustomControl.h"
#include "platform/forms/Picture.h"

class TPictureButton : public TCustomControl {
public:
    explicit TPictureButton(TComponent* owner);

    const TPicture& Picture() const { return picture_; }
    // Copies the picture in; with AutoSize the control takes its size (30 × 30 when empty).
    void SetPicture(const TPicture& value);

    bool AutoSize() const { return autoSize_; }
    // With true, applies the same sizing as SetPicture, without repainting.
    void SetAutoSize(bool value);

    // Enter and a released Space press the button as a screen reader's press does (Act). A
    // click leaves the focus where it is: the keyboard stays with the control the user chose.
    void KeyDown(TKey key, TShiftState shift) override;
    void KeyUp(TKey key, TShiftState shift) override;
    void DoExit() override;
    void PaintTo(const TPaintTarget& target) override;
    bool ReadProperty(const std::string& name, const TLayoutValue& value, TLayoutReader& reader) override;
    std::string ClassName() const override { return "TPictureButton"; }

protected:
    void Paint() override;

private:
    void FitToPicture();

    TPicture picture_;
    bool autoSize_ = false;
    bool spaceHeld_ = false;   // Space went down while the button had the focus
};
