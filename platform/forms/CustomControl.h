// The base for windowed controls that draw themselves: Paint draws on the control's own
// canvas, a bitmap the size of the control in device pixels, which the form composes.
#pragma once

#include <memory>

#include "platform/forms/WinControl.h"
#include "platform/graphics/BitmapCanvas.h"

class TCustomControl : public TWinControl {
public:
    explicit TCustomControl(TComponent* owner);

    // Drawing outside Paint shows at the next compose as well.
    TCanvas& Canvas() { return canvas_; }

    // Paint runs again before the next compose.
    void Invalidate() override;
    void PaintTo(const TPaintTarget& target) override;
    bool Opaque() const override { return true; }   // its surface is its size, in full
    void PrepareCompose() override;
    // What Paint draws may depend on the scale beyond the control's size in pixels (a picture
    // larger than the control, a pen's width): a new scale paints it anew.
    void ScaleChanged() override { paintDue_ = true; }
    std::string ClassName() const override { return "TCustomControl"; }

protected:
    // Draws the control on Canvas(), in device pixels (DeviceScale()), cleared to the form's
    // colour before.
    virtual void Paint() {}

private:
    TBitmap surface_;
    TBitmapCanvas canvas_;
    bool paintDue_ = true;
};
