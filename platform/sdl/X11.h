// What the SDL backend does on X11 beneath SDL (X11.cpp). Elsewhere these do nothing (NoX11.cpp).
#pragma once

// Call before SDL starts its video: asks for SDL's X11 driver (only there can a window be
// placed where the program wants it; SDL_VIDEODRIVER in the environment still decides), and
// makes SDL's wake-up message to a window that is already gone harmless for as long as the
// program lives, leaving every other X error fatal.
void PrepareForX11();

struct SDL_Window;
struct SDL_SysWMmsg;
struct SDL_Rect;

// Makes the X server fill the window with the colour (0-255 each) whenever it shows; false
// where the window is not an X11 one.
bool FillX11Window(SDL_Window* window, int red, int green, int blue);

// Asks the X server, through the window's connection, to tell of the monitors' changes, and SDL
// to pass the X events on as SDL_SYSWMEVENT, for X11ScreenChange to read.
void WatchX11Screen(SDL_Window* window);

// Whether the X event SDL passed on tells that the monitors changed (a new resolution, a monitor
// plugged in or out); if so, `first` is the first display as it is now: the primary monitor, or
// else the first one lit, as SDL chose it at start-up. SDL 2.26 reads the monitors only then.
bool X11ScreenChange(const SDL_SysWMmsg* message, SDL_Rect& first);
