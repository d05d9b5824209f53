// Making the running orbit of a choice, and how far its areas are.
#include "lesson/RunningOrbit.h"

#include "lesson/ChosenOrbit.h"
#include "lesson/DefaultOrbit.h"

std::unique_ptr<RunningOrbit> MakeRunningOrbit(const OrbitChoice& choice)
{
    if (IsDefault(choice)) return std::make_unique<DefaultOrbit>();
    return std::make_unique<ChosenOrbit>(choice);
}

// In the first revolution an area is done once swept to its end, and the one begun but not
// done is being swept; once the revolution has closed, all are done.
AreaProgress ProgressOf(const std::vector<AreaRow>& rows, bool revolutionClosed)
{
    AreaProgress progress;
    if (revolutionClosed) {
        progress.done = static_cast<int>(rows.size());
        return progress;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].complete) ++progress.done;
        else if (rows[i].time > 0.0) progress.colouring = static_cast<int>(i);
    }
    return progress;
}
