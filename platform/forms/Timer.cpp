// Timers count down on the backend's clock; the application's loop delivers their ticks.
#include "platform/forms/Timer.h"

#include <algorithm>

#include "platform/forms/Application.h"
#include "platform/forms/Layout.h"

TTimer::TTimer(TComponent* owner) : TComponent(owner)
{
    Application->AddTimer(this);
    Restart();
}

TTimer::~TTimer()
{
    Application->RemoveTimer(this);
}

void TTimer::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    Restart();
}

void TTimer::SetInterval(unsigned interval)
{
    interval_ = interval;
    Restart();
}

void TTimer::Restart()
{
    dueMs_ = Application->NowMs() + std::max(interval_, MinTimerIntervalMs);
}

void TTimer::Tick(std::uint64_t nowMs)
{
    // From the delivery, not from when it was due: late ticks do not pile up.
    dueMs_ = nowMs + std::max(interval_, MinTimerIntervalMs);
    if (OnTimer) OnTimer(this);
}

bool TTimer::ReadProperty(const std::string& name, const TLayoutValue& value, TLayoutReader& reader)
{
    if (name == "Enabled") SetEnabled(reader.Boolean(value));
    else if (name == "Interval") {
        const int interval = reader.Integer(value);
        if (interval < 0) throw Exception("the interval must not be negative");
        SetInterval(unsigned(interval));
    } else if (name == "OnTimer") OnTimer = reader.NotifyHandler(value);
    else return TComponent::ReadProperty(name, value, reader);
    return true;
}
