// Reads the program's pictures (BMP, JPEG, PNG) from bytes in memory into bitmaps.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/graphics/Bitmap.h"

// Decodes a BMP, JPEG or PNG image; an alpha channel is dropped. Returns an empty bitmap when
// the bytes are not an image of those kinds.
TBitmap LoadImage(std::span<const std::uint8_t> bytes);

struct TImageSize {
    int width = 0, height = 0;
};
// The size of a BMP, JPEG or PNG image, read from its header alone; nothing when the bytes do
// not start as an image of those kinds.
std::optional<TImageSize> ReadImageSize(std::span<const std::uint8_t> bytes);
