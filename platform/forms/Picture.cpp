// Pictures: copying, decoding and loading them from the embedded resources.
#include "platform/forms/Picture.h"

#include <string>

#include "platform/resources/Resources.h"
#include "platform/graphics/ImageFile.h"

void TPicture::Assign(const TPicture& source)
{
    if (&source == this) return;
    graphic_ = source.graphic_;
    Changed();
}

void TPicture::SetBitmap(TBitmap bitmap)
{
    graphic_ = std::move(bitmap);
    Changed();
}

void TPicture::LoadFromBytes(std::span<const std::uint8_t> bytes)
{
    TBitmap bitmap = LoadImage(bytes);
    if (bitmap.Empty()) throw Exception("not a BMP, JPEG or PNG picture");
    SetBitmap(std::move(bitmap));
}

void TPicture::LoadFromResource(std::string_view name)
{
    const auto bytes = FindResource(name, "PICTURE");
    if (bytes.empty()) throw Exception("no picture resource " + std::string(name));
    try {
        LoadFromBytes(bytes);
    } catch (const Exception& e) {
        throw Exception("picture resource " + std::string(name) + ": " + e.what());
    }
}

void TPicture::Changed()
{
    if (OnChange) OnChange(this);
}
