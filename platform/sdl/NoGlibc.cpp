// The SDL backend without the GNU C library (Windows): what Glibc.cpp does, nothing here.
#include "platform/sdl/Glibc.h"

void GiveBackFreedMemory() {}
void ExitWithoutCleanup() {}
