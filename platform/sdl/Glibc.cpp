// The GNU C library's calls the SDL backend makes.
#include "platform/sdl/Glibc.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

void GiveBackFreedMemory()
{
    malloc_trim(0);
}

void ExitWithoutCleanup()
{
    static bool registered = false;
    if (registered) return;
    registered = true;
    // Registered last, so it runs first of the exit handlers: the static objects' destructors,
    // registered before, are skipped with the rest.
    on_exit([](int status, void*) {
        std::fflush(stdout);
        std::fflush(stderr);
        _exit(status);
    }, nullptr);
}
