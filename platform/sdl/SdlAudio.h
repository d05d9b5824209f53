// The sound output of the real program, on SDL2's audio.
//  - opens the default playback device once, in whatever format the device prefers
//  - converts each sound to that format on the fly (SDL_AudioStream)
//  - Stop holds the device lock, so the callback never reads a stopped sound's samples
//  - no device: says so in one line on standard error, and the program stays silent
#pragma once

#include <memory>

#include "platform/sound/AudioOutput.h"

// Starts SDL's audio and opens the default playback device. Returns nullptr, after one line on
// standard error saying the program stays silent, when there is no device to play on (none can
// be opened, or SDL's "dummy" driver, which discards the sound, is the one in use).
std::unique_ptr<AudioOutput> CreateSdlAudioOutput();
