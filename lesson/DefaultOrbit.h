// The program's own orbit with its three areas, the numbers exactly the default screen's: the
// integrator's state, and the area each of the three has swept in its latest pass.
#pragma once

#include <array>
#include <cstdint>

#include "lesson/RunningOrbit.h"
#include "sim/OrbitAdvance.h"
#include "sim/OrbitState.h"

class DefaultOrbit final : public RunningOrbit {
public:
    DefaultOrbit();

    int Tick() const override { return state_.stepCount; }
    OrbitTickOutcome Step() override;
    std::vector<AreaRow> Areas() const override;
    LiveValues Live() const override;
    int ApsisTick(Apsis apsis) const override;
    std::unique_ptr<RunningOrbit> Fresh() const override { return std::make_unique<DefaultOrbit>(); }
    std::unique_ptr<RunningOrbit> Copy() const override { return std::make_unique<DefaultOrbit>(*this); }
    const DefaultOrbit* AsDefault() const override { return this; }

    // The state as the last tick left it before a closing reset, and what that tick did: what
    // the picture draws.
    const OrbitState& Stepped() const { return stepped_; }
    const OrbitAdvance& LastAdvance() const { return advance_; }
    // Steps of each of the three areas in its latest pass, 0 … kSectorSteps.
    const std::array<std::int32_t, 3>& SectorSteps() const { return steps_; }

private:
    OrbitState state_;
    OrbitState stepped_;
    OrbitAdvance advance_;
    std::array<double, 3> swept_{};        // a² swept in each area's latest pass
    std::array<std::int32_t, 3> steps_{};
};
