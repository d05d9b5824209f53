// Reading RIFF/WAVE images held in memory: the format, the sample bytes and the captions, found
// by walking the chunks. Standard library only; it never reads outside the image it is given.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The sound as it is played, uncompressed PCM: 8-bit samples are unsigned, 16-bit ones signed
// little-endian; channels interleave.
struct WaveFormat {
    std::uint16_t channels = 0;       // 1 or 2
    std::uint32_t sampleRate = 0;     // frames per second
    std::uint16_t bitsPerSample = 0;  // 8 or 16
};

// Bytes of one frame: one sample of every channel.
std::uint32_t FrameBytes(const WaveFormat& format);

// IMA ADPCM blocks: each channel's 4-byte header (its first sample and step), then groups of
// 4 bytes a channel, interleaved, each holding 8 frames of that channel.
inline constexpr std::uint32_t ImaAdpcmHeaderBytes = 4;
inline constexpr std::uint32_t ImaAdpcmGroupFrames = 8;
// The frames a whole block of `blockBytes` holds.
std::uint32_t ImaAdpcmBlockFrames(std::uint32_t blockBytes, std::uint16_t channels);

// A text that belongs to the sound from a frame on: the sentence spoken there, for a caption.
struct WaveCaption {
    std::uint64_t frame = 0;  // counted from the first sample frame
    std::string text;         // UTF-8
};

// How the "data" chunk holds the samples.
enum class WaveEncoding {
    Pcm,        // as they are played
    ImaAdpcm,   // 4 bits a sample in blocks (format tag 0x11), decoded to 16-bit PCM: ImaAdpcm.h
};

struct WaveImage {
    WaveFormat format;                      // as played: an IMA ADPCM sound plays as 16-bit PCM
    WaveEncoding encoding = WaveEncoding::Pcm;
    std::uint32_t blockBytes = 0;           // IMA ADPCM: the bytes of one block (its block align)
    std::uint64_t frames = 0;               // the sound's length
    std::span<const std::uint8_t> samples;  // as stored, inside the parsed image: PCM in whole
                                            // frames, IMA ADPCM in blocks holding `frames`
    std::vector<WaveCaption> captions;      // in the order of their frames; may be empty
};

// The lowest and highest sample rates accepted; anything outside is taken for a damaged header.
inline constexpr std::uint32_t MinWaveRate = 1000;
inline constexpr std::uint32_t MaxWaveRate = 384000;

// Finds "fmt " and "data" among the chunks of a RIFF/WAVE image, skipping any others (an odd-sized
// chunk is followed by a pad byte). Returns nullopt for a truncated or inconsistent image, one
// without "fmt " or "data", or a format other than 8/16-bit PCM or 4-bit IMA ADPCM with one or
// two channels. The samples point into `image`. IMA ADPCM's length is its "fact" chunk's count
// of frames where that fits in the blocks, else what the blocks hold (the last may be short).
// Captions come from a "cue " chunk (cue points in the data, by sample offset) and the "labl"
// texts of a "LIST" chunk of type "adtl", one for each cue point. Captions that do not fit
// together (a cue point past the samples, a cue without its text or a text without its cue, a
// text longer than its chunk) are left out, all of them; the sound plays as it is.
std::optional<WaveImage> ParseWave(std::span<const std::uint8_t> image);

// The caption shown at `frame`: the last one that begins at or before it; nullptr before the first.
const WaveCaption* CaptionAt(std::span<const WaveCaption> captions, std::uint64_t frame);
