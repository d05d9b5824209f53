// The standard look at the scales of classroom screens.
#include <gtest/gtest.h>

#include <string>

#include "platform/forms/Look.h"
#include "platform/text/Text.h"

namespace {

// The box of the pixels that are not the background, empty when there are none.
TRect Ink(const TBitmap& bitmap, TColor background)
{
    TRect ink{bitmap.Width(), bitmap.Height(), 0, 0};
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            if (bitmap.Pixel(x, y) != background)
                ink = {std::min(ink.Left, x), std::min(ink.Top, y), std::max(ink.Right, x + 1), std::max(ink.Bottom, y + 1)};
    return ink.IsEmpty() ? TRect{} : ink;
}

}  // namespace

// A caption that fits its box in units fits it at every scale: hinting at the enlarged size must
// not make it wider than the box enlarged, where its last letter would be cut off.
TEST(Look, ACaptionThatFitsInUnitsFitsAtEveryScale)
{
    const TFont labels;   // the forms' default lettering
    TFont readouts;
    readouts.Name = "Arial";
    readouts.Height = -21;
    for (const auto& [text, font] : {std::pair{"Rychlost animace", labels}, std::pair{"Zobrazit vektor rychlosti", labels},
                                     std::pair{"0,100 T", readouts}})
        for (const double factor : {0.8, 1.0, 1.25, 4.0 / 3.0, 1.8, 1.875, 2.4, 3.6}) {
            SCOPED_TRACE(std::string(text) + " at " + std::to_string(factor));
            const TDeviceScale scale{factor};
            const TRect box = Bounds(10, 5, TextWidth(text, font), TextHeight(font));
            const TRect pixels = scale.Rect(box);
            const TFont lettering = ScaledCaptionFont(text, font, box.Width(), factor, pixels.Width());
            EXPECT_LE(TextWidth(text, lettering), pixels.Width());
            // Not set much smaller than the scale asks: hinting varies a little from size to size.
            EXPECT_GE(std::abs(lettering.Height), 0.85 * factor * std::abs(font.Height));

            TBitmap bitmap(scale.Px(box.Right + 10), scale.Px(box.Bottom + 5), clWhite);
            DrawCaption({bitmap, scale, {0, 0}}, box, text, font, TAlignment::LeftJustify, true, false);
            const TRect ink = Ink(bitmap, clWhite);
            EXPECT_GE(ink.Left, pixels.Left);
            EXPECT_LE(ink.Right, pixels.Right);
        }
}
