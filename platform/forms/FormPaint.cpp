// Composing a form's frame: the damaged areas, each painted from the controls under it and
// presented.
#include "platform/forms/Form.h"

#include <algorithm>

#include "platform/forms/Application.h"

void TForm::InvalidateRect(const TRect& rect)
{
    const TRect r = Intersect(rect, ClientRect());
    if (!r.IsEmpty()) damage_.Add(Scale().Rect(r));
}

void TForm::InvalidatePixels(const TRect& pixels)
{
    const TRect r = Intersect(pixels, {0, 0, PixelWidth(), PixelHeight()});
    if (!r.IsEmpty()) damage_.Add(r);
}

void TForm::Compose()
{
    if (!visible_ || !handle_) return;
    MirrorDescription();
    for (TControl* control : controls_) control->PrepareCompose();
    if (damage_.Empty()) return;
    if (controls_.empty()) {
        // Nothing on it but its colour (the backdrop): no frame to keep.
        damage_.Clear();
        Application->CurrentBackend().PresentColor(handle_, PixelWidth(), PixelHeight(), color_);
        return;
    }
    if (frame_.Empty()) frame_ = TBitmap(PixelWidth(), PixelHeight(), color_);
    // Clipped to the frame: the window keeps the size it was made with.
    const std::vector<TRect> rects = damage_.Take(frame_.BoundsRect());
    if (rects.empty()) return;

    const TDeviceScale scale = Scale();
    for (const TRect& r : rects) {
        TBitmap part(r.Width(), r.Height(), color_);
        const TPaintTarget target{part, scale, {r.Left, r.Top}};
        for (bool windowed : {false, true})
            for (TControl* control : controls_) {
                if (control->Visible() && control->Windowed() == windowed
                    && !Intersect(scale.Rect(control->BoundsRect()), r).IsEmpty())
                    control->PaintTo(target);
            }
        for (int y = 0; y < r.Height(); ++y)
            std::copy(part.Row(y), part.Row(y) + r.Width(), frame_.Row(r.Top + y) + r.Left);
    }
    Application->CurrentBackend().Present(handle_, frame_, rects);
}
