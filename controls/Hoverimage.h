// THoverImage: a picture button that reports the pointer entering and leaving it, and clicks
// on every release of the left button over it. It does not change its own picture; its owner
// reacts to the events.
#pragma once

#include "controls/Picturebutton.h"

class THoverImage : public TPictureButton {
public:
    explicit THoverImage(TComponent* owner);

    // These hide TControl's click: a release of the left button over the control reports it,
    // as do Enter and Space while it has the focus.
    TNotifyEvent OnClick;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;

    void WndProc(TMessage& msg) override;
    std::optional<TAccessible> Describe() const override;
    // A press is a click, reported as the pointer's release over the control is.
    void Act(TAccessAction action, int value) override;
    bool ReadProperty(const std::string& name, const TLayoutValue& value, TLayoutReader& reader) override;
    std::string ClassName() const override { return "THoverImage"; }

private:
    bool mouseOutside_ = true;   // the pointer has not been seen inside since creation or leaving
};
