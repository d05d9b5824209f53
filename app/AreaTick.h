// The short sound heard as each area's time begins, so that a class hears the equal times: a
// high tone of a few hundredths of a second, played over the commentary.
#pragma once

#include <cstdint>
#include <span>

#include "platform/sound/Wave.h"

// The tick's samples, made once and kept for the program's life, in AreaTickFormat().
std::span<const std::uint8_t> AreaTickSamples();
WaveFormat AreaTickFormat();

// Plays the tick over whatever plays, cutting off the tick before.
void PlayAreaTick();
