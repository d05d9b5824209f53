// The running program's named mutex; the build gives its name, which the installer shares.
#include "platform/sdl/WindowsRunning.h"

#include <windows.h>

void HoldRunningMutex()
{
    // Never closed: the mark lasts as long as the process. Several copies may run; each holds
    // a handle, and the mutex exists while any of them runs.
    CreateMutexW(nullptr, FALSE, ZAKON_RUNNING_MUTEX);
}
