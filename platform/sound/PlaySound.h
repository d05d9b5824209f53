// The sound player of the program: plays an in-memory RIFF/WAVE image in the background on the
// installed audio output, one sound at a time, and a short one over it now and then.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/sound/Wave.h"

class AudioOutput;

// The sound is a complete RIFF/WAVE image in memory (the only kind this player plays), PCM or
// IMA ADPCM.
inline constexpr std::uint32_t SND_MEMORY = 1u << 0;
// Start playing and return at once (the only way this player plays).
inline constexpr std::uint32_t SND_ASYNC = 1u << 1;

// Installs the output that PlaySound plays on, after stopping the one installed before; nullptr
// leaves the program silent. The output must stay alive until another one (or nullptr) replaces it.
void SetAudioOutput(AudioOutput* output);

// With a sound: stops whatever plays, then starts `size` bytes at `sound`, a RIFF/WAVE image, with
// flags SND_MEMORY | SND_ASYNC, and returns at once. PCM is played in place, not copied, so the
// caller keeps the image alive and unchanged until it has stopped it (or started another sound);
// IMA ADPCM is decoded first, into the player's own buffer.
// Returns false, and plays nothing, for other flags, a malformed or unplayable image or when
// there is no output.
// With `sound` nullptr: stops whatever plays and returns true; once it returns, the player no
// longer reads the caller's buffer.
bool PlaySound(const void* sound, std::size_t size, std::uint32_t flags);

// Frames of the sound that the last PlaySound started which the output has played, in the sound's
// own format; nullopt when that call played nothing, or after a stop. The whole sound's length
// once it is over.
std::optional<std::uint64_t> PlayedFrames();

// Plays `samples`, a short sound in `format` that lives as long as the program, mixed over the
// sound PlaySound plays (or over silence), cutting off the one it played before; false when there
// is no output.
bool PlayOver(const WaveFormat& format, std::span<const std::uint8_t> samples);
