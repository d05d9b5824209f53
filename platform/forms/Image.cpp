// Picture controls: the picture at the top-left, optionally with a transparent colour.
#include "platform/forms/Image.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/forms/Form.h"
#include "platform/forms/Layout.h"
#include "platform/forms/Look.h"
#include "platform/graphics/RowDamage.h"

// Shows a picture and keeps its repainting small. The picture is either given in units and scaled
// by Shown, or made by Canvas directly in device pixels, and devicePixels_ tells the two apart.
// Drawing on the canvas and moving a transparent image ask for no repaint themselves;
// PrepareCompose collects both before each frame and invalidates the areas concerned. For a
// transparent image it compares the opaque area of the last compose with the one OpaqueRect finds
// now.
TImage::TImage(TComponent* owner) : TControl(owner)
{
    SetBounds(0, 0, 105, 105);
    picture_.OnChange = [this](TObject*) { PictureChanged(); };
}

void TImage::PictureChanged()
{
    if (canvas_) canvas_->Forget();
    shownOpaque_.reset();
    if (autoSize_ && !devicePixels_ && !picture_.Empty())
        SetBounds(Left(), Top(), picture_.Width(), picture_.Height());
    Invalidate();
}

TCanvas& TImage::Canvas()
{
    if (!canvas_) {
        if (picture_.Empty()) {
            const TDeviceScale scale = DeviceScale();
            // Set before the bitmap goes in, so that a PictureChanged it sets off already leaves
            // the size alone.
            devicePixels_ = true;
            picture_.SetBitmap(TBitmap(scale.Px(Width()), scale.Px(Height())));
        }
        canvas_ = std::make_unique<TBitmapCanvas>(picture_.Bitmap());
    }
    return *canvas_;
}

void TImage::ScaleChanged()
{
    // The remembered area is in pixels of the old scale.
    shownOpaque_.reset();
    if (!devicePixels_) return;
    // The canvas was built over the picture's bitmap, so it goes before that bitmap is replaced.
    // The next call to Canvas makes both anew at the new scale.
    canvas_.reset();
    picture_.SetBitmap(TBitmap());
    devicePixels_ = false;
}

const TBitmap& TImage::Shown() const
{
    if (devicePixels_) return picture_.Graphic();
    const TRect pixels = DeviceScale().Rect(Bounds(Left(), Top(), picture_.Width(), picture_.Height()));
    return picture_.Sized(pixels.Width(), pixels.Height());
}

void TImage::SetTransparent(bool transparent)
{
    if (transparent == transparent_) return;
    transparent_ = transparent;
    shownOpaque_.reset();
    Invalidate();
}

void TImage::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    if (autoSize_ && !picture_.Empty()) SetBounds(Left(), Top(), picture_.Width(), picture_.Height());
}

void TImage::SetBounds(int left, int top, int width, int height)
{
    if (!transparent_ || width != Width() || height != Height()) {
        shownOpaque_.reset();
        TControl::SetBounds(left, top, width, height);
        return;
    }
    PlaceWithoutRepaint(Bounds(left, top, width, height));
    moved_ = true;
}

void TImage::PrepareCompose()
{
    const std::vector<TRect> damage = canvas_ ? canvas_->TakeDamage() : std::vector<TRect>{};
    if (!transparent_) {
        for (const TRect& r : damage) InvalidatePixels(r);
        return;
    }
    TRect drawnOn;
    for (const TRect& r : damage) drawnOn = Union(drawnOn, r);
    if (drawnOn.IsEmpty() && !moved_ && shownOpaque_) return;
    // Only opaque pixels show, so a change can only be where they were or where they are now;
    // unless the image moved, only where it was drawn on, too.
    std::vector<TRect> opaque = OpaqueRects();
    const TRect own = DeviceScale().Rect(BoundsRect());
    const TRect drawn = OffsetRect(drawnOn, {own.Left, own.Top});
    auto changed = [&](const TRect& r) { return moved_ ? r : Intersect(r, drawn); };
    if (Parent() && Visible()) {
        if (shownOpaque_)
            for (const TRect& r : *shownOpaque_) Parent()->InvalidatePixels(changed(r));
        for (const TRect& r : opaque) Parent()->InvalidatePixels(changed(r));
    }
    shownOpaque_ = std::move(opaque);
    moved_ = false;
}

std::vector<TRect> TImage::OpaqueRects() const
{
    if (picture_.Empty()) return {};
    const TBitmap& graphic = Shown();
    const TPoint keyAt{0, graphic.Height() - 1};
    const TColor key = graphic.Pixel(keyAt.X, keyAt.Y);
    // Where the transparent colour is the one the canvas last cleared the picture to, opaque
    // pixels can only be where it has drawn since.
    const bool drawnOnly = canvas_ && &graphic == &picture_.Graphic() && !canvas_->DrawnRect().Contains(keyAt);
    const TRect scan = drawnOnly ? canvas_->DrawnRect() : graphic.BoundsRect();
    RowDamage found;
    for (int y = scan.Top; y < scan.Bottom; ++y) {
        const TColor* row = graphic.Row(y);
        const TSpan drawn = drawnOnly ? canvas_->DrawnSpan(y) : TSpan{y, scan.Left, scan.Right};
        int x = drawn.X0;
        while (x < drawn.X1 && row[x] == key) ++x;
        if (x == drawn.X1) continue;
        int right = drawn.X1;
        while (row[right - 1] == key) --right;
        found.Add({x, y, right, y + 1});
    }
    const TRect own = DeviceScale().Rect(BoundsRect());
    std::vector<TRect> rects;
    for (const TRect& r : found.Take()) {
        const TRect shown = Intersect(OffsetRect(r, {own.Left, own.Top}), own);
        if (!shown.IsEmpty()) rects.push_back(shown);
    }
    return rects;
}

// A picture without transparency that reaches the control's edges.
bool TImage::Opaque() const
{
    if (transparent_ || picture_.Empty()) return false;
    const TBitmap& shown = Shown();
    const TRect own = DeviceScale().Rect(BoundsRect());
    return shown.Width() >= own.Width() && shown.Height() >= own.Height();
}

void TImage::PaintTo(const TPaintTarget& target)
{
    if (picture_.Empty()) return;
    const TBitmap& shown = Shown();
    const TRect within = target.Rect(BoundsRect());
    // The key colour is read each time: the program may draw over that pixel.
    const TColor key = shown.Pixel(0, shown.Height() - 1);
    if (!transparent_ || !shownOpaque_) {
        DrawPicture(target.pixels, {within.Left, within.Top}, shown, within, transparent_ ? &key : nullptr);
        return;
    }
    // An overlay is mostly its transparent colour: it is copied only where its opaque pixels are,
    // as found at this compose's PrepareCompose.
    for (const TRect& opaque : *shownOpaque_) {
        const TRect part = Intersect(OffsetRect(opaque, {-target.offset.X, -target.offset.Y}), within);
        if (!part.IsEmpty()) DrawPicture(target.pixels, {within.Left, within.Top}, shown, part, &key);
    }
}

bool TImage::ReadProperty(const std::string& name, const TLayoutValue& value, TLayoutReader& reader)
{
    // AutoSize may come after Picture: SetAutoSize also fits the control to a picture already
    // there.
    if (name == "Picture") reader.Picture(value, picture_);
    else if (name == "Transparent") SetTransparent(reader.Boolean(value));
    else if (name == "AutoSize") SetAutoSize(reader.Boolean(value));
    else return TControl::ReadProperty(name, value, reader);
    return true;
}
