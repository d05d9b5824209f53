// What the SDL backend does on X11 beneath SDL. Elsewhere these do nothing.
#pragma once

// Call before SDL starts its video: asks for SDL's X11 driver (only there can a window be
// placed where the program wants it; SDL_VIDEODRIVER in the environment still decides), and
// makes SDL's wake-up message to a window that is already gone harmless for as long as the
// program lives, leaving every other X error fatal.
void PrepareForX11();

struct SDL_Window;

// Makes the X server fill the window with the colour (0-255 each) whenever it shows; false
// where the window is not an X11 one.
bool FillX11Window(SDL_Window* window, int red, int green, int blue);
