// What the SDL backend does on X11 beneath SDL (X11.cpp). Elsewhere these do nothing (NoX11.cpp).
#pragma once

#include <cstdint>

// Call before SDL starts its video: asks for SDL's X11 driver (only there can a window be
// placed where the program wants it; SDL_VIDEODRIVER in the environment still decides), and
// makes SDL's wake-up message to a window that is already gone harmless for as long as the
// program lives, leaving every other X error fatal.
void PrepareForX11();

struct SDL_Window;
struct SDL_Rect;

// Makes the X server fill the window with the colour (0-255 each) whenever it shows; false
// where the window is not an X11 one.
bool FillX11Window(SDL_Window* window, int red, int green, int blue);

// Watches the monitors, on a connection and a thread of its own, and pushes an SDL event of type
// `eventType` whenever they changed (a new resolution, a monitor plugged in or out), until
// StopWatchingX11Screen, which comes before SDL's video quits.
void WatchX11Screen(std::uint32_t eventType);
void StopWatchingX11Screen();

// The first display as the last change left it: the primary monitor, or else the first one lit, as
// SDL chose it at start-up (SDL 2.26 reads the monitors only then). False before any change.
bool X11FirstDisplay(SDL_Rect& first);
