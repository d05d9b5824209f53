// Reads BMP, JPEG and PNG pictures from memory with stb_image.
#include "platform/graphics/ImageFile.h"

#include <climits>
#include <memory>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_BMP
#define STBI_ONLY_JPEG
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_THREAD_LOCALS   // pictures are read on the program's one thread
#include <stb/stb_image.h>

// Decodes pictures with stb_image, either in full into a bitmap or only as far as their
// dimensions. Both functions turn away empty input and input longer than INT_MAX, since the
// library takes the length as an int.
TBitmap LoadImage(std::span<const std::uint8_t> bytes)
{
    if (bytes.empty() || bytes.size() > INT_MAX) return {};
    int width = 0, height = 0, channels = 0;
    // The library is asked for 3 channels whatever the picture holds, so the copy below can step 3
    // bytes a pixel. The pointer frees the buffer on every way out.
    const std::unique_ptr<stbi_uc, void (*)(void*)> rgb(
        stbi_load_from_memory(bytes.data(), int(bytes.size()), &width, &height, &channels, 3),
        stbi_image_free);
    if (!rgb) return {};
    TBitmap bitmap(width, height);
    const stbi_uc* source = rgb.get();
    for (int y = 0; y < height; ++y) {
        TColor* row = bitmap.Row(y);
        // The decoded rows follow each other without padding, so `source` runs on from one row to
        // the next.
        for (int x = 0; x < width; ++x, source += 3) row[x] = RGB(source[0], source[1], source[2]);
    }
    return bitmap;
}

std::optional<TImageSize> ReadImageSize(std::span<const std::uint8_t> bytes)
{
    if (bytes.empty() || bytes.size() > INT_MAX) return std::nullopt;
    TImageSize size;
    int channels = 0;
    if (stbi_info_from_memory(bytes.data(), int(bytes.size()), &size.width, &size.height, &channels) == 0)
        return std::nullopt;
    return size;
}
