// Walks the chunks of a RIFF/WAVE image. Every size read from the image is checked against the
// bytes that remain before it is added to an offset, so no size can carry a read past the end.
#include "platform/sound/Wave.h"

#include <cstddef>

namespace {

constexpr std::size_t ChunkHeaderBytes = 8;   // four-letter tag, 32-bit little-endian size
constexpr std::size_t PcmFormatBytes = 16;    // the fields of "fmt " that PCM uses
constexpr std::uint16_t PcmFormatTag = 1;

std::uint16_t Read16(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

std::uint32_t Read32(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return static_cast<std::uint32_t>(Read16(bytes, at)) | static_cast<std::uint32_t>(Read16(bytes, at + 2)) << 16;
}

bool HasTag(std::span<const std::uint8_t> bytes, std::size_t at, const char (&tag)[5])
{
    for (std::size_t i = 0; i < 4; ++i)
        if (bytes[at + i] != static_cast<std::uint8_t>(tag[i]))
            return false;
    return true;
}

// The PCM fields of a "fmt " body, or nullopt for a format this player cannot play.
std::optional<WaveFormat> ReadPcmFormat(std::span<const std::uint8_t> body)
{
    if (body.size() < PcmFormatBytes || Read16(body, 0) != PcmFormatTag)
        return std::nullopt;
    WaveFormat format;
    format.channels = Read16(body, 2);
    format.sampleRate = Read32(body, 4);
    const std::uint16_t blockAlign = Read16(body, 12);
    format.bitsPerSample = Read16(body, 14);
    // The bytes-per-second field (offset 8) is only a hint for streaming readers and is ignored.
    if (format.channels < 1 || format.channels > 2)
        return std::nullopt;
    if (format.bitsPerSample != 8 && format.bitsPerSample != 16)
        return std::nullopt;
    if (format.sampleRate < MinWaveRate || format.sampleRate > MaxWaveRate)
        return std::nullopt;
    if (blockAlign != FrameBytes(format))
        return std::nullopt;
    return format;
}

} // namespace

std::uint32_t FrameBytes(const WaveFormat& format)
{
    return format.channels * (format.bitsPerSample / 8u);
}

std::optional<WaveImage> ParseWave(std::span<const std::uint8_t> image)
{
    // "RIFF", the size of what follows, "WAVE", then the chunks.
    if (image.size() < ChunkHeaderBytes + 4 || !HasTag(image, 0, "RIFF") || !HasTag(image, 8, "WAVE"))
        return std::nullopt;
    const std::uint32_t riffSize = Read32(image, 4);
    if (riffSize < 4 || riffSize > image.size() - ChunkHeaderBytes)
        return std::nullopt;
    // Bytes after the RIFF chunk are not part of the image.
    const std::size_t end = ChunkHeaderBytes + riffSize;

    std::optional<WaveFormat> format;
    std::optional<std::span<const std::uint8_t>> data;
    std::size_t pos = ChunkHeaderBytes + 4;
    while (pos < end) {
        if (end - pos < ChunkHeaderBytes)
            return std::nullopt;
        const std::uint32_t size = Read32(image, pos + 4);
        if (size > end - pos - ChunkHeaderBytes)
            return std::nullopt;
        const auto body = image.subspan(pos + ChunkHeaderBytes, size);
        if (!format && HasTag(image, pos, "fmt ")) {
            format = ReadPcmFormat(body);
            if (!format)
                return std::nullopt;
        } else if (!data && HasTag(image, pos, "data")) {
            data = body;
        }
        pos += ChunkHeaderBytes + size;
        // The pad byte after an odd-sized chunk; writers often leave it off the last one.
        if (size % 2 != 0 && pos < end)
            ++pos;
    }
    if (!format || !data)
        return std::nullopt;

    const std::size_t frame = FrameBytes(*format);
    return WaveImage{*format, data->first(data->size() / frame * frame)};
}
