// A picture as controls hold it: one bitmap graphic, read from BMP, JPEG or PNG bytes, and
// for a picture from the resources the same drawing at 2×, 3× and 4× where there is one, so it
// stays sharp on a screen that shows the window enlarged. A larger drawing is decoded the first
// time it is shown: a window at one scale needs one of them, and a hidden control none.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/Component.h"
#include "platform/graphics/Bitmap.h"

class TPicture : public TObject {
public:
    TPicture() = default;
    TPicture(const TPicture&) = delete;
    TPicture& operator=(const TPicture&) = delete;

    // Makes this picture a copy of the other one, its larger drawings included.
    void Assign(const TPicture& source);
    // The picture is then this one bitmap, with no larger drawings.
    void SetBitmap(TBitmap bitmap);
    // Decodes the bytes; throws Exception when they are not a picture. No larger drawings.
    void LoadFromBytes(std::span<const std::uint8_t> bytes);
    // Loads the resource `name` of type "PICTURE", and finds name_2X, name_3X and name_4X, its
    // drawing at that many times the size, where they exist. Throws Exception naming the
    // resource when `name` is missing, or one of them is not a picture or not of its size (by
    // its header; a larger drawing that does not decode throws where it is first shown).
    void LoadFromResource(std::string_view name);

    // The size in layout pixels: the graphic's.
    int Width() const { return graphic_.Width(); }
    int Height() const { return graphic_.Height(); }
    bool Empty() const { return graphic_.Empty(); }
    const TBitmap& Graphic() const { return graphic_; }
    // For drawing into the graphic in place; call Changed() afterwards. The larger drawings
    // are dropped, as they would no longer match.
    TBitmap& Bitmap();

    // The picture shown width × height device pixels: the graphic itself at its own size, else
    // the smallest source at least that large each way (the largest when none is), resized to it.
    // The reference holds until the picture changes or is asked for at another size.
    const TBitmap& Sized(int width, int height) const;

    // Fires OnChange: the owner of the picture updates its look.
    void Changed();
    TNotifyEvent OnChange;

private:
    // A larger drawing of a resource: its size read at loading, its pixels when first shown.
    struct Larger {
        std::string name;
        std::span<const std::uint8_t> bytes;   // the resource's, which live as long as the process
        int width = 0, height = 0;
        mutable TBitmap decoded;                // empty until first shown
    };
    const TBitmap& Decoded(const Larger& larger) const;

    TBitmap graphic_;
    std::vector<Larger> larger_;  // the same drawing at 2×, 3×, 4×: those there are, smallest first
    mutable TBitmap sized_;        // the last Sized() that was resized, empty when there is none
};
