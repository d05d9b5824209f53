// A picture as controls hold it: one bitmap graphic, read from BMP, JPEG or PNG bytes.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/forms/Component.h"
#include "platform/graphics/Bitmap.h"

class TPicture : public TObject {
public:
    TPicture() = default;
    TPicture(const TPicture&) = delete;
    TPicture& operator=(const TPicture&) = delete;

    // Makes this picture a copy of the other one.
    void Assign(const TPicture& source);
    void SetBitmap(TBitmap bitmap);
    // Decodes the bytes; throws Exception when they are not a picture.
    void LoadFromBytes(std::span<const std::uint8_t> bytes);
    // Loads the resource `name` of type "PICTURE"; throws Exception naming it when missing.
    void LoadFromResource(std::string_view name);

    int Width() const { return graphic_.Width(); }
    int Height() const { return graphic_.Height(); }
    bool Empty() const { return graphic_.Empty(); }
    const TBitmap& Graphic() const { return graphic_; }
    // For drawing into the graphic in place; call Changed() afterwards.
    TBitmap& Bitmap() { return graphic_; }

    // Fires OnChange: the owner of the picture updates its look.
    void Changed();
    TNotifyEvent OnChange;

private:
    TBitmap graphic_;
};
