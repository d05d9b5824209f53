// The SDL backend where there is no X11 (Windows): what X11.cpp does beneath SDL, nothing here.
#include "platform/sdl/X11.h"

void PrepareForX11() {}
bool FillX11Window(SDL_Window*, int, int, int) { return false; }
void WatchX11Screen(std::uint32_t) {}
void StopWatchingX11Screen() {}
bool X11FirstDisplay(SDL_Rect&) { return false; }
