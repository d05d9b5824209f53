// Feeds arbitrary bytes to the WAVE reader and the IMA ADPCM decoder. Address and
// undefined-behaviour sanitizers catch any read outside the image; the checks below catch an
// accepted image the player could not play.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/sound/ImaAdpcm.h"
#include "platform/sound/Wave.h"

namespace {

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto wave = ParseWave(std::span(data, size));
    if (!wave)
        return 0;
    const WaveFormat& format = wave->format;
    Require(format.channels == 1 || format.channels == 2);
    Require(format.bitsPerSample == 8 || format.bitsPerSample == 16);
    Require(format.sampleRate >= MinWaveRate && format.sampleRate <= MaxWaveRate);
    Require(wave->samples.data() >= data && wave->samples.data() + wave->samples.size() <= data + size);
    if (wave->encoding == WaveEncoding::Pcm) {
        Require(wave->samples.size() % FrameBytes(format) == 0);
        Require(wave->frames == wave->samples.size() / FrameBytes(format));
    } else {
        Require(wave->encoding == WaveEncoding::ImaAdpcm && format.bitsPerSample == 16);
        Require(DecodeImaAdpcm(*wave).size() == wave->frames * FrameBytes(format));
    }

    // Captions mark frames of the samples, in order.
    for (std::size_t i = 0; i < wave->captions.size(); ++i) {
        Require(wave->captions[i].frame < wave->frames);
        Require(i == 0 || wave->captions[i - 1].frame <= wave->captions[i].frame);
        Require(CaptionAt(wave->captions, wave->captions[i].frame) != nullptr);
    }

    // Read every sample byte as the player would.
    volatile unsigned sum = 0;
    for (const std::uint8_t byte : wave->samples)
        sum = sum + byte;
    return 0;
}
