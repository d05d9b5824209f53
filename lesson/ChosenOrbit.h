// A chosen orbit, integrated with its areas measured triangle by triangle.
#pragma once

#include "lesson/RunningOrbit.h"
#include "sim/SweptOrbit.h"

class ChosenOrbit final : public RunningOrbit {
public:
    explicit ChosenOrbit(const OrbitChoice& choice);

    int Tick() const override { return swept_.tick; }
    OrbitTickOutcome Step() override;
    std::vector<AreaRow> Areas() const override { return AreaRowsOf(swept_); }
    LiveValues Live() const override { return LiveValuesOf(swept_); }
    int ApsisTick(Apsis apsis) const override;
    // Starts over from choice_, which the constructor took back from swept_, so a restart uses the
    // choice as MakeSweptOrbit left it.
    std::unique_ptr<RunningOrbit> Fresh() const override { return std::make_unique<ChosenOrbit>(choice_); }
    // Unlike Fresh, keeps the tick and areas reached so far.
    std::unique_ptr<RunningOrbit> Copy() const override { return std::make_unique<ChosenOrbit>(*this); }
    const ChosenOrbit* AsChosen() const override { return this; }

    // Valid only while this orbit lives; Lesson replaces its orbit on Start, MoveTo and Choose.
    const SweptOrbit& Swept() const { return swept_; }

private:
    SweptOrbit swept_;
};
