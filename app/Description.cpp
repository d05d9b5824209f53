// The orbit picture in words: where the planet is, whether it moves, and which areas are done.
#include "app/Description.h"

#include <cstdlib>

#include "sim/Sectors.h"
#include "words/Grammar.h"
#include "words/Words.h"

namespace {

// Within this many steps of an apsis the planet is "at" it: half an area's width, so the green
// area, coloured around the perihelion, is all of it "u perihélia".
constexpr std::int32_t kNearSteps = kSectorSteps / 2;

// The apsides are the orbit's own: its revolution's nearest and farthest steps.
std::string Where(const PictureState& state)
{
    const std::int32_t step = state.stepCount % state.aphelionStep;
    if (step <= kNearSteps || step >= state.aphelionStep - kNearSteps) return Text("description.at.aphelion");
    if (std::abs(step - state.perihelionStep) <= kNearSteps) return Text("description.at.perihelion");
    return step < state.perihelionStep ? Text("description.towards.perihelion") : Text("description.towards.aphelion");
}

int AreaCount(const PictureState& state)
{
    return state.areas == 0 ? int(kSectors.size()) : state.areas;
}

// As the boxes name the three areas by their colours, and the panel's table the whole period's
// by their numbers.
std::string AreaName(const PictureState& state, int area)
{
    if (state.areas == 0) return Text(kSectorNames[std::size_t(area)]);
    return Text("description.area.numbered", {{"n", std::to_string(area + 1)}});
}

}  // namespace

std::string DescribePicture(const PictureState& state)
{
    if (state.motion == Motion::Idle && state.placed > 0)
        return (state.circle ? Text("description.idle.circle") : Text("description.idle.ellipse")) +
               "; " + Plural("description.placed", state.placed) + ".";
    if (state.motion == Motion::Idle)
        return (state.circle ? Text("description.idle.circle") : Text("description.idle.ellipse")) + " " +
               Text("description.idle.sweeps") + " " + CurrentGrammar().EqualAreas(AreaCount(state)) + ".";
    // A circle has no apsis to be near: the planet is only on it.
    const std::string where = state.circle ? "" : " " + Where(state);
    std::string sentence;
    switch (state.motion) {
    case Motion::Running:
        sentence = state.circle ? Text("description.running.circle") : Text("description.running") + where;
        break;
    case Motion::Paused: sentence = Text("description.paused") + where; break;
    default: sentence = Text("description.stopped") + where; break;
    }
    // The placed stretches are filled whole as soon as they are placed, whatever the planet does.
    if (state.placed > 0) return sentence + "; " + Plural("description.placed", state.placed) + ".";
    const int colouring = state.colouring;
    if (colouring >= 0) {
        const std::string name = AreaName(state, colouring);
        sentence += " " + (state.motion == Motion::Running ? Text("description.colouring", {{"area", name}})
                                                           : Text("description.coloured.partly", {{"area", name}}));
    }
    return sentence + "; " + CurrentGrammar().AreasDone(state.done, AreaCount(state)) + ".";
}
