// Custom controls paint into their own bitmap, which the form composes like a picture.
#include "platform/forms/CustomControl.h"

#include "platform/forms/Form.h"
#include "platform/forms/Look.h"

// Paints a control into a bitmap of its own and redoes it only when a repaint is due or the size
// in pixels has changed. PrepareCompose has to run before PaintTo, which merely copies the
// surface.
TCustomControl::TCustomControl(TComponent* owner) : TWinControl(owner), canvas_(surface_) {}

void TCustomControl::Invalidate()
{
    paintDue_ = true;
    TWinControl::Invalidate();
}

void TCustomControl::PrepareCompose()
{
    const TRect pixels = DeviceScale().Rect(BoundsRect());
    if (paintDue_ || surface_.Width() != pixels.Width() || surface_.Height() != pixels.Height()) {
        // Cleared before Paint, so an Invalidate made while painting brings another Paint at the
        // next compose.
        paintDue_ = false;
        surface_ = TBitmap(pixels.Width(), pixels.Height(), Parent() ? Parent()->Color() : clBtnFace);
        canvas_.Forget();
        canvas_.TakeDamage();
        Paint();
        // The inherited version, because this class's own would set paintDue_ again and repaint at
        // every compose.
        TWinControl::Invalidate();
    }
    for (const TRect& r : canvas_.TakeDamage()) InvalidatePixels(r);
}

void TCustomControl::PaintTo(const TPaintTarget& target)
{
    const TRect pixels = target.Rect(BoundsRect());
    DrawPicture(target.pixels, {pixels.Left, pixels.Top}, surface_, pixels);
}
