// A chosen orbit, a tick at a time.
#include "lesson/ChosenOrbit.h"

ChosenOrbit::ChosenOrbit(const OrbitChoice& choice) : RunningOrbit(choice), swept_(MakeSweptOrbit(choice))
{
    choice_ = swept_.choice;
}

OrbitTickOutcome ChosenOrbit::Step()
{
    StepSweptOrbit(swept_);
    OrbitTickOutcome outcome;
    // An area swept in this tick and complete now reached its end in it.
    for (const SweptFill& fill : swept_.fills)
        if (swept_.complete[static_cast<std::size_t>(fill.area)]) outcome.areaCompleted = fill.area;
    if (swept_.begun >= 0) outcome.areaBegun = swept_.begun;
    outcome.revolutionClosed = swept_.tick == kTicksPerRevolution;
    return outcome;
}

// Where the orbit's own revolution comes nearest and farthest, as its integration found them.
int ChosenOrbit::ApsisTick(Apsis apsis) const
{
    return apsis == Apsis::Perihelion ? swept_.perihelionTick : swept_.aphelionTick;
}
