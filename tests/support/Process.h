// What the tests ask of the operating system about their own process: environment variables
// and memory. One source file per system, chosen by the build.
#pragma once

// Sets (or, for a null value, removes) an environment variable of this process.
void SetEnvironment(const char* name, const char* value);

// The memory this process holds in physical pages (its resident set), in bytes.
long ResidentBytes();
