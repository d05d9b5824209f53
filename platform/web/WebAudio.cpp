// The sound output on Web Audio; the JavaScript side is in WebAudio.js.
#include "platform/web/WebAudio.h"

#include <cstdio>

extern "C" {
int zakon_audio_available();
void zakon_audio_start(const std::uint8_t* samples, std::size_t bytes, int rate, int channels, int bits);
void zakon_audio_stop();
void zakon_audio_overlay(const std::uint8_t* samples, std::size_t bytes, int rate, int channels, int bits);
double zakon_audio_played_frames();
}

namespace {

// Holds nothing but the format from Open; what is playing is kept on the JavaScript side.
class WebAudioOutput final : public AudioOutput {
public:
    // Only checks the sample size and stores the format, so it must come before Start: a default
    // WaveFormat would pass rate, channels and bits as 0.
    bool Open(const WaveFormat& format) override
    {
        if (format.bitsPerSample != 8 && format.bitsPerSample != 16) return false;
        format_ = format;
        return true;
    }

    // The length goes over in bytes, not frames: 400 bytes of 16-bit stereo are 100 frames.
    void Start(std::span<const std::uint8_t> samples) override
    {
        zakon_audio_start(samples.data(), samples.size(), int(format_.sampleRate), int(format_.channels),
                          int(format_.bitsPerSample));
    }

    // Uses the format passed in and leaves format_ alone, so a later Start still plays in the
    // opened one. Another sample size is dropped without a report.
    void Overlay(const WaveFormat& format, std::span<const std::uint8_t> samples) override
    {
        if (format.bitsPerSample != 8 && format.bitsPerSample != 16) return;
        zakon_audio_overlay(samples.data(), samples.size(), int(format.sampleRate), int(format.channels),
                            int(format.bitsPerSample));
    }

    // The buffer holds its own copy of the samples, so the caller may free them at once.
    void Stop() override { zakon_audio_stop(); }

    // The count arrives as a double, exact for whole numbers up to 2^53; the cast drops any
    // fraction.
    std::uint64_t PlayedFrames() const override { return std::uint64_t(zakon_audio_played_frames()); }

private:
    WaveFormat format_;
};

}  // namespace

std::unique_ptr<AudioOutput> CreateWebAudioOutput()
{
    if (!zakon_audio_available()) {
        std::fprintf(stderr, "This browser has no Web Audio: the program stays silent.\n");
        return nullptr;
    }
    return std::make_unique<WebAudioOutput>();
}
