// The stretches the user places, measured from the revolution computed ahead.
#include "lesson/PlacedStretches.h"

#include <algorithm>
#include <cmath>


namespace {

// Takes off whole periods so that a start lands in [0, 1): 1.25 gives 0.25 and -0.01 gives 0.99.
double Wrapped(double start)
{
    const double t = start - std::floor(start);
    // For a tiny negative start the difference above rounds to exactly 1.0, outside the range; 0
    // is the same place on the orbit.
    return t >= 1.0 ? 0.0 : t;
}

// A time in the slider's range, to its thousandths.
double Length(double length)
{
    return std::clamp(std::round(length * 1000.0) / 1000.0, kShortestStretch, kLongestStretch);
}

// The middle of the widest gap between consecutive starts round the orbit.
double StartInWidestGap(const std::vector<Stretch>& stretches)
{
    // A sorted copy, because the order of the stretches themselves decides their colours and must
    // not change.
    std::vector<double> starts;
    for (const Stretch& s : stretches) starts.push_back(s.start);
    std::sort(starts.begin(), starts.end());
    double widest = -1.0, middle = 0.0;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        // The last gap runs over the aphelion to the first start one period on. Starts 0.5 and 0.6
        // leave gaps of 0.1 and 0.9; the middle of the wider, 1.05, is wrapped to 0.05.
        const double next = i + 1 < starts.size() ? starts[i + 1] : starts.front() + 1.0;
        if (next - starts[i] > widest) {
            widest = next - starts[i];
            middle = starts[i] + widest / 2.0;
        }
    }
    return Wrapped(middle);
}

}  // namespace

Placement DefaultPlacement()
{
    return {{{0.95, 0.1}, {0.2, 0.1}, {0.45, 0.1}}, true};
}

std::optional<Placement> ValidPlacement(Placement placement)
{
    const int count = static_cast<int>(placement.stretches.size());
    if (count < kFewestStretches || count > kMostStretches) return std::nullopt;
    for (Stretch& s : placement.stretches) {
        // Refused before wrapping and rounding, which would let a NaN through. Even a length that
        // the common time would replace has to be finite.
        if (!std::isfinite(s.start) || !std::isfinite(s.length)) return std::nullopt;
        s.start = Wrapped(s.start);
        s.length = Length(placement.sameTime ? placement.stretches.front().length : s.length);
    }
    return placement;
}

// An invalid placement gives way to the default one, so there are stretches to measure from the
// start. The path is computed here once and serves every later measuring.
PlacedStretches::PlacedStretches(const OrbitChoice& choice, const Placement& placement)
    : path_(RevolutionPathOf(choice)), placement_(ValidPlacement(placement).value_or(DefaultPlacement()))
{
    Measure();
}

void PlacedStretches::Measure()
{
    rows_.resize(placement_.stretches.size());
    for (std::size_t i = 0; i < rows_.size(); ++i) Measure(i);
}

void PlacedStretches::Measure(std::size_t stretch)
{
    const AreaSpan span = Spans()[stretch];
    rows_[stretch] = AreaRowOf(path_.choice, span.color, span.end - span.begin, SweptArea(path_, span.begin, span.end), true);
}

std::vector<AreaSpan> PlacedStretches::Spans() const
{
    std::vector<AreaSpan> spans;
    const double period = PeriodInT(path_.choice);
    for (std::size_t i = 0; i < placement_.stretches.size(); ++i) {
        const Stretch& s = placement_.stretches[i];
        // The start is in periods but the length in T: with a period of 2 T, 0.1 T becomes 0.05 of
        // a revolution. The end is not wrapped, so it stays greater than the start.
        spans.push_back({s.start, s.start + s.length / period, kAreaColors.at(i)});
    }
    return spans;
}

void PlacedStretches::Replace(const Placement& placement)
{
    // An invalid placement leaves the present stretches standing, though the selection still goes.
    placement_ = ValidPlacement(placement).value_or(placement_);
    selected_.reset();
    Measure();
}

void PlacedStretches::MoveTo(int stretch, double start)
{
    if (stretch < 0 || stretch >= Count()) return;
    placement_.stretches[static_cast<std::size_t>(stretch)].start = Wrapped(start);
    Measure(static_cast<std::size_t>(stretch));
}

bool PlacedStretches::MoveSelected(int direction)
{
    if (!selected_) return false;
    const Stretch& s = placement_.stretches[static_cast<std::size_t>(*selected_)];
    // Whole steps from the aphelion, so that steps there and back meet the same starts.
    const double steps = std::round(s.start / kStretchKeyStep) + direction;
    // MoveTo wraps the start: a step back from 0 asks for -0.01 and lands at 0.99.
    MoveTo(*selected_, steps * kStretchKeyStep);
    return true;
}

void PlacedStretches::SetLength(double length)
{
    const double set = Length(length);
    for (std::size_t i = 0; i < placement_.stretches.size(); ++i)
        if (placement_.sameTime || static_cast<int>(i) == LengthTarget()) placement_.stretches[i].length = set;
    Measure();
}

void PlacedStretches::SetSameTime(bool on)
{
    placement_.sameTime = on;
    if (on) SetLength(placement_.stretches[static_cast<std::size_t>(LengthTarget())].length);
}

void PlacedStretches::SetCount(int count)
{
    count = std::clamp(count, kFewestStretches, kMostStretches);
    // A reference to the placement's own vector, so Count() follows each stretch taken off or
    // added and ends both loops.
    std::vector<Stretch>& stretches = placement_.stretches;
    while (Count() > count) stretches.pop_back();
    while (Count() < count) stretches.push_back({StartInWidestGap(stretches), stretches.front().length});
    if (selected_ && *selected_ >= count) selected_.reset();
    Measure();
}

void PlacedStretches::SelectNext()
{
    if (!selected_) selected_ = 0;
    else if (*selected_ + 1 < Count()) selected_ = *selected_ + 1;
    else selected_.reset();
}
