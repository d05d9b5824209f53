// THoverImage: a picture control that reports the pointer entering and leaving it, and clicks.
// It does not change its own picture; its owner reacts to the events.
#pragma once

#include "platform/forms/CustomControl.h"
#include "platform/forms/Picture.h"

class THoverImage : public TCustomControl {
public:
    explicit THoverImage(TComponent* owner);

    const TPicture& Picture() const { return picture_; }
    // Copies the picture in; with AutoSize the control takes its size (30 × 30 when empty).
    void SetPicture(const TPicture& value);

    bool AutoSize() const { return autoSize_; }
    // With true, applies the same sizing as SetPicture, without repainting.
    void SetAutoSize(bool value);

    // These hide TControl's click: a release of the left button over the control reports it.
    TNotifyEvent OnClick;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;

    void WndProc(TMessage& msg) override;
    std::optional<TAccessible> Describe() const override;
    // A press is a click, reported as the pointer's release over the control is.
    void Act(TAccessAction action, int value) override;
    bool ReadProperty(const std::string& name, const TLayoutValue& value, TLayoutReader& reader) override;
    std::string ClassName() const override { return "THoverImage"; }

protected:
    void Paint() override;

private:
    void FitToPicture();

    TPicture picture_;
    bool autoSize_ = false;
    bool mouseOutside_ = true;   // the pointer has not been seen inside since creation or leaving
};
