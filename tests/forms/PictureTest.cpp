// A picture shown at a size of device pixels: its own graphic at 1×, its larger drawings where
// they fit, resized from the next larger one in between, and never a stale resize.
#include "platform/forms/Picture.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/graphics/AreaAverager.h"
#include "platform/resources/Resources.h"

namespace {

// SWATCH is 4 × 4 red, SWATCH_2X 8 × 8 green and white, SWATCH_4X 16 × 16 blue and white, each
// colour its own so a result shows which drawing it came from; there is no SWATCH_3X.
TBitmap Drawing(const std::string& name)
{
    TPicture picture;
    picture.LoadFromResource(name);
    return picture.Graphic();
}

}  // namespace

TEST(Picture, SizedTakesTheSmallestDrawingAtLeastThatLarge)
{
    struct Case {
        int width, height;
        const char* source;
    } const cases[] = {
        {3, 3, "SWATCH"},       // below 1×: the graphic shrunk
        {5, 5, "SWATCH_2X"},    // 1.25×
        {7, 7, "SWATCH_2X"},    // 1.75×
        {8, 8, "SWATCH_2X"},    // 2×: the drawing itself
        {12, 12, "SWATCH_4X"},  // 3×, no drawing of its own: the next larger shrunk
        {9, 7, "SWATCH_4X"},    // wide enough only there
        {16, 16, "SWATCH_4X"},  // 4×
        {20, 20, "SWATCH_4X"},  // 5×: the largest enlarged
        {40, 12, "SWATCH_4X"},  // enlarged one way, shrunk the other
    };
    TPicture picture;
    picture.LoadFromResource("SWATCH");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const TBitmap source = Drawing(c.source);
        const TBitmap& sized = picture.Sized(c.width, c.height);
        ASSERT_EQ(sized.Width(), c.width);
        ASSERT_EQ(sized.Height(), c.height);
        EXPECT_EQ(sized.Pixel(0, 0), source.Pixel(0, 0));
        EXPECT_EQ(sized, ResizeByAreaAverage(source, c.width, c.height));
    }
    EXPECT_EQ(&picture.Sized(4, 4), &picture.Graphic()) << "at its own size the graphic itself";
    EXPECT_EQ(&picture.Sized(7, 7), &picture.Sized(7, 7)) << "asked again, the same resize";
}

// Once the picture is one bitmap, every size comes from it; a copy keeps the larger drawings.
TEST(Picture, LargerDrawingsGoWithTheDrawingTheyMatch)
{
    TPicture loaded;
    loaded.LoadFromResource("SWATCH");
    const TBitmap red = loaded.Graphic();
    const TBitmap doubled = ResizeByAreaAverage(red, 8, 8);

    TPicture copy;
    copy.Assign(loaded);
    EXPECT_EQ(copy.Sized(8, 8), Drawing("SWATCH_2X"));

    TPicture set;
    set.LoadFromResource("SWATCH");
    set.SetBitmap(red);
    EXPECT_EQ(set.Sized(8, 8), doubled);

    TPicture decoded;
    decoded.LoadFromResource("SWATCH");
    decoded.LoadFromBytes(FindResource("SWATCH", "PICTURE"));
    EXPECT_EQ(decoded.Sized(8, 8), doubled);

    TPicture drawnOn;
    drawnOn.LoadFromResource("SWATCH");
    drawnOn.Bitmap().Pixel(0, 0) = clBlack;
    drawnOn.Changed();
    EXPECT_EQ(drawnOn.Sized(8, 8).Pixel(0, 0), clBlack);
}

TEST(Picture, ChangedDropsTheResize)
{
    TPicture picture;
    picture.SetBitmap(TBitmap(4, 4, clRed));
    EXPECT_EQ(picture.Sized(7, 7), TBitmap(7, 7, clRed));
    picture.Bitmap() = TBitmap(4, 4, clWhite);
    picture.Changed();
    EXPECT_EQ(picture.Sized(7, 7), TBitmap(7, 7, clWhite));
}

TEST(Picture, AMissingOrMisfittingResourceIsRefused)
{
    TPicture picture;
    EXPECT_THROW(picture.LoadFromResource("MISMATCHED"), Exception);
    EXPECT_THROW(picture.LoadFromResource("NO_SUCH_PICTURE"), Exception);
}
