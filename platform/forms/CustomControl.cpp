// Custom controls paint into their own bitmap, which the form composes like a picture.
#include "platform/forms/CustomControl.h"

#include "platform/forms/Form.h"
#include "platform/forms/Look.h"

TCustomControl::TCustomControl(TComponent* owner) : TWinControl(owner), canvas_(surface_) {}

void TCustomControl::Invalidate()
{
    paintDue_ = true;
    TWinControl::Invalidate();
}

void TCustomControl::PrepareCompose()
{
    if (paintDue_ || surface_.Width() != Width() || surface_.Height() != Height()) {
        paintDue_ = false;
        surface_ = TBitmap(Width(), Height(), Parent() ? Parent()->Color() : clBtnFace);
        canvas_.Forget();
        canvas_.TakeDamage();
        Paint();
        TWinControl::Invalidate();
    }
    for (const TRect& r : canvas_.TakeDamage()) InvalidateRect(r);
}

void TCustomControl::PaintTo(TBitmap& target, TPoint origin)
{
    DrawPicture(target, origin, surface_, Bounds(origin.X, origin.Y, Width(), Height()));
}
