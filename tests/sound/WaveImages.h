// Building RIFF/WAVE images and tones in memory for the sound tests.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/sound/Wave.h"

using Bytes = std::vector<std::uint8_t>;

struct Chunk {
    std::string tag;                          // four characters
    Bytes body;
    std::optional<std::uint32_t> sizeField = std::nullopt;  // a size to write instead of the body's, for damaged images
};

// "RIFF" <size> "WAVE" and the chunks, each odd-sized body followed by its pad byte.
Bytes RiffImage(const std::vector<Chunk>& chunks);

// The 16-byte "fmt " body: format tag, channels, rate, bytes per second, block align, bits.
Bytes FormatBody(const WaveFormat& format, std::uint16_t formatTag = 1);

// A minimal image: "fmt " then "data".
Bytes WaveFile(const WaveFormat& format, const Bytes& samples);

// A sine tone of `hz`, `amplitude` a fraction of full scale, in the format's sample encoding
// (the same value on every channel).
Bytes Tone(const WaveFormat& format, double hz, double seconds, double amplitude);

Bytes ReadFileBytes(const std::string& path);

// 16-bit little-endian samples of a byte buffer.
std::vector<std::int16_t> Samples16(const Bytes& bytes);
