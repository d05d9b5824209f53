// Decoding pictures: our own PNGs read back unchanged, BMP, JPEG and PNG files from another
// encoder land in the right colour channels, and bytes that are no picture give nothing.
#include "platform/graphics/ImageFile.h"
#include "platform/graphics/PngFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

// An unreadable file is reported here but doesn't stop the caller, which goes on with an empty
// vector.
std::vector<std::uint8_t> ReadFile(const std::string& path)
{
    // Binary mode keeps line-end bytes as they are stored; text mode may change them on Windows.
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << "cannot read " << path;
    // The iterators don't convert to bytes, so the braces pick the range constructor. Unlike
    // istream_iterator, these skip no white space, which matters for picture data.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> Fixture(const char* name)
{
    return ReadFile(std::string(ZAKON_GRAPHICS_DATA) + "/" + name);
}

TEST(ImageFile, PngRoundTripIsExact)
{
    // Unequal sides would expose swapped axes, and 7 pixels of three bytes make 21, which isn't a
    // multiple of four, so mishandled row padding would show too.
    TBitmap original(7, 5);
    std::mt19937 random(3);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) original.Pixel(x, y) = random() & 0xFFFFFF;
    const std::string path = std::string(ZAKON_TEST_OUTPUT) + "/image-round-trip.png";
    // Stop on a failed save: the read below could otherwise pick up a picture left by an earlier
    // run.
    ASSERT_TRUE(SavePng(original, path));
    EXPECT_EQ(LoadImage(ReadFile(path)), original);
}

TEST(ImageFile, BmpRowsAndChannelsLandInPlace)
{
    // Stored bottom row first, blue-green-red: top row red, green, blue; bottom white, black, #563412.
    const TBitmap image = LoadImage(Fixture("colours.bmp"));
    // Sizes are asserted before pixels are read, so a failed decode doesn't lead to reads outside
    // the bitmap.
    ASSERT_EQ(image.Width(), 3);
    ASSERT_EQ(image.Height(), 2);
    EXPECT_EQ(image.Pixel(0, 0), clRed);
    EXPECT_EQ(image.Pixel(1, 0), RGB(0, 255, 0));
    EXPECT_EQ(image.Pixel(2, 0), RGB(0, 0, 255));
    EXPECT_EQ(image.Pixel(0, 1), clWhite);
    EXPECT_EQ(image.Pixel(1, 1), clBlack);
    // TColor has red in its low byte: #563412 is red 0x56, green 0x34, blue 0x12, hence 0x123456.
    // The three differ, so a swap of two channels shows.
    EXPECT_EQ(image.Pixel(2, 1), TColor(0x123456));
}

TEST(ImageFile, JpegDecodesToNearlyTheColoursItWasMadeOf)
{
    // 16 × 8 pixels, the left half red and the right half blue.
    const TBitmap image = LoadImage(Fixture("red-blue.jpg"));
    ASSERT_EQ(image.Width(), 16);
    ASSERT_EQ(image.Height(), 8);
    // JPEG is lossy, so each channel may be off by 12 either way.
    auto near = [](TColor actual, TColor expected) {
        return std::abs(RedOf(actual) - RedOf(expected)) <= 12 &&
               std::abs(GreenOf(actual) - GreenOf(expected)) <= 12 &&
               std::abs(BlueOf(actual) - BlueOf(expected)) <= 12;
    };
    // Columns 5 and 10 keep clear of the seam between 7 and 8, where reduced colour resolution can
    // blend the halves.
    for (int y = 0; y < 8; ++y)
        for (int x : {0, 5, 10, 15}) {
            const TColor expected = x < 8 ? clRed : RGB(0, 0, 255);
            EXPECT_TRUE(near(image.Pixel(x, y), expected))
                << "pixel (" << x << ", " << y << ") is " << std::hex << image.Pixel(x, y);
        }
}

TEST(ImageFile, PngAlphaIsDropped)
{
    const TBitmap image = LoadImage(Fixture("colours-alpha.png"));
    ASSERT_EQ(image.Width(), 2);
    ASSERT_EQ(image.Height(), 1);
    EXPECT_EQ(image.Pixel(0, 0), clRed);
    EXPECT_EQ(image.Pixel(1, 0), RGB(0, 255, 0));
}

TEST(ImageFile, BytesThatAreNoPictureGiveAnEmptyBitmap)
{
    const std::vector<std::uint8_t> png = Fixture("colours-alpha.png");
    const std::vector<std::uint8_t> jpeg = Fixture("red-blue.jpg");
    // In the PNG, 8 bytes of signature and 4 + 4 + 13 of IHDR make 29, so 30 bytes end inside that
    // chunk's checksum, before any pixel data.
    const std::vector<std::vector<std::uint8_t>> bad{
        {},
        {'h', 'e', 'l', 'l', 'o'},
        std::vector<std::uint8_t>(png.begin(), png.begin() + 30),     // header only
        std::vector<std::uint8_t>(jpeg.begin(), jpeg.begin() + 20),
        {'B', 'M', 0, 0, 0, 0},
    };
    // The lengths 0, 5, 30, 20 and 6 all differ, so the byte count in the message identifies the
    // failing case.
    for (const auto& bytes : bad) EXPECT_TRUE(LoadImage(bytes).Empty()) << bytes.size() << " bytes";
}

}  // namespace
