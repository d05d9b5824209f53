// The spoken commentary: the recording of a language inside the program, played from a copy of
// our own so the player never reads the program's resources, with the captions that go with it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/Captions.h"

class Commentary {
public:
    // Looks up the language's recording ("cs", "sk", "en"); without it the commentary stays
    // silent and has no captions.
    explicit Commentary(std::string_view language);
    // Leaving stops the sound, so the player never outlives the copy it reads.
    ~Commentary();
    Commentary(const Commentary&) = delete;
    Commentary& operator=(const Commentary&) = delete;

    // Plays the recording from its first sentence, `nowMs` on the program's clock. Whatever
    // played is stopped first, so the copy is never rewritten while the player reads it.
    void Play(std::uint64_t nowMs);
    void Stop();

    // From Play until the recording is over or stopped; without a sound output on the clock.
    bool Playing(std::uint64_t nowMs) const { return captions_.Running(nowMs); }
    // The sentence being spoken, "" when none is.
    const std::string& Caption(std::uint64_t nowMs) const { return captions_.Current(nowMs); }

private:
    std::span<const std::uint8_t> recording_;   // in the executable, never unloaded
    std::vector<std::uint8_t> copy_;            // what the player reads
    CommentaryCaptions captions_;
};
