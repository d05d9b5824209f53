// What the orbit picture shows, in one sentence of the current language, for those who cannot see it: the
// screen reader's description of the picture, and the names of the three areas.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "lesson/Lesson.h"
#include "sim/SweptOrbit.h"
#include "words/Words.h"

// The keys of the areas' names by their colours, as kSectors lists them.
inline constexpr std::array<std::string_view, 3> kSectorNames{WordKey("area.orange"), WordKey("area.green"), WordKey("area.red")};

struct PictureState {
    Motion motion = Motion::Idle;
    std::int32_t stepCount = 0;     // ticks into the revolution drawn, from the aphelion
    int areas = 0;                   // 0: the three areas of kSectors; else the whole period cut
                                     // into that many equal times from the aphelion on
    int done = 0;                    // areas done, all of them once a whole revolution is drawn
    int colouring = -1;              // the area being coloured, -1 for none
    bool circle = false;             // the orbit has no aphelion or perihelion to be near
    int placed = 0;                  // the stretches the user places, filled from the start
    std::int32_t perihelionStep = kTicksPerRevolution / 2;   // where the orbit's revolution comes
    std::int32_t aphelionStep = kTicksPerRevolution;         // nearest the sun and farthest again
};

std::string DescribePicture(const PictureState& state);
