// The SDL backend where there is no Windows: what it asks of Windows itself (Windows*.cpp),
// nothing here.
#include "platform/sdl/WindowsConsole.h"
#include "platform/sdl/WindowsLocale.h"
#include "platform/sdl/WindowsRunning.h"
#include "platform/sdl/WindowsScreen.h"
#include "platform/sdl/WindowsStacking.h"

std::string WindowsDecimalSeparator() { return {}; }
std::vector<std::string> WindowsUserLanguages() { return {}; }
void ReportScreenChanges(SDL_Window*, std::uint32_t) {}
void KeepAboveBackdrop(SDL_Window*, SDL_Window*, bool) {}
void LeaveBackdrop(SDL_Window*) {}
void HoldRunningMutex(const char*) {}
void ShowWhereNoErrorOutput(std::string_view, std::string_view) {}
