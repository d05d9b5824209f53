// UTF-8: decoding Czech captions and malformed bytes that must not stall or overrun, and
// encoding every character so that it decodes back.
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

TEST(Utf8, EveryCharacterRoundTrips)
{
    // Each code point's own encoding decodes to it, whole; the lengths change at the bounds.
    for (char32_t code = 0; code <= 0x10FFFF; ++code) {
        if (code >= 0xD800 && code <= 0xDFFF) continue;
        std::string bytes;
        AppendCodePoint(bytes, code);
        const std::size_t length = code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
        ASSERT_EQ(bytes.size(), length) << "U+" << std::hex << unsigned(code);
        std::string_view rest = bytes;
        ASSERT_EQ(PopCodePoint(rest), code) << "U+" << std::hex << unsigned(code);
        ASSERT_TRUE(rest.empty()) << "U+" << std::hex << unsigned(code);
    }
}

TEST(Utf8, EncodesTheBoundsAndRefusesNonCharacters)
{
    struct Case {
        char32_t code;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {0x00, std::string(1, '\0')},  {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},             {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},  {0x1D11E, "\xF0\x9D\x84\x9E"},  // 𝄞
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
        // No character: written as U+FFFD, which a decoder reads back as one character.
        {0xD800, "\xEF\xBF\xBD"},       {0xDFFF, "\xEF\xBF\xBD"},
        {0x110000, "\xEF\xBF\xBD"},     {0xFFFFFFFF, "\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        std::string bytes = "a";   // appended, not replaced
        AppendCodePoint(bytes, c.code);
        EXPECT_EQ(bytes, "a" + c.bytes) << "U+" << std::hex << unsigned(c.code);
    }
}
