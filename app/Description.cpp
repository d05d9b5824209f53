// The orbit picture in words: where the planet is, whether it moves, and which areas are done.
#include "app/Description.h"

#include <cstdlib>

#include "sim/Sectors.h"

namespace {

// The period's steps: the planet leaves the aphelion at step 0 and, the orbit being symmetric,
// passes the perihelion half a period later.
constexpr std::int32_t kPeriodSteps = 540;
constexpr std::int32_t kPerihelionStep = kPeriodSteps / 2;
// Within this many steps of an apsis the planet is "at" it: half an area's width, so the green
// area, coloured around the perihelion, is all of it "u přísluní".
constexpr std::int32_t kNearSteps = kSectorSteps / 2;

std::string Where(std::int32_t step)
{
    step %= kPeriodSteps;
    if (step <= kNearSteps || step >= kPeriodSteps - kNearSteps) return "u odsluní";
    if (std::abs(step - kPerihelionStep) <= kNearSteps) return "u přísluní";
    return step < kPerihelionStep ? "na cestě k přísluní" : "na cestě k odsluní";
}

// The area being coloured after this step, or -1; one whose last step it was is done.
int Colouring(std::int32_t step)
{
    for (int i = 0; i < int(kSectors.size()); ++i) {
        const Sector& sector = kSectors[std::size_t(i)];
        if (SectorContains(sector, step) && step < sector.lower + kSectorSteps) return i;
    }
    return -1;
}

std::string Done(const PictureState& state)
{
    int done = 0;
    for (const Sector& sector : kSectors) done += state.revolutionClosed || state.stepCount >= sector.lower + kSectorSteps;
    switch (done) {
    case 0: return "zatím není hotová žádná ze tří ploch";
    case 1: return "hotová je jedna ze tří ploch";
    case 2: return "hotové jsou dvě ze tří ploch";
    default: return "hotové jsou všechny tři plochy a každá trvala stejně dlouho";
    }
}

}  // namespace

std::string DescribePicture(const PictureState& state)
{
    if (state.motion == Motion::Waiting)
        return "Planeta čeká v odsluní na Start; pak obíhá kolem Slunce po elipse a úsečka od Slunce k planetě "
               "opíše za stejnou dobu tři stejně velké barevné plochy.";
    std::string sentence;
    switch (state.motion) {
    case Motion::Running: sentence = "Planeta obíhá kolem Slunce, je " + Where(state.stepCount); break;
    case Motion::Paused: sentence = "Pozastaveno: planeta stojí " + Where(state.stepCount); break;
    default: sentence = "Zastaveno: planeta stojí " + Where(state.stepCount); break;
    }
    const int colouring = state.revolutionClosed ? -1 : Colouring(state.stepCount);
    if (colouring >= 0) {
        const std::string name = kSectorNames[std::size_t(colouring)];
        sentence += state.motion == Motion::Running ? " a právě se vybarvuje " + name : " a " + name + " je vybarvená zčásti";
    }
    return sentence + "; " + Done(state) + ".";
}
