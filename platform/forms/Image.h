// The picture control: shows its picture at its own size in units from the top-left corner, at
// the device pixels of the form's scale. Its canvas draws into a picture of the control's size
// in device pixels. A transparent image leaves out the colour of the picture's bottom-left pixel.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/forms/Control.h"
#include "platform/forms/Picture.h"
#include "platform/graphics/BitmapCanvas.h"

class TImage : public TControl {
public:
    explicit TImage(TComponent* owner);

    TPicture& Picture() { return picture_; }
    const TPicture& Picture() const { return picture_; }
    // Copies the picture in (the picture's Assign).
    void SetPicture(const TPicture& picture) { picture_.Assign(picture); }

    // The canvas over the picture's bitmap; an empty picture first gets a white bitmap the
    // size of the control in device pixels (DeviceScale()), which the canvas then draws at.
    // What is drawn shows at the next compose. A change of scale starts that picture afresh.
    TCanvas& Canvas();

    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);
    // Sizes the control to its picture whenever the picture changes.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);

    void PaintTo(const TPaintTarget& target) override;
    bool Opaque() const override;
    void PrepareCompose() override;
    void ScaleChanged() override;
    // A transparent image that moves recomposes only where its opaque pixels were and go.
    void SetBounds(int left, int top, int width, int height) override;
    bool ReadProperty(const std::string& name, const TLayoutValue& value, TLayoutReader& reader) override;
    std::string ClassName() const override { return "TImage"; }

private:
    void PictureChanged();
    // The picture as it is shown: at device pixels, with its top-left corner at the control's.
    const TBitmap& Shown() const;
    // The shown picture's pixels not of the transparent colour, in the frame's device pixels:
    // their extents row by row, as few rectangles.
    std::vector<TRect> OpaqueRects() const;

    TPicture picture_;
    std::unique_ptr<TBitmapCanvas> canvas_;
    bool transparent_ = false;
    bool autoSize_ = false;
    bool devicePixels_ = false;   // the picture is the canvas's, made at device pixels
    // A transparent image's opaque pixels at the last compose, device pixels; none while the whole
    // image is to be composed anew (a new picture or transparency).
    std::optional<std::vector<TRect>> shownOpaque_;
    bool moved_ = false;
};
