// The tick: 16-bit mono at 44 100 Hz, which each output converts for its device as it does the
// commentary.
#include "app/AreaTick.h"

#include <cmath>
#include <vector>

#include "platform/sound/PlaySound.h"

namespace {

constexpr std::uint32_t kRate = 44100;
// 30 ms of a 2 kHz tone dying away in a few milliseconds: a click that stands out from a voice
// and ends long before the next area can begin at the fastest speed.
constexpr int kFrames = static_cast<int>(kRate * 30 / 1000);
constexpr double kTone = 2000.0;
constexpr double kDecaySeconds = 0.006;
// A third of full scale, so that with the commentary it seldom reaches the limit.
constexpr double kLoudness = 0.33 * 32767;

std::vector<std::uint8_t> MakeTick()
{
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < kFrames; ++i) {
        const double t = double(i) / kRate;
        const auto sample = static_cast<std::int16_t>(
            std::lround(kLoudness * std::exp(-t / kDecaySeconds) * std::sin(2 * 3.141592653589793 * kTone * t)));
        const auto bits = static_cast<std::uint16_t>(sample);
        bytes.push_back(static_cast<std::uint8_t>(bits & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(bits >> 8));
    }
    return bytes;
}

}  // namespace

std::span<const std::uint8_t> AreaTickSamples()
{
    static const std::vector<std::uint8_t> tick = MakeTick();
    return tick;
}

WaveFormat AreaTickFormat()
{
    WaveFormat format;
    format.channels = 1;
    format.sampleRate = kRate;
    format.bitsPerSample = 16;
    return format;
}

void PlayAreaTick()
{
    PlayOver(AreaTickFormat(), AreaTickSamples());
}
