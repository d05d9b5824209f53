// How the SDL backend keeps a window above the backdrop on Windows, where SDL has no call for
// it: kept apart from the backend because <windows.h> clashes with its names.
#pragma once

struct SDL_Window;

// Makes the backdrop the window's owner, so that Windows always keeps the window above it: a
// click on the backdrop can then never bury it. A window that belongs on the taskbar keeps its
// entry, which an owned window would otherwise lose. Call it while the window is hidden:
// Windows reads both when it shows the window.
void KeepAboveBackdrop(SDL_Window* window, SDL_Window* backdrop, bool inTaskbar);

// Frees the window from its backdrop, which is about to go (Windows would destroy the windows
// it owns along with it).
//
// Elsewhere both do nothing (NoWindows.cpp).
void LeaveBackdrop(SDL_Window* window);
