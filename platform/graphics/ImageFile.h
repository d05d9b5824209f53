// Reads the program's pictures (BMP, JPEG, PNG) from bytes in memory into bitmaps.
#pragma once

#include <cstdint>
#include <span>

#include "platform/graphics/Bitmap.h"

// Decodes a BMP, JPEG or PNG image; an alpha channel is dropped. Returns an empty bitmap when
// the bytes are not an image of those kinds.
TBitmap LoadImage(std::span<const std::uint8_t> bytes);
