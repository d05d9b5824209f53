// A test double of the sound device: it logs the calls it gets, and the test pulls samples from
// it the way a device's callback would, to see what would be heard.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sound/AudioOutput.h"

class RecordingAudioOutput final : public AudioOutput {
public:
    bool Open(const WaveFormat& format) override;
    void Start(std::span<const std::uint8_t> samples) override;
    void Stop() override;
    std::uint64_t PlayedFrames() const override;
    void Overlay(const WaveFormat& format, std::span<const std::uint8_t> samples) override;

    // Plays up to `bytes` more of the current sound into Heard(); returns how many it played.
    // Whole frames make PlayedFrames() move on.
    std::size_t Pull(std::size_t bytes);

    // Plays `frames` more, as a device of 16-bit mono samples would: the sound's and the short
    // sound's added, silence where neither plays; into Mixed(). Both must be 16-bit mono.
    void Mix(std::size_t frames);
    // Everything Mix played so far, in order.
    const std::vector<std::int16_t>& Mixed() const { return mixed_; }

    bool Playing() const { return playing_; }
    // Everything played so far, in order.
    const std::vector<std::uint8_t>& Heard() const { return heard_; }
    // "Open <channels>x<rate>x<bits>", "Start <bytes>", "Overlay <bytes>" and "Stop", in order.
    const std::vector<std::string>& Calls() const { return calls_; }

    // When false, Open refuses every format, like a device that cannot convert.
    bool acceptsFormats = true;

private:
    std::vector<std::string> calls_;
    std::vector<std::uint8_t> heard_;
    std::span<const std::uint8_t> samples_;
    std::size_t played_ = 0;
    std::uint32_t frameBytes_ = 1;  // of the opened format
    bool playing_ = false;
    std::span<const std::uint8_t> overlay_;   // what is left of the short sound
    std::vector<std::int16_t> mixed_;
};
