// How a caption is lettered: the font a control's layout names, and the horizontal alignment.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/graphics/Color.h"

struct TFont {
    std::string Name = "MS Sans Serif";
    // Negative: the character (em) height in pixels, -21 is a 21-pixel em.
    // Positive: the cell height, ascent plus descent.
    int Height = -11;
    TColor Color = clBlack;
    bool Bold = false;
};

enum class TAlignment { LeftJustify, Center, RightJustify };

// The font `factor` times as large, for lettering at device pixels: FreeType renders and hints
// it at that size, not enlarged afterwards.
inline TFont ScaledFont(TFont font, double factor)
{
    const int size = std::max(1, int(std::lround(std::abs(font.Height) * factor)));
    font.Height = font.Height < 0 ? -size : size;
    return font;
}
