// UTF-8, one code point at a time: decoding captions, encoding the characters a layout writes
// by their code.
#pragma once

#include <string>
#include <string_view>

inline constexpr char32_t kReplacementChar = 0xFFFD;

// Takes the first code point off the text. A malformed sequence (a stray continuation byte,
// a truncated, overlong or surrogate encoding, a value past U+10FFFF) yields U+FFFD and drops
// one byte, so decoding always moves on.
constexpr char32_t PopCodePoint(std::string_view& text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned lead = byte(0);
    int length = 0;
    char32_t code = 0;
    char32_t least = 0;  // the smallest value the length may encode, to refuse overlong forms
    if (lead < 0x80) {
        text.remove_prefix(1);
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, least = 0x10000;
    }
    bool valid = length != 0 && text.size() >= std::size_t(length);
    for (int i = 1; valid && i < length; ++i) {
        valid = (byte(i) & 0xC0) == 0x80;
        code = code << 6 | (byte(i) & 0x3F);
    }
    if (!valid || code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        text.remove_prefix(1);
        return kReplacementChar;
    }
    text.remove_prefix(length);
    return code;
}

// Appends the code point's UTF-8 encoding: one to four bytes. A value that is no character
// (a surrogate half, past U+10FFFF) is written as U+FFFD, so the text stays valid UTF-8.
inline void AppendCodePoint(std::string& out, char32_t code)
{
    if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) code = kReplacementChar;
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | code >> 6);
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | code >> 12);
        out += char(0x80 | (code >> 6 & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | code >> 18);
        out += char(0x80 | (code >> 12 & 0x3F));
        out += char(0x80 | (code >> 6 & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}
