// Pictures: copying, decoding, loading them from the embedded resources, and showing them at
// a size of device pixels.
#include "platform/forms/Picture.h"

#include <string>

#include "platform/graphics/AreaAverager.h"
#include "platform/graphics/ImageFile.h"
#include "platform/resources/Resources.h"

namespace {

// An undecodable image becomes an exception here, so callers need not check the result for
// emptiness.
TBitmap Decode(std::span<const std::uint8_t> bytes)
{
    TBitmap bitmap = LoadImage(bytes);
    if (bitmap.Empty()) throw Exception("not a BMP, JPEG or PNG picture");
    return bitmap;
}

// The resource's picture; empty when there is no such resource.
TBitmap DecodeResource(const std::string& name)
{
    const auto bytes = FindResource(name, "PICTURE");
    if (bytes.empty()) return {};
    try {
        return Decode(bytes);
    } catch (const Exception& e) {
        // Decode does not know where its bytes came from, so the resource's name is added here.
        throw Exception("picture resource " + name + ": " + e.what());
    }
}

}  // namespace

void TPicture::Assign(const TPicture& source)
{
    // Assigning a picture to itself changes nothing, so OnChange does not fire.
    if (&source == this) return;
    graphic_ = source.graphic_;
    larger_ = source.larger_;
    Changed();
}

void TPicture::SetBitmap(TBitmap bitmap)
{
    graphic_ = std::move(bitmap);
    larger_.clear();
    Changed();
}

void TPicture::LoadFromBytes(std::span<const std::uint8_t> bytes)
{
    // Decoding finishes before SetBitmap is entered, so bytes that fail leave the old picture in
    // place.
    SetBitmap(Decode(bytes));
}

void TPicture::LoadFromResource(std::string_view name)
{
    const std::string base(name);
    TBitmap graphic = DecodeResource(base);
    if (graphic.Empty()) throw Exception("no picture resource " + base);
    // Everything is collected in locals and moved into the members only after the last check; a
    // throw on the way leaves the picture as it was.
    std::vector<Larger> larger;
    // Counting upwards keeps the list smallest first, which the search in Sized() relies on. A
    // missing size is skipped, so 2X and 4X may exist without 3X.
    for (int times = 2; times <= 4; ++times) {
        std::string variant = base + "_" + std::to_string(times) + "X";
        const auto bytes = FindResource(variant, "PICTURE");
        if (bytes.empty()) continue;
        const std::optional<TImageSize> size = ReadImageSize(bytes);
        if (!size) throw Exception("picture resource " + variant + ": not a BMP, JPEG or PNG picture");
        // For a 16 × 12 graphic the 2X drawing must be exactly 32 × 24.
        if (size->width != times * graphic.Width() || size->height != times * graphic.Height())
            throw Exception("picture resource " + variant + ": not " + std::to_string(times) + " times the size of " +
                            base);
        larger.push_back({std::move(variant), bytes, size->width, size->height, {}});
    }
    graphic_ = std::move(graphic);
    larger_ = std::move(larger);
    Changed();
}

TBitmap& TPicture::Bitmap()
{
    // The cached resized copy stays until Changed() clears it, so Sized() can return the old look
    // if that call is left out.
    larger_.clear();
    return graphic_;
}

// Shrinking averages the source's pixels by area; enlarging (past the largest drawing) makes
// each source pixel a sharp block, blended only where two blocks share a device pixel.
const TBitmap& TPicture::Sized(int width, int height) const
{
    if (width == Width() && height == Height()) return graphic_;
    assert(!Empty() && width >= 1 && height >= 1 && "a picture shown at least one pixel each way");
    // A null pointer means the graphic itself. With a 16 × 16 graphic and drawings of 32 and 64, a
    // request for 12 uses the graphic, 24 the 32 drawing, 40 the 64 drawing, and 100 enlarges the
    // 64 drawing.
    const Larger* larger = larger_.empty() ? nullptr : &larger_.back();
    if (graphic_.Width() >= width && graphic_.Height() >= height) larger = nullptr;
    else
        for (const Larger& drawing : larger_)
            if (drawing.width >= width && drawing.height >= height) {
                larger = &drawing;
                break;
            }
    const TBitmap& source = larger ? Decoded(*larger) : graphic_;
    if (source.Width() == width && source.Height() == height) return source;
    // The size alone is enough as the key, because the source follows from it and Changed()
    // empties the cache. Only one size is kept, so alternating between two resizes each time.
    if (sized_.Width() != width || sized_.Height() != height) sized_ = ResizeByAreaAverage(source, width, height);
    return sized_;
}

const TBitmap& TPicture::Decoded(const Larger& larger) const
{
    // A failed decode leaves this empty, so the next request tries again and throws again.
    if (larger.decoded.Empty()) {
        try {
            larger.decoded = Decode(larger.bytes);
        } catch (const Exception& e) {
            throw Exception("picture resource " + larger.name + ": " + e.what());
        }
    }
    return larger.decoded;
}

void TPicture::Changed()
{
    // The cache is dropped before the handler runs, so a handler calling Sized() gets the new
    // picture.
    sized_ = TBitmap();
    if (OnChange) OnChange(this);
}
