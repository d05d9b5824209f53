// Writes a bitmap as a PNG file for people to look at.
#include "platform/graphics/PngFile.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <vector>

// Repacks the pixels as three bytes each, row by row from the top, and hands them to
// stb_image_write for encoding.
bool SavePng(const TBitmap& bitmap, const std::string& path)
{
    std::vector<unsigned char> rgb;
    rgb.reserve(std::size_t(bitmap.Width()) * bitmap.Height() * 3);
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x) {
            const TColor c = bitmap.Pixel(x, y);
            rgb.insert(rgb.end(), {RedOf(c), GreenOf(c), BlueOf(c)});
        }
    // Rows are packed without padding, so the stride is exactly three bytes per pixel.
    return stbi_write_png(path.c_str(), bitmap.Width(), bitmap.Height(), 3, rgb.data(),
                          bitmap.Width() * 3) != 0;
}
