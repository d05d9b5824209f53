// What the SDL backend does on X11 beneath SDL. Elsewhere these do nothing.
#pragma once

// Call before SDL starts its video: asks for SDL's X11 driver (only there can a window be
// placed where the program wants it; SDL_VIDEODRIVER in the environment still decides), and
// makes SDL's wake-up message to a window that is already gone harmless for as long as the
// program lives, leaving every other X error fatal.
void PrepareForX11();
