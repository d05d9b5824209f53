// Glyph rendering with FreeType: the two faces are opened once from the embedded font files
// and each glyph is rendered once per size.
#include "platform/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/resources/Resources.h"

namespace {

// The FreeType library with the regular and the bold face, kept until the program ends.
// Liberation Sans has the metrics of Arial and stands in for every font the layouts name,
// the 8-point window font (an 11-pixel em) included.
class TFreeType {
public:
    static TFreeType& Instance()
    {
        static TFreeType instance;
        return instance;
    }

    FT_Face Face(bool bold) { return faces_[bold]; }

private:
    TFreeType()
    {
        if (FT_Init_FreeType(&library_) != 0) throw std::runtime_error("cannot start FreeType");
        for (bool bold : {false, true}) {
            const std::span<const std::uint8_t> file =
                FindResource(bold ? "LIBERATIONSANS_BOLD" : "LIBERATIONSANS", "FONT");
            if (file.empty() || FT_New_Memory_Face(library_, file.data(), FT_Long(file.size()), 0,
                                                   &faces_[bold]) != 0)
                throw std::runtime_error(std::string("cannot load the embedded font Liberation Sans") +
                                         (bold ? " Bold" : ""));
        }
    }
    ~TFreeType() { FT_Done_FreeType(library_); }  // closes the faces too

    FT_Library library_ = nullptr;
    FT_Face faces_[2] = {};
};

// A negative height is the em itself; a positive one is the cell (ascent + descent).
int EmPixels(const TFont& font, FT_Face face)
{
    if (font.Height <= 0) return std::max(1, -font.Height);
    const double cell = double(face->ascender - face->descender) / face->units_per_EM;
    return std::max(1, int(std::lround(font.Height / cell)));
}

}  // namespace

TFontFace& TFontFace::Of(const TFont& font)
{
    static std::map<std::pair<bool, int>, std::unique_ptr<TFontFace>> sizes;
    const int em = EmPixels(font, TFreeType::Instance().Face(font.Bold));
    std::unique_ptr<TFontFace>& entry = sizes[{font.Bold, em}];
    if (!entry) entry.reset(new TFontFace(font.Bold, em));
    return *entry;
}

TFontFace::TFontFace(bool bold, int emPixels) : bold_(bold), emPixels_(emPixels)
{
    // Desktop fonts round the ascent and round the descent up: a 21-pixel em gives a
    // 19 + 5 = 24-pixel line, 19 gives 17 + 5 and 11 gives 10 + 3.
    const FT_Face face = TFreeType::Instance().Face(bold);
    const double scale = double(emPixels) / face->units_per_EM;
    ascent_ = int(std::lround(face->ascender * scale));
    descent_ = int(std::ceil(-face->descender * scale));
}

const TGlyph& TFontFace::Glyph(char32_t code)
{
    const auto found = glyphs_.find(code);
    if (found != glyphs_.end()) return found->second;

    TGlyph& glyph = glyphs_[code];
    const FT_Face face = TFreeType::Instance().Face(bold_);
    // A code the font lacks renders as its missing-glyph box; a failure leaves the glyph blank.
    if (FT_Set_Pixel_Sizes(face, 0, FT_UInt(emPixels_)) != 0 ||
        FT_Load_Char(face, FT_ULong(code), FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0)
        return glyph;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    glyph.Left = slot->bitmap_left;
    glyph.Top = slot->bitmap_top;
    glyph.Advance = int((slot->advance.x + 32) >> 6);
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return glyph;
    glyph.Width = int(bitmap.width);
    glyph.Height = int(bitmap.rows);
    glyph.Coverage.resize(std::size_t(glyph.Width) * glyph.Height);
    for (int y = 0; y < glyph.Height; ++y) {
        const unsigned char* row = bitmap.buffer + std::ptrdiff_t(y) * bitmap.pitch;
        std::copy(row, row + glyph.Width, glyph.Coverage.begin() + std::ptrdiff_t(y) * glyph.Width);
    }
    return glyph;
}

bool TFontFace::Has(char32_t code) const
{
    return FT_Get_Char_Index(TFreeType::Instance().Face(bold_), FT_ULong(code)) != 0;
}
