// The sound player over the installed AudioOutput.
#include "platform/sound/PlaySound.h"

#include <mutex>
#include <span>
#include <vector>

#include "platform/sound/AudioOutput.h"
#include "platform/sound/ImaAdpcm.h"
#include "platform/sound/Wave.h"

namespace {

std::mutex playerMutex;
AudioOutput* installedOutput = nullptr;  // guarded by playerMutex
bool started = false;                    // the installed output plays what PlaySound gave it
std::vector<std::uint8_t> decoded;       // the PCM of a compressed sound being played

} // namespace

void SetAudioOutput(AudioOutput* output)
{
    const std::lock_guard lock(playerMutex);
    if (installedOutput)
        installedOutput->Stop();
    installedOutput = output;
    started = false;
}

bool PlaySound(const void* sound, std::size_t size, std::uint32_t flags)
{
    const std::lock_guard lock(playerMutex);
    // One sound at a time: whatever plays ends before anything else happens.
    if (installedOutput)
        installedOutput->Stop();
    started = false;
    decoded.clear();
    decoded.shrink_to_fit();
    if (!sound)
        return true;
    if ((flags & (SND_MEMORY | SND_ASYNC)) != (SND_MEMORY | SND_ASYNC) || !installedOutput)
        return false;
    const auto wave = ParseWave({static_cast<const std::uint8_t*>(sound), size});
    if (!wave || !installedOutput->Open(wave->format))
        return false;
    if (wave->encoding == WaveEncoding::ImaAdpcm) {
        decoded = DecodeImaAdpcm(*wave);
        installedOutput->Start(decoded);
    } else {
        installedOutput->Start(wave->samples);
    }
    started = true;
    return true;
}

std::optional<std::uint64_t> PlayedFrames()
{
    const std::lock_guard lock(playerMutex);
    if (!started)
        return std::nullopt;
    return installedOutput->PlayedFrames();
}

bool PlayOver(const WaveFormat& format, std::span<const std::uint8_t> samples)
{
    const std::lock_guard lock(playerMutex);
    if (!installedOutput)
        return false;
    installedOutput->Overlay(format, samples);
    return true;
}
