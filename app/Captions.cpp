// The captions of the spoken commentary, following the sound output or the clock.
#include "app/Captions.h"

#include "platform/sound/PlaySound.h"
#include "platform/text/Text.h"

namespace {

// Current returns a reference, so its empty caption has to outlive the call.
const std::string kNoCaption;

}  // namespace

CommentaryCaptions::CommentaryCaptions(std::span<const std::uint8_t> recording)
{
    if (const auto wave = ParseWave(recording)) {
        captions_ = wave->captions;
        rate_ = wave->format.sampleRate;
        frames_ = wave->frames;
    }
}

void CommentaryCaptions::Start(std::uint64_t nowMs)
{
    started_ = true;
    // Decided once per Start: without a played-frame count at this moment, the captions follow the
    // clock until the next Start.
    onClock_ = !PlayedFrames().has_value();
    startMs_ = nowMs;
}

std::uint64_t CommentaryCaptions::Position(std::uint64_t nowMs) const
{
    // At 44 100 frames a second, 500 ms give frame 22 050; nowMs must not precede startMs_, since
    // the difference is unsigned.
    if (onClock_) return (nowMs - startMs_) * rate_ / 1000;
    // Stopped by someone else: the recording is over for the captions too.
    return PlayedFrames().value_or(frames_);
}

bool CommentaryCaptions::Running(std::uint64_t nowMs) const
{
    return started_ && Position(nowMs) < frames_;
}

const std::string& CommentaryCaptions::Current(std::uint64_t nowMs) const
{
    if (!Running(nowMs)) return kNoCaption;
    const WaveCaption* caption = CaptionAt(captions_, Position(nowMs));
    return caption ? caption->text : kNoCaption;
}

TFont CaptionFont(std::string_view caption, TFont designed, int width, int height)
{
    TFont font = designed;
    // Height is negative for an em size, so adding one shrinks the letters: -20 becomes -19. The
    // text is wrapped anew at each size.
    while (-font.Height > kSmallestCaptionEm &&
           static_cast<int>(WrapText(caption, font, width).size()) * TextHeight(font) > height)
        ++font.Height;
    return font;
}
