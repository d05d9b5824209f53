// The test process on Linux: setenv and /proc.
#include "tests/support/Process.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

// Sets variables through setenv, overwriting old values, and reads resident memory from /proc.
void SetEnvironment(const char* name, const char* value)
{
    if (value != nullptr) setenv(name, value, 1);
    else unsetenv(name);
}

long ResidentBytes()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    // statm counts pages: 1000 pages of 4096 bytes give 4096000.
    return resident * sysconf(_SC_PAGESIZE);
}
