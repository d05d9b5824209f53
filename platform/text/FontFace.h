// One font at one size with its glyphs, rendered once by FreeType and then kept, so that
// lettering a caption again costs only look-ups.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/text/Font.h"

struct TGlyph {
    int Left = 0;     // from the pen position to the bitmap's left column
    int Top = 0;      // from the baseline up to the bitmap's top row
    int Width = 0;
    int Height = 0;
    int Advance = 0;  // whole pixels from this pen position to the next
    std::vector<std::uint8_t> Coverage;  // Width × Height grey levels, 255 fully covered
};

class TFontFace {
public:
    // The face and pixel size the font asks for; it lives as long as the program.
    static TFontFace& Of(const TFont& font);

    int Ascent() const { return ascent_; }    // pixels above the baseline
    int Descent() const { return descent_; }  // pixels below it
    const TGlyph& Glyph(char32_t code);
    // Whether the face has a glyph of its own for the character.
    bool Has(char32_t code) const;

    TFontFace(const TFontFace&) = delete;
    TFontFace& operator=(const TFontFace&) = delete;

private:
    TFontFace(bool bold, int emPixels);

    bool bold_;
    int emPixels_;
    int ascent_ = 0;
    int descent_ = 0;
    std::unordered_map<char32_t, TGlyph> glyphs_;
};
