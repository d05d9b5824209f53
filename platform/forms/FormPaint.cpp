// Composing a form's frame: the damaged areas, each painted from the controls under it and
// presented.
#include "platform/forms/Form.h"

#include <vector>

#include "platform/forms/Application.h"
#include "platform/forms/Look.h"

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

void TForm::Compose(bool describe)
{
    if (!visible_ || !handle_) return;
    if (describe) MirrorDescription();
    for (TControl* control : controls_) control->PrepareCompose();
    if (damage_.Empty()) return;
    if (controls_.empty()) {
        // Nothing on it but its colour (the backdrop): no frame to keep.
        damage_.Clear();
        Application->CurrentBackend().PresentColor(handle_, PixelWidth(), PixelHeight(), color_);
        return;
    }
    // Each damaged part is painted once, straight into the window's own pixels.
    Backend& backend = Application->CurrentBackend();
    const TPixels surface = backend.Surface(handle_);
    const std::vector<TRect> rects =
        damage_.Take(Intersect(surface.BoundsRect(), {0, 0, PixelWidth(), PixelHeight()}));
    const TDeviceScale scale = Scale();
    // The order they are painted in, windowed ones last, with where each lies in device pixels
    // and whether it hides what is beneath: found once a frame, asked of every part.
    struct Layer {
        TControl* control;
        TRect pixels;
        bool opaque;
    };
    std::vector<Layer> order;
    for (bool windowed : {false, true})
        for (TControl* control : controls_)
            if (control->Visible() && control->Windowed() == windowed)
                order.push_back({control, scale.Rect(control->BoundsRect()), control->Opaque()});
    for (const TRect& r : rects) {
        const TPaintTarget target{surface.Part(r), scale, {r.Left, r.Top}};
        // Painting starts at the topmost control that covers the whole part: nothing beneath it
        // shows. Without one, the form's colour is the ground.
        auto covers = [&](const Layer& layer) { return layer.opaque && Intersect(layer.pixels, r) == r; };
        std::size_t start = order.size();
        while (start > 0 && !covers(order[start - 1])) --start;
        if (start == 0) FillPixels(target.pixels, target.pixels.BoundsRect(), color_);
        else --start;
        for (std::size_t i = start; i < order.size(); ++i)
            if (!Intersect(order[i].pixels, r).IsEmpty()) order[i].control->PaintTo(target);
    }
    backend.Present(handle_, rects);
}
