// The test process on Windows: the C run-time's environment (which also sets the process's
// own, read by SDL) and the working set.
#include "tests/support/Process.h"

#include <windows.h>
#include <psapi.h>

#include <cstdlib>

void SetEnvironment(const char* name, const char* value)
{
    _putenv_s(name, value != nullptr ? value : "");  // an empty value removes the variable
}

long ResidentBytes()
{
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return 0;
    return long(counters.WorkingSetSize);
}
