// Walks the chunks of a RIFF/WAVE image. Every size read from the image is checked against the
// bytes that remain before it is added to an offset, so no size can carry a read past the end.
#include "platform/sound/Wave.h"

#include <algorithm>
#include <cstddef>
#include <map>

namespace {

constexpr std::size_t ChunkHeaderBytes = 8;   // four-letter tag, 32-bit little-endian size
constexpr std::size_t PcmFormatBytes = 16;    // the fields of "fmt " that PCM uses
constexpr std::uint16_t PcmFormatTag = 1;
constexpr std::uint16_t ImaAdpcmFormatTag = 0x11;
constexpr std::size_t ImaAdpcmFormatBytes = 20;  // PCM's fields, the extension's size, samples a block
constexpr std::size_t CuePointBytes = 24;     // id, position, chunk tag, chunk start, block start, offset
constexpr std::size_t LabelIdBytes = 4;       // the cue id before a label's text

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

// The fields every format shares, checked: channels, rate, block align, bits.
struct FormatFields {
    WaveFormat format;
    std::uint16_t blockAlign = 0;
};

std::optional<FormatFields> ReadFields(std::span<const std::uint8_t> body)
{
    if (body.size() < PcmFormatBytes)
        return std::nullopt;
    FormatFields fields;
    fields.format.channels = Read16(body, 2);
    fields.format.sampleRate = Read32(body, 4);
    fields.blockAlign = Read16(body, 12);
    fields.format.bitsPerSample = Read16(body, 14);
    // The bytes-per-second field (offset 8) is only a hint for streaming readers and is ignored.
    if (fields.format.channels < 1 || fields.format.channels > 2)
        return std::nullopt;
    if (fields.format.sampleRate < MinWaveRate || fields.format.sampleRate > MaxWaveRate)
        return std::nullopt;
    return fields;
}

// The format of a "fmt " body as the image stores it, or nullopt for one this player cannot play:
// 8/16-bit PCM, or IMA ADPCM in blocks of whole 4-byte groups, which plays as 16-bit PCM.
std::optional<WaveImage> ReadFormat(std::span<const std::uint8_t> body)
{
    const auto fields = ReadFields(body);
    if (!fields)
        return std::nullopt;
    WaveImage wave;
    wave.format = fields->format;
    const std::uint16_t tag = Read16(body, 0);
    if (tag == PcmFormatTag) {
        if (wave.format.bitsPerSample != 8 && wave.format.bitsPerSample != 16)
            return std::nullopt;
        if (fields->blockAlign != FrameBytes(wave.format))
            return std::nullopt;
        return wave;
    }
    if (tag != ImaAdpcmFormatTag || wave.format.bitsPerSample != 4 || body.size() < ImaAdpcmFormatBytes)
        return std::nullopt;
    wave.encoding = WaveEncoding::ImaAdpcm;
    wave.format.bitsPerSample = 16;
    wave.blockBytes = fields->blockAlign;
    const std::uint32_t headers = ImaAdpcmHeaderBytes * wave.format.channels;
    if (wave.blockBytes <= headers || (wave.blockBytes - headers) % headers != 0)
        return std::nullopt;
    if (Read16(body, 18) != ImaAdpcmBlockFrames(wave.blockBytes, wave.format.channels))
        return std::nullopt;
    return wave;
}

// The frames IMA ADPCM blocks hold, the last block perhaps short: its header and whole groups.
std::uint64_t ImaAdpcmFrames(std::size_t bytes, std::uint32_t blockBytes, std::uint16_t channels)
{
    const std::uint32_t headers = ImaAdpcmHeaderBytes * channels;
    std::uint64_t frames = bytes / blockBytes * std::uint64_t{ImaAdpcmBlockFrames(blockBytes, channels)};
    const std::size_t rest = bytes % blockBytes;
    if (rest >= headers)
        frames += 1 + (rest - headers) / headers * ImaAdpcmGroupFrames;
    return frames;
}

// Calls visit(tag position, body) for each chunk in bytes [pos, end) of `image`; false when a
// chunk header or body does not fit in what is left (the pad byte after an odd-sized last chunk
// may be missing).
template <typename Visit>
bool WalkChunks(std::span<const std::uint8_t> image, std::size_t pos, std::size_t end, Visit visit)
{
    while (pos < end) {
        if (end - pos < ChunkHeaderBytes)
            return false;
        const std::uint32_t size = Read32(image, pos + 4);
        if (size > end - pos - ChunkHeaderBytes)
            return false;
        if (!visit(pos, image.subspan(pos + ChunkHeaderBytes, size)))
            return false;
        pos += ChunkHeaderBytes + size;
        // The pad byte after an odd-sized chunk; writers often leave it off the last one.
        if (size % 2 != 0 && pos < end)
            ++pos;
    }
    return true;
}

// Cue ids to sample offsets from a "cue " body; nullopt when it is inconsistent.
std::optional<std::map<std::uint32_t, std::uint64_t>> ReadCuePoints(std::span<const std::uint8_t> body,
                                                                    std::uint64_t frames)
{
    if (body.size() < 4)
        return std::nullopt;
    const std::uint64_t count = Read32(body, 0);
    if (count > (body.size() - 4) / CuePointBytes)
        return std::nullopt;
    std::map<std::uint32_t, std::uint64_t> cues;
    for (std::size_t i = 0; i < count; ++i) {
        const auto point = body.subspan(4 + i * CuePointBytes, CuePointBytes);
        const std::uint32_t offset = Read32(point, 20);
        if (!HasTag(point, 8, "data") || offset >= frames || !cues.emplace(Read32(point, 0), offset).second)
            return std::nullopt;
    }
    return cues;
}

// Cue ids to texts from the chunks inside a "LIST" body of type "adtl"; nullopt when one does
// not fit. Only "labl" is read: notes and other texts are skipped.
std::optional<std::map<std::uint32_t, std::string>> ReadLabels(std::span<const std::uint8_t> image,
                                                               std::size_t listBody, std::size_t listEnd)
{
    std::map<std::uint32_t, std::string> labels;
    const bool fits = WalkChunks(image, listBody + 4, listEnd, [&](std::size_t at, std::span<const std::uint8_t> body) {
        if (!HasTag(image, at, "labl"))
            return true;
        if (body.size() < LabelIdBytes)
            return false;
        const auto text = body.subspan(LabelIdBytes);
        // Zero-terminated, though the terminator may be missing at the chunk's end.
        const auto stop = std::find(text.begin(), text.end(), std::uint8_t{0});
        return labels.emplace(Read32(body, 0), std::string(text.begin(), stop)).second;
    });
    if (!fits)
        return std::nullopt;
    return labels;
}

// One caption per cue point, each with its label, in the order of their frames; empty unless
// every cue has exactly one label and every label a cue.
std::vector<WaveCaption> JoinCaptions(const std::map<std::uint32_t, std::uint64_t>& cues,
                                      const std::map<std::uint32_t, std::string>& labels)
{
    if (cues.size() != labels.size())
        return {};
    std::vector<WaveCaption> captions;
    for (const auto& [id, frame] : cues) {
        const auto label = labels.find(id);
        if (label == labels.end())
            return {};
        captions.push_back({frame, label->second});
    }
    std::stable_sort(captions.begin(), captions.end(),
                     [](const WaveCaption& a, const WaveCaption& b) { return a.frame < b.frame; });
    return captions;
}

} // namespace

std::uint32_t FrameBytes(const WaveFormat& format)
{
    return format.channels * (format.bitsPerSample / 8u);
}

std::uint32_t ImaAdpcmBlockFrames(std::uint32_t blockBytes, std::uint16_t channels)
{
    const std::uint32_t headers = ImaAdpcmHeaderBytes * channels;
    return blockBytes < headers ? 0 : 1 + (blockBytes - headers) / headers * ImaAdpcmGroupFrames;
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

    std::optional<WaveImage> wave;
    std::optional<std::span<const std::uint8_t>> data;
    std::optional<std::span<const std::uint8_t>> fact;
    std::optional<std::span<const std::uint8_t>> cue;
    std::optional<std::size_t> labelList;  // where the body of the "LIST" of type "adtl" begins
    bool formatOk = true;
    const bool walked = WalkChunks(image, ChunkHeaderBytes + 4, end, [&](std::size_t at, std::span<const std::uint8_t> body) {
        if (!wave && HasTag(image, at, "fmt ")) {
            wave = ReadFormat(body);
            formatOk = wave.has_value();
        } else if (!data && HasTag(image, at, "data")) {
            data = body;
        } else if (!fact && HasTag(image, at, "fact")) {
            fact = body;
        } else if (!cue && HasTag(image, at, "cue ")) {
            cue = body;
        } else if (!labelList && HasTag(image, at, "LIST") && body.size() >= 4 && HasTag(body, 0, "adtl")) {
            labelList = at + ChunkHeaderBytes;
        }
        return formatOk;
    });
    if (!walked || !wave || !data)
        return std::nullopt;

    if (wave->encoding == WaveEncoding::Pcm) {
        const std::size_t frame = FrameBytes(wave->format);
        wave->samples = data->first(data->size() / frame * frame);
        wave->frames = wave->samples.size() / frame;
    } else {
        wave->samples = *data;
        wave->frames = ImaAdpcmFrames(data->size(), wave->blockBytes, wave->format.channels);
        // The blocks' last frames may be padding: the count of frames says where the sound ends.
        if (fact && fact->size() >= 4)
            wave->frames = std::min<std::uint64_t>(wave->frames, Read32(*fact, 0));
    }
    if (cue && labelList) {
        const auto cues = ReadCuePoints(*cue, wave->frames);
        const auto labels = ReadLabels(image, *labelList, *labelList + Read32(image, *labelList - 4));
        if (cues && labels)
            wave->captions = JoinCaptions(*cues, *labels);
    }
    return wave;
}

const WaveCaption* CaptionAt(std::span<const WaveCaption> captions, std::uint64_t frame)
{
    const auto after = std::upper_bound(captions.begin(), captions.end(), frame,
                                        [](std::uint64_t f, const WaveCaption& c) { return f < c.frame; });
    return after == captions.begin() ? nullptr : &*(after - 1);
}
