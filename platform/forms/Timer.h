// The timer component: OnTimer every Interval milliseconds while enabled, never more often
// than every 10 ms. A late tick is delivered once and the next is due one interval after it.
#pragma once

#include <cstdint>

#include "platform/forms/Component.h"

class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* owner);
    ~TTimer() override;

    bool Enabled() const { return enabled_; }
    // Both setters restart the countdown.
    void SetEnabled(bool enabled);
    unsigned Interval() const { return interval_; }
    // 0 stops the timer.
    void SetInterval(unsigned interval);

    TNotifyEvent OnTimer;

    // For the application's loop: whether the timer runs, when it is due, and delivering a tick.
    bool Running() const { return enabled_ && interval_ > 0; }
    std::uint64_t DueMs() const { return dueMs_; }
    void Tick(std::uint64_t nowMs);

    bool ReadProperty(const std::string& name, const TLayoutValue& value, TLayoutReader& reader) override;
    std::string ClassName() const override { return "TTimer"; }

private:
    void Restart();

    bool enabled_ = true;
    unsigned interval_ = 1000;
    std::uint64_t dueMs_ = 0;
};

// Ticks are at least this far apart.
inline constexpr unsigned MinTimerIntervalMs = 10;
