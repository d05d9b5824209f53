// Decoding captions: Czech letters, and malformed bytes that must not stall or overrun.
#include "platform/text/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::u32string Decode(std::string_view text)
{
    std::u32string out;
    while (!text.empty()) out += PopCodePoint(text);
    return out;
}

}  // namespace

TEST(Utf8, DecodesCzechCaptions)
{
    EXPECT_EQ(Decode("2. tesvarův zákon"), U"2. tesvarův zákon");
    EXPECT_EQ(Decode("čřůéáěíýžš ČŘŮÉÁĚÍÝŽŠ"), U"čřůéáěíýžš ČŘŮÉÁĚÍÝŽŠ");
    EXPECT_EQ(Decode("€ 𝄞"), U"€ 𝄞");  // three and four bytes
}

TEST(Utf8, MalformedBytesBecomeReplacementCharacters)
{
    struct Case {
        std::string bytes;
        std::u32string decoded;
    };
    const std::vector<Case> cases = {
        {"a\x80" "b", U"a\uFFFDb"},              // stray continuation byte
        {"\xC5", U"\uFFFD"},                      // truncated at the end
        {"\xC5" "a", U"\uFFFDa"},                 // lead byte without its continuation
        {"\xC0\xAF", U"\uFFFD\uFFFD"},            // overlong '/'
        {"\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},  // overlong, three bytes
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate half
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
        {"\xFF" "x", U"\uFFFDx"},
    };
    for (const Case& c : cases) EXPECT_EQ(Decode(c.bytes), c.decoded) << "bytes: " << c.bytes.size();
}
