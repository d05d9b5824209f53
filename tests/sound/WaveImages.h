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

// A cue point: its id and the frame it marks in the data.
struct CuePoint {
    std::uint32_t id;
    std::uint32_t frame;
};

// The body of a "cue " chunk; `count` stands in for the number of points when given.
Bytes CueBody(const std::vector<CuePoint>& points, std::optional<std::uint32_t> count = std::nullopt);

// A "labl" chunk for the cue `id`: the id, then the text and its terminating zero.
Chunk Label(std::uint32_t id, const std::string& text);

// The body of a "LIST" chunk of type "adtl" holding the chunks, each odd-sized one padded.
Bytes LabelList(const std::vector<Chunk>& chunks);

// A minimal image: "fmt " then "data".
Bytes WaveFile(const WaveFormat& format, const Bytes& samples);

// A sine tone of `hz`, `amplitude` a fraction of full scale, in the format's sample encoding
// (the same value on every channel).
Bytes Tone(const WaveFormat& format, double hz, double seconds, double amplitude);

Bytes ReadFileBytes(const std::string& path);

// 16-bit little-endian samples of a byte buffer.
std::vector<std::int16_t> Samples16(const Bytes& bytes);
