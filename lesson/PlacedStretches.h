// The stretches of the orbit the user places ("Vlastní plochy"): two or three, each from a
// start anywhere on the orbit for a time of its own, or all for one common time; each measured
// as soon as it is placed, from the revolution computed ahead.
#pragma once

#include <optional>
#include <vector>

#include "sim/Areas.h"
#include "sim/RevolutionPath.h"
#include "sim/SweptOrbit.h"

inline constexpr int kFewestStretches = 2;
inline constexpr int kMostStretches = 3;
inline constexpr double kShortestStretch = 0.02;   // in T
inline constexpr double kLongestStretch = 0.50;
// How far ← and → move the selected stretch's start, in periods.
inline constexpr double kStretchKeyStep = 0.01;

// A stretch: its start in periods from the aphelion, 0 ≤ start < 1, and its time in T as the
// table counts it (the default orbit's revolution is DefaultPeriodInT() of its T).
struct Stretch {
    double start;
    double length;
};

struct Placement {
    std::vector<Stretch> stretches;
    bool sameTime = true;   // "stejná doba": every stretch as long as the first
};

// Three stretches of 0,1 T: round the aphelion, on the way in, round the perihelion.
Placement DefaultPlacement();
// The placement made valid: two or three stretches, starts in [0, 1), times in the slider's
// range to a thousandth, one common time when they are to be the same. None for a placement
// with too few or too many stretches, or a number that is not finite.
std::optional<Placement> ValidPlacement(Placement placement);

class PlacedStretches {
public:
    PlacedStretches(const OrbitChoice& choice, const Placement& placement);

    const Placement& Layout() const { return placement_; }
    int Count() const { return static_cast<int>(placement_.stretches.size()); }
    // The stretch ← and → move, shown as chosen; none until V chooses one.
    std::optional<int> Selected() const { return selected_; }
    // The stretch a new time applies to without "stejná doba": the selected one, else the first.
    int LengthTarget() const { return selected_.value_or(0); }
    const RevolutionPath& Path() const { return path_; }

    // Each stretch as the table shows it, measured whole from the path when it was placed.
    const std::vector<AreaRow>& Rows() const { return rows_; }
    // Each stretch's span in periods, its end past 1 where it runs on over the aphelion.
    std::vector<AreaSpan> Spans() const;

    // — Commands —
    // Every stretch anew, as a lesson's link places them; the selection goes.
    void Replace(const Placement& placement);
    void MoveTo(int stretch, double start);
    // The selected stretch ← (−1) or → (+1) by a key's step; false with none selected.
    bool MoveSelected(int direction);
    // With "stejná doba" every stretch takes the time, else the LengthTarget only.
    void SetLength(double length);
    // On, every stretch takes the LengthTarget's time.
    void SetSameTime(bool on);
    // Two or three stretches: the first ones keep their places and times; a new one takes the
    // first one's time in the middle of the widest gap between the starts. A selection of a
    // stretch that goes goes with it.
    void SetCount(int count);
    // The next stretch is selected, none after the last.
    void SelectNext();
    void SelectNone() { selected_.reset(); }

private:
    // Each stretch measured anew after a change of the placement, or the one that moved.
    void Measure();
    void Measure(std::size_t stretch);

    RevolutionPath path_;
    Placement placement_;
    std::optional<int> selected_;
    std::vector<AreaRow> rows_;
};
