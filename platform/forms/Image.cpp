// Picture controls: the picture unscaled at the top-left, optionally with a transparent colour.
#include "platform/forms/Image.h"

#include "platform/forms/Layout.h"
#include "platform/forms/Look.h"

TImage::TImage(TComponent* owner) : TControl(owner)
{
    SetBounds(0, 0, 105, 105);
    picture_.OnChange = [this](TObject*) { PictureChanged(); };
}

void TImage::PictureChanged()
{
    if (autoSize_ && !picture_.Empty()) SetBounds(Left(), Top(), picture_.Width(), picture_.Height());
    Invalidate();
}

TCanvas& TImage::Canvas()
{
    if (!canvas_) {
        if (picture_.Empty()) picture_.SetBitmap(TBitmap(Width(), Height()));
        canvas_ = std::make_unique<TBitmapCanvas>(picture_.Bitmap());
    }
    return *canvas_;
}

void TImage::SetTransparent(bool transparent)
{
    if (transparent == transparent_) return;
    transparent_ = transparent;
    Invalidate();
}

void TImage::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    if (autoSize_ && !picture_.Empty()) SetBounds(Left(), Top(), picture_.Width(), picture_.Height());
}

void TImage::PrepareCompose()
{
    if (canvas_) InvalidateRect(canvas_->TakeDamage());
}

void TImage::PaintTo(TBitmap& target, TPoint origin)
{
    const TBitmap& graphic = picture_.Graphic();
    if (graphic.Empty()) return;
    const TRect within = Bounds(origin.X, origin.Y, Width(), Height());
    // The key colour is read each time: the program may draw over that pixel.
    const TColor key = graphic.Pixel(0, graphic.Height() - 1);
    DrawPicture(target, origin, graphic, within, transparent_ ? &key : nullptr);
}

bool TImage::ReadProperty(const std::string& name, const TLayoutValue& value, TLayoutReader& reader)
{
    if (name == "Picture") reader.Picture(value, picture_);
    else if (name == "Transparent") SetTransparent(reader.Boolean(value));
    else if (name == "AutoSize") SetAutoSize(reader.Boolean(value));
    else return TControl::ReadProperty(name, value, reader);
    return true;
}
