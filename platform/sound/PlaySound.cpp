// The sound player over the installed AudioOutput.
#include "platform/sound/PlaySound.h"

#include <mutex>
#include <span>

#include "platform/sound/AudioOutput.h"
#include "platform/sound/Wave.h"

namespace {

std::mutex playerMutex;
AudioOutput* installedOutput = nullptr;  // guarded by playerMutex

} // namespace

void SetAudioOutput(AudioOutput* output)
{
    const std::lock_guard lock(playerMutex);
    if (installedOutput)
        installedOutput->Stop();
    installedOutput = output;
}

bool PlaySound(const void* sound, std::size_t size, std::uint32_t flags)
{
    const std::lock_guard lock(playerMutex);
    // One sound at a time: whatever plays ends before anything else happens.
    if (installedOutput)
        installedOutput->Stop();
    if (!sound)
        return true;
    if ((flags & (SND_MEMORY | SND_ASYNC)) != (SND_MEMORY | SND_ASYNC) || !installedOutput)
        return false;
    const auto wave = ParseWave({static_cast<const std::uint8_t*>(sound), size});
    if (!wave || !installedOutput->Open(wave->format))
        return false;
    installedOutput->Start(wave->samples);
    return true;
}
