// A test double of the sound device that logs calls and plays on demand.
#include "tests/support/RecordingAudioOutput.h"

#include <algorithm>

#include <gtest/gtest.h>

// Logs Open, Start and Stop as text and plays nothing by itself: samples move to heard_ only when
// Pull asks. Open sets the frame size PlayedFrames divides by, so it belongs before Start. When
// Pull reaches the end, playing_ clears but played_ stays until the next Start or Stop.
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
    // Only a view: the caller's bytes must outlive the pulls.
    samples_ = samples;
    played_ = 0;
    playing_ = true;
}

void RecordingAudioOutput::Stop()
{
    calls_.push_back("Stop");
    samples_ = {};
    played_ = 0;
    playing_ = false;
}

std::uint64_t RecordingAudioOutput::PlayedFrames() const
{
    // Rounds down: 7 bytes of 2-byte frames count as 3.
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
    // An empty sound also ends here, on its first Pull.
    if (played_ == samples_.size())
        playing_ = false;
    return n;
}
