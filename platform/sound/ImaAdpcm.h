// Decoding IMA ADPCM, the 4-bit samples the commentary is stored in: a quarter of 16-bit PCM's
// size, so that three languages' recordings fit in the page.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/sound/Wave.h"

// The 16-bit little-endian PCM samples, channels interleaved, of the image's `frames` frames
// (wave.format says how they play). A block header's step beyond the table is taken as its last.
std::vector<std::uint8_t> DecodeImaAdpcm(const WaveImage& wave);
