// The sound device as the player sees it: one stream of PCM samples at a time, played in the
// background, and over it a short sound now and then, mixed with it. The SDL2 backend implements it for the program, a recording double for the tests.
#pragma once

#include <cstdint>
#include <span>

#include "platform/sound/Wave.h"

class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // Prepares for samples in `format`; false when the device cannot take them. Only called
    // while stopped. An output still waiting for its device takes the format on trust.
    virtual bool Open(const WaveFormat& format) = 0;

    // Plays `samples`, whole frames in the opened format, from their first byte in the background
    // and returns at once. The output reads them until they run out or until Stop. On a device
    // that has not answered yet, the sound begins once it does, unless Stop came first.
    virtual void Start(std::span<const std::uint8_t> samples) = 0;

    // Ends playback at once, the short sound's too. On return the output no longer reads the
    // samples it was given.
    virtual void Stop() = 0;

    // Plays `samples`, a short sound of whole frames in `format`, mixed over whatever Start
    // plays (over silence when nothing does), from its first frame, and returns at once; a
    // later one cuts it off. The samples stay alive and unchanged as long as the output lives.
    // Stop ends it too. A device that has not answered yet drops it.
    virtual void Overlay(const WaveFormat& format, std::span<const std::uint8_t> samples) = 0;

    // Where playback is: the frames of the sound given to Start that the device has consumed so
    // far, in the sound's own format. It reaches the sound's whole length once the sound has
    // played out, or once the output can no longer play it; 0 before the first Start, after
    // Stop and while the device has not answered. Called on the program's thread while the
    // device plays.
    virtual std::uint64_t PlayedFrames() const = 0;
};
