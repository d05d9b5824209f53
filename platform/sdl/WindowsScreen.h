// How the SDL backend hears that the screen changed on Windows, which SDL 2.26 tells it only
// for a monitor added or removed: kept apart from the backend because <windows.h> clashes with
// its names.
#pragma once

#include <cstdint>

struct SDL_Window;

// Pushes an SDL event of type `eventType` whenever Windows tells the window that the displays
// changed (WM_DISPLAYCHANGE: a new resolution, a monitor plugged in or out) or that its monitor's
// pixel density did (WM_DPICHANGED), and tells the windows of a change itself where the screens'
// sizes changed without that message (under Wine). Elsewhere it does nothing (NoWindows.cpp).
void ReportScreenChanges(SDL_Window* window, std::uint32_t eventType);
