// The window system and sound output of the platform the program is built for, made by the
// backend the program links: platform/sdl on the desktop, platform/web in a browser.
#pragma once

#include <memory>

#include "platform/forms/Backend.h"
#include "platform/sound/AudioOutput.h"

// Throws std::runtime_error with a one-line reason when there is no window system.
std::unique_ptr<Backend> CreatePlatformBackend();

// nullptr when there is no sound device to play on: the program stays silent.
std::unique_ptr<AudioOutput> CreatePlatformAudioOutput();
