// The running program's named mutex, named from the program's id as the installer names it
// (cmake/Windows.cmake).
#include "platform/sdl/WindowsRunning.h"

#include <windows.h>

#include <string>

void HoldRunningMutex(const char* programId)
{
    // In the namespace every session shares: the installer may run in another one.
    const std::string name = std::string("Global\\") + programId + ".running";
    std::wstring wide(name.size() + 1, L'\0');
    const int length = MultiByteToWideChar(CP_UTF8, 0, name.c_str(), -1, wide.data(), static_cast<int>(wide.size()));
    if (length <= 0) return;
    // Never closed: the mark lasts as long as the process. Several copies may run; each holds
    // a handle, and the mutex exists while any of them runs.
    CreateMutexW(nullptr, FALSE, wide.c_str());
}
