// Building RIFF/WAVE images and tones in memory for the sound tests.
#include "tests/sound/WaveImages.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>
#include <stdexcept>

namespace {

// Builds little-endian RIFF/WAVE images byte by byte and reads samples back from raw bytes.
// RiffImage does the framing: the other builders make chunk bodies or whole chunks for it, and
// WaveFile joins a format and samples into a complete image. Some sizes and counts can be
// overridden, so that tests can also make images that contradict themselves.
void Put16(Bytes& out, std::uint32_t value)
{
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(Bytes& out, std::uint32_t value)
{
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

void PutTag(Bytes& out, const std::string& tag)
{
    out.insert(out.end(), tag.begin(), tag.end());
}

} // namespace

// A sizeField replaces only the number written in the chunk's header: the body still goes in
// whole, and the outer RIFF size still counts the real bytes.
Bytes RiffImage(const std::vector<Chunk>& chunks)
{
    Bytes body;
    PutTag(body, "WAVE");
    for (const Chunk& chunk : chunks) {
        PutTag(body, chunk.tag);
        Put32(body, chunk.sizeField.value_or(static_cast<std::uint32_t>(chunk.body.size())));
        body.insert(body.end(), chunk.body.begin(), chunk.body.end());
        // Chunks start at even offsets, so an odd body gets a zero byte that its size field does
        // not count: 3 bytes are recorded as 3 but take up 4.
        if (chunk.body.size() % 2 != 0)
            body.push_back(0);
    }
    Bytes image;
    PutTag(image, "RIFF");
    // Counts "WAVE" and the chunks but not these first 8 bytes: 882 bytes of samples in a WaveFile
    // give 4 + 24 + 890 = 918, in an image of 926.
    Put32(image, static_cast<std::uint32_t>(body.size()));
    image.insert(image.end(), body.begin(), body.end());
    return image;
}

// Each point takes 24 bytes after the 4-byte count, so two points make 52. A given count is
// written in place of the true one and adds or drops no points.
Bytes CueBody(const std::vector<CuePoint>& points, std::optional<std::uint32_t> count)
{
    Bytes body;
    Put32(body, count.value_or(static_cast<std::uint32_t>(points.size())));
    for (const CuePoint& point : points) {
        Put32(body, point.id);
        Put32(body, point.frame);  // position in play order: the same for one data chunk
        PutTag(body, "data");
        Put32(body, 0);            // chunk start and block start: 0 for uncompressed data
        Put32(body, 0);
        Put32(body, point.frame);
    }
    return body;
}

Chunk Label(std::uint32_t id, const std::string& text)
{
    Bytes body;
    Put32(body, id);
    PutTag(body, text);
    body.push_back(0);
    return {"labl", body};
}

// Drops the "RIFF" tag and the size, 8 bytes in all, then overwrites "WAVE" with the list type,
// leaving the body of a LIST chunk.
Bytes LabelList(const std::vector<Chunk>& chunks)
{
    Bytes image = RiffImage(chunks);
    // The same layout as a RIFF image's body, under another type.
    Bytes body(image.begin() + 8, image.end());
    body[0] = 'a', body[1] = 'd', body[2] = 't', body[3] = 'l';
    return body;
}

// The tag changes nothing else in the 16 bytes. Mono 16-bit at 44100 Hz gives 2 bytes a frame and
// 88200 bytes a second.
Bytes FormatBody(const WaveFormat& format, std::uint16_t formatTag)
{
    Bytes body;
    Put16(body, formatTag);
    Put16(body, format.channels);
    Put32(body, format.sampleRate);
    Put32(body, format.sampleRate * FrameBytes(format));
    Put16(body, FrameBytes(format));
    Put16(body, format.bitsPerSample);
    return body;
}

Bytes WaveFile(const WaveFormat& format, const Bytes& samples)
{
    return RiffImage({{"fmt ", FormatBody(format)}, {"data", samples}});
}

// A fraction of a frame is cut off, and every channel gets the same value. Amplitude must stay
// within 1, or the casts wrap round.
Bytes Tone(const WaveFormat& format, double hz, double seconds, double amplitude)
{
    const auto frames = static_cast<std::size_t>(seconds * format.sampleRate);
    Bytes out;
    for (std::size_t i = 0; i < frames; ++i) {
        const double value = amplitude * std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / format.sampleRate);
        for (int c = 0; c < format.channels; ++c) {
            // 8-bit samples are unsigned with silence at 128; any other depth is written as signed
            // 16-bit, where -0.5 becomes -16384, bytes 00 C0.
            if (format.bitsPerSample == 8)
                out.push_back(static_cast<std::uint8_t>(std::lround(128 + 127 * value)));
            else
                Put16(out, static_cast<std::uint16_t>(std::lround(32767 * value)));
        }
    }
    return out;
}

// Throws if the file cannot be opened; an empty file gives empty bytes.
Bytes ReadFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Undoes Put16, low byte first: 00 C0 becomes -16384 again. An odd last byte is left out.
std::vector<std::int16_t> Samples16(const Bytes& bytes)
{
    std::vector<std::int16_t> samples(bytes.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
    return samples;
}
