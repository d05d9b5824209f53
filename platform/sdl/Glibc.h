// What the SDL backend asks of the GNU C library (Glibc.cpp). Elsewhere these do nothing
// (NoGlibc.cpp).
#pragma once

// Gives the memory the program has freed back to the system. The allocator keeps freed blocks for
// later, and the frames of a large screen, once the windows fitted a smaller one, stay resident.
void GiveBackFreedMemory();

// From now on the process ends at exit with its status, after flushing standard output, without
// the C library's clean-up: that flushes every open stream, and waits for good on a write that a
// stuck thread started (a sound device's file on a pipe that nobody reads).
void ExitWithoutCleanup();
