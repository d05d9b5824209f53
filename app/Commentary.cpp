// The commentary's playback from a copy of the embedded recording.
#include "app/Commentary.h"

#include <algorithm>

#include "platform/resources/Resources.h"
#include "platform/sound/PlaySound.h"

Commentary::Commentary(std::string_view language)
    : recording_(FindResource("SND_KOMENT_" + std::string(language), "WAVE")), copy_(recording_.size()),
      captions_(recording_)
{
}

Commentary::~Commentary()
{
    PlaySound(nullptr, 0, 0);
}

void Commentary::Play(std::uint64_t nowMs)
{
    PlaySound(nullptr, 0, 0);
    // Without a recording the captions are never started, so Playing stays false.
    if (recording_.empty()) return;
    // The constructor gave copy_ the recording's size, so this fits without reallocating.
    std::copy(recording_.begin(), recording_.end(), copy_.begin());
    PlaySound(copy_.data(), copy_.size(), SND_MEMORY | SND_ASYNC);
    // This comes after PlaySound because Start checks at once whether an output is counting
    // frames.
    captions_.Start(nowMs);
}

void Commentary::Stop()
{
    PlaySound(nullptr, 0, 0);
    captions_.Stop();
}
