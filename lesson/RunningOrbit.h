// The orbit a lesson runs, the program's own or a chosen one, behind one interface: it steps a
// tick at a time, knows where its apsides fall, and measures its areas and the planet.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "sim/Areas.h"
#include "sim/OrbitChoice.h"

enum class Apsis { Perihelion, Aphelion };

// What one tick of an orbit did.
struct OrbitTickOutcome {
    std::optional<int> areaBegun;       // an area's time began in this tick
    std::optional<int> areaCompleted;   // an area swept to its end in this tick
    bool revolutionClosed = false;      // the tick closed the revolution
};

class DefaultOrbit;
class ChosenOrbit;

class RunningOrbit {
public:
    virtual ~RunningOrbit() = default;

    // The choice as it runs: a body's own eccentricity.
    const OrbitChoice& Choice() const { return choice_; }
    OrbitUnits Units() const { return UnitsOf(choice_); }

    // Ticks since the aphelion; the count is the same place in every revolution.
    virtual int Tick() const = 0;
    virtual OrbitTickOutcome Step() = 0;
    // Each area as far as it is swept, measured from the path drawn.
    virtual std::vector<AreaRow> Areas() const = 0;
    // Distance, speed and areal velocity at the last tick.
    virtual LiveValues Live() const = 0;
    // The tick count after the tick whose planet is nearest to (or farthest from) the sun.
    virtual int ApsisTick(Apsis apsis) const = 0;
    // The same orbit at the aphelion, nothing swept: the picture can be drawn again from it.
    virtual std::unique_ptr<RunningOrbit> Fresh() const = 0;
    // The orbit as it stands now, to go on from or to come back to.
    virtual std::unique_ptr<RunningOrbit> Copy() const = 0;

    // The one of the two kinds it is, for the drawing, which differs between them.
    virtual const DefaultOrbit* AsDefault() const { return nullptr; }
    virtual const ChosenOrbit* AsChosen() const { return nullptr; }

protected:
    explicit RunningOrbit(const OrbitChoice& choice) : choice_(choice) {}
    OrbitChoice choice_;
};

// The default screen's orbit for the default choice, else the chosen orbit integrated.
std::unique_ptr<RunningOrbit> MakeRunningOrbit(const OrbitChoice& choice);

// How far the areas are, from the orbit's own rows: those done, and the one being swept.
struct AreaProgress {
    int done = 0;
    int colouring = -1;   // none
};
AreaProgress ProgressOf(const std::vector<AreaRow>& rows, bool revolutionClosed);
