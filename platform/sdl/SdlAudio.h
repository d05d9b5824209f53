// The sound output of the real program, on SDL2's audio.
//  - opens and closes the default playback device, in whatever format the device prefers, on a
//    thread of its own: a device may take as long as it likes to answer, or stop answering while it
//    plays; the program's thread never waits for it, and at the end half a second at most
//  - converts each sound to that format on the fly (SDL_AudioStream)
//  - Stop holds the device lock, so the callback never reads a stopped sound's samples
//  - no device: says so in one line on standard error, and the program stays silent
#pragma once

#include <memory>

#include "platform/sound/AudioOutput.h"

// Starts SDL's audio and begins opening the default playback device; returns at once. Returns
// nullptr, after one line on standard error saying the program stays silent, when SDL's audio
// cannot start or its "dummy" driver, which discards the sound, is the one in use. A device that
// cannot be opened is said in one such line when the open fails; the output then lets each sound
// go by unheard at its own pace, and tries the device again at the next sound.
std::unique_ptr<AudioOutput> CreateSdlAudioOutput();
