// The captions of the spoken commentary: which sentence is being spoken, from the cue points in
// the recording and where playback is. The position is the sound output's count of played frames,
// so the captions keep step when the device starts late or the program is busy; without a sound
// output the recording's own length is followed on the clock, so the captions still run.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sound/Wave.h"
#include "platform/text/Font.h"

class CommentaryCaptions {
public:
    // The captions of a RIFF/WAVE recording; none when it has none or cannot be read.
    explicit CommentaryCaptions(std::span<const std::uint8_t> recording);

    // The recording has just been started with PlaySound, at `nowMs` on the program's clock.
    void Start(std::uint64_t nowMs);
    // The recording was stopped before its end: no caption until the next Start.
    void Stop() { started_ = false; }

    // The caption to show at `nowMs`: the sentence being spoken, or "" before Start and once
    // the recording is over.
    const std::string& Current(std::uint64_t nowMs) const;

    // Whether the recording still plays: from Start until it is over or stopped.
    bool Running(std::uint64_t nowMs) const;

private:
    std::uint64_t Position(std::uint64_t nowMs) const;

    std::vector<WaveCaption> captions_;
    std::uint32_t rate_ = 0;      // frames per second of the recording
    std::uint64_t frames_ = 0;    // the recording's length
    bool started_ = false;
    bool onClock_ = false;        // no output plays the recording: follow the clock
    std::uint64_t startMs_ = 0;
};

// The smallest letters a caption shrinks to (the em in pixels), still readable in a classroom.
inline constexpr int kSmallestCaptionEm = 12;

// The lettering of a caption in a band of width × height pixels: the designed font where its
// lines fit the band, else the largest smaller size at which they do, at least kSmallestCaptionEm.
TFont CaptionFont(std::string_view caption, TFont designed, int width, int height);
