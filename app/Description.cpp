// The orbit picture in words: where the planet is, whether it moves, and which areas are done.
#include "app/Description.h"

#include <cstdlib>

#include "app/CzechNumbers.h"
#include "sim/Sectors.h"

namespace {

// Within this many steps of an apsis the planet is "at" it: half an area's width, so the green
// area, coloured around the perihelion, is all of it "u perihélia".
constexpr std::int32_t kNearSteps = kSectorSteps / 2;

// The apsides are the orbit's own: its revolution's nearest and farthest steps.
std::string Where(const PictureState& state)
{
    const std::int32_t step = state.stepCount % state.aphelionStep;
    if (step <= kNearSteps || step >= state.aphelionStep - kNearSteps) return "u afélia (odsluní)";
    if (std::abs(step - state.perihelionStep) <= kNearSteps) return "u perihélia (přísluní)";
    return step < state.perihelionStep ? "na cestě k perihéliu (přísluní)" : "na cestě k aféliu (odsluní)";
}

int AreaCount(const PictureState& state)
{
    return state.areas == 0 ? int(kSectors.size()) : state.areas;
}

// As the boxes name the three areas by their colours, and the panel's table the whole period's
// by their numbers.
std::string AreaName(const PictureState& state, int area)
{
    return state.areas == 0 ? kSectorNames[std::size_t(area)] : "plocha " + std::to_string(area + 1);
}

// From five on a count takes the genitive plural and the verb the singular: "hotových je pět
// ze šesti ploch".
std::string Done(const PictureState& state)
{
    const int all = AreaCount(state);
    const int done = state.done;
    const std::string of = " " + std::string(OutOfWord(all)) + " ploch";
    if (done == 0) return "zatím není hotová žádná" + of;
    if (done == 1) return "hotová je jedna" + of;
    const std::string count(CountWord(done));
    if (done < all) return (done <= 4 ? "hotové jsou " : "hotových je ") + count + of;
    const std::string equal = " a každá trvala stejně dlouho";
    if (all == 2) return "hotové jsou obě plochy" + equal;
    return (all <= 4 ? "hotové jsou všechny " + count + " plochy" : "hotových je všech " + count + " ploch") + equal;
}

std::string EqualAreas(int count)
{
    const std::string word(CountWord(count));
    return count <= 4 ? word + " stejně velké barevné plochy" : word + " stejně velkých barevných ploch";
}

}  // namespace

std::string DescribePicture(const PictureState& state)
{
    if (state.motion == Motion::Idle)
        return std::string(state.circle ? "Planeta čeká na Start; pak obíhá kolem Slunce po kružnici"
                                        : "Planeta čeká v aféliu (odsluní) na Start; pak obíhá kolem Slunce po elipse") +
               " a průvodič planety opíše za stejnou dobu " + EqualAreas(AreaCount(state)) + ".";
    // A circle has no apsis to be near: the planet is only on it.
    const std::string where = state.circle ? "" : " " + Where(state);
    std::string sentence;
    switch (state.motion) {
    case Motion::Running:
        sentence = state.circle ? "Planeta obíhá kolem Slunce po kružnici" : "Planeta obíhá kolem Slunce, je" + where;
        break;
    case Motion::Paused: sentence = "Pozastaveno: planeta stojí" + where; break;
    default: sentence = "Zastaveno: planeta stojí" + where; break;
    }
    const int colouring = state.colouring;
    if (colouring >= 0) {
        const std::string name = AreaName(state, colouring);
        sentence += state.motion == Motion::Running ? " a právě se vybarvuje " + name : " a " + name + " je vybarvená zčásti";
    }
    return sentence + "; " + Done(state) + ".";
}
