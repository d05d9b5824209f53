// The sound output in a browser, on Web Audio:
//  - each sound becomes one AudioBuffer, converted to floating point when it starts
//  - browsers play only after a gesture: every click, key or lifted finger on the page unlocks
//    audio (WebAudio.js), so the loudspeaker's first click already plays
//  - no Web Audio: the program stays silent
#pragma once

#include <memory>

#include "platform/sound/AudioOutput.h"

// nullptr, after one line on the console, when the browser has no Web Audio.
std::unique_ptr<AudioOutput> CreateWebAudioOutput();
