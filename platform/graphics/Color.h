// Colours as the form library stores them: 32-bit 0x00BBGGRR.
#pragma once

#include <cstdint>

using TColor = std::uint32_t;

// The sixteen named colours of the form library.
inline constexpr TColor clBlack = 0x000000;
// Red is the lowest byte, the reverse of web notation: 0x000080 is half red, and 0x800000 further
// down is half blue.
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;

// The mask drops everything above the low byte, so RedOf(clYellow), from 0x00FFFF, is 255 and
// BlueOf(clYellow) is 0.
constexpr std::uint8_t RedOf(TColor c) { return c & 0xFF; }
constexpr std::uint8_t GreenOf(TColor c) { return (c >> 8) & 0xFF; }
constexpr std::uint8_t BlueOf(TColor c) { return (c >> 16) & 0xFF; }
constexpr TColor RGB(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    // The top byte stays zero, so results compare equal to the named constants: RGB(128, 0, 0) ==
    // clMaroon.
    return TColor(r) | TColor(g) << 8 | TColor(b) << 16;
}
