// The IMA ADPCM decoder: each 4-bit code moves the sample by a step that adapts to the sound.
#include "platform/sound/ImaAdpcm.h"

#include <algorithm>
#include <array>

namespace {

// Decodes a parsed wave block by block and, within a block, one channel at a time. A block's
// header seeds a fresh Channel, so nothing carries over between blocks, but inside one the codes
// must be taken in order, since each sample builds on the last. Put16 then places every sample at
// its interleaved position.
constexpr std::array<std::int32_t, 89> kSteps = {
    7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,    28,
    31,    34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,   118,
    130,   143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,   494,
    544,   598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,
    2272,  2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,
    9493,  10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
// Codes 0 to 3 move one place down the table, 4 to 7 up to eight places up, so the step grows
// faster than it shrinks.
constexpr std::array<int, 8> kStepMoves = {-1, -1, -1, -1, 2, 4, 6, 8};   // by the code's lower 3 bits

// One channel's decoder state: the last sample and where in kSteps its step is.
struct Channel {
    std::int32_t sample = 0;
    int step = 0;

    std::int16_t Next(unsigned code)
    {
        const std::int32_t size = kSteps[static_cast<std::size_t>(step)];
        // Each part is rounded down by itself, so one multiplication would give other samples:
        // with size 7, code 5 adds 0 + 7 + 1 = 8.
        std::int32_t difference = size >> 3;
        if (code & 4) difference += size;
        if (code & 2) difference += size >> 1;
        if (code & 1) difference += size >> 2;
        // Bit 8 is the sign. The clamped value is also what the next code starts from.
        sample = std::clamp(code & 8 ? sample - difference : sample + difference, -32768, 32767);
        step = std::clamp(step + kStepMoves[code & 7], 0, int(kSteps.size()) - 1);
        return static_cast<std::int16_t>(sample);
    }
};

void Put16(std::vector<std::uint8_t>& out, std::size_t at, std::int16_t value)
{
    const auto bits = static_cast<std::uint16_t>(value);
    out[at] = static_cast<std::uint8_t>(bits);
    out[at + 1] = static_cast<std::uint8_t>(bits >> 8);
}

} // namespace

std::vector<std::uint8_t> DecodeImaAdpcm(const WaveImage& wave)
{
    const std::size_t channels = wave.format.channels;
    const std::uint64_t blockFrames = ImaAdpcmBlockFrames(wave.blockBytes, wave.format.channels);
    std::vector<std::uint8_t> out(wave.frames * channels * 2);
    // With zero frames a block the loop would never advance; the samples stay zero.
    if (blockFrames == 0) return out;
    const auto at = [&](std::uint64_t frame, std::size_t channel) { return (frame * channels + channel) * 2; };
    for (std::uint64_t first = 0, block = 0; first < wave.frames; first += blockFrames, block += wave.blockBytes) {
        const std::uint8_t* bytes = wave.samples.data() + block;
        const std::uint64_t frames = std::min(blockFrames, wave.frames - first);
        for (std::size_t c = 0; c < channels; ++c) {
            const std::uint8_t* header = bytes + ImaAdpcmHeaderBytes * c;
            // The cast restores the sign: bytes FF FF are -1, not 65535.
            Channel channel{static_cast<std::int16_t>(header[0] | header[1] << 8),
                            std::min<int>(header[2], int(kSteps.size()) - 1)};
            // The header's sample is itself the block's first frame.
            Put16(out, at(first, c), static_cast<std::int16_t>(channel.sample));
            // Frame 1 + 8g + k of the block is code k of channel c's group g: low nibble first.
            for (std::uint64_t frame = 1; frame < frames; ++frame) {
                const std::uint64_t group = (frame - 1) / ImaAdpcmGroupFrames, k = (frame - 1) % ImaAdpcmGroupFrames;
                // In stereo, frame 10 of channel 1 has group 1 and k 1: byte 4 * (2 * 2 + 1) + 0 =
                // 20, high nibble.
                const std::uint8_t byte = bytes[ImaAdpcmHeaderBytes * (channels * (1 + group) + c) + k / 2];
                Put16(out, at(first + frame, c), channel.Next(k % 2 ? byte >> 4 : byte & 15u));
            }
        }
    }
    return out;
}
