// Drawing and measuring UTF-8 captions, anti-aliased, in the fonts the window layouts name.
#pragma once

#include <string_view>
#include <vector>

#include "platform/graphics/Pixels.h"
#include "platform/text/Font.h"

// Draws one line at the top of the box, as a desktop label does, blending the glyphs' grey
// levels over what is there; nothing outside the box or the view is touched.
void DrawText(const TPixels& target, const TRect& box, std::string_view utf8, const TFont& font, TAlignment align);

// Breaks the text into lines no wider than `width` at spaces, as many words to a line as fit; a
// word wider than that stands alone on its line. The lines point into `utf8`, without the
// spaces where they were broken.
std::vector<std::string_view> WrapText(std::string_view utf8, const TFont& font, int width);

// The advance width of the line in pixels.
int TextWidth(std::string_view utf8, const TFont& font);

// The height of a line: ascent plus descent in pixels (24 for a 21-pixel em).
int TextHeight(const TFont& font);

// Whether the font has a glyph for every character of the text, not its missing-glyph box.
bool CanDrawText(std::string_view utf8, const TFont& font);
