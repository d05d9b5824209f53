// A test double of the sound device that logs calls and plays on demand.
#include "tests/support/RecordingAudioOutput.h"

#include <algorithm>

#include <gtest/gtest.h>

// Logs each device call as text and plays nothing by itself: the sound advances only when a test
// calls Pull, which copies raw bytes, or Mix, which adds the overlay sample by sample. Both move
// the same played_ position, from which PlayedFrames is derived. Start and Overlay keep only
// views, so the caller's bytes must outlive playback.
bool RecordingAudioOutput::Open(const WaveFormat& format)
{
    EXPECT_FALSE(playing_) << "Open while a sound plays";
    calls_.push_back("Open " + std::to_string(format.channels) + "x" + std::to_string(format.sampleRate) + "x" +
                     std::to_string(format.bitsPerSample));
    frameBytes_ = FrameBytes(format);
    return acceptsFormats;
}

void RecordingAudioOutput::Start(std::span<const std::uint8_t> samples)
{
    EXPECT_FALSE(playing_) << "Start while a sound plays: two sounds would mix";
    calls_.push_back("Start " + std::to_string(samples.size()));
    samples_ = samples;
    played_ = 0;
    playing_ = true;
}

void RecordingAudioOutput::Stop()
{
    calls_.push_back("Stop");
    samples_ = {};
    overlay_ = {};
    played_ = 0;
    playing_ = false;
}

// Whole frames only: 10 bytes played of 4-byte frames count as 2.
std::uint64_t RecordingAudioOutput::PlayedFrames() const
{
    return played_ / frameBytes_;
}

std::size_t RecordingAudioOutput::Pull(std::size_t bytes)
{
    if (!playing_)
        return 0;
    const std::size_t n = std::min(bytes, samples_.size() - played_);
    heard_.insert(heard_.end(), samples_.begin() + static_cast<std::ptrdiff_t>(played_),
                  samples_.begin() + static_cast<std::ptrdiff_t>(played_ + n));
    played_ += n;
    // Reaching the end permits another Start without Stop; played_ stays, so PlayedFrames still
    // reports the full length.
    if (played_ == samples_.size())
        playing_ = false;
    return n;
}

void RecordingAudioOutput::Overlay(const WaveFormat& format, std::span<const std::uint8_t> samples)
{
    EXPECT_EQ(FrameBytes(format), 2u) << "the short sound is 16-bit mono";
    calls_.push_back("Overlay " + std::to_string(samples.size()));
    overlay_ = samples;
}

namespace {

// The next 16-bit little-endian sample of `sound`, which moves on past it; 0 once it is over.
int TakeSample(std::span<const std::uint8_t>& sound)
{
    if (sound.size() < 2) return 0;
    // The cast restores the sign: bytes 00 80 make 0x8000, which becomes -32768.
    const int sample = static_cast<std::int16_t>(sound[0] | sound[1] << 8);
    sound = sound.subspan(2);
    return sample;
}

}  // namespace

void RecordingAudioOutput::Mix(std::size_t frames)
{
    EXPECT_TRUE(!playing_ || frameBytes_ == 2) << "the sound is 16-bit mono";
    for (std::size_t i = 0; i < frames; ++i) {
        // TakeSample shortens this local view, and what is left of it gives the new played_;
        // overlay_ is shortened in place instead.
        std::span<const std::uint8_t> rest = samples_.subspan(std::min(played_, samples_.size()));
        const int sound = playing_ ? TakeSample(rest) : 0;
        if (playing_) {
            played_ = samples_.size() - rest.size();
            playing_ = played_ < samples_.size();
        }
        // Added as int, so 30000 + 10000 reaches the clamp as 40000 and is stored as 32767 rather
        // than wrapping.
        const int sum = sound + TakeSample(overlay_);
        mixed_.push_back(static_cast<std::int16_t>(std::clamp(sum, -32768, 32767)));
    }
}
