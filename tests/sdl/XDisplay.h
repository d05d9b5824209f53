// The windowed tests need an X display; without one they are skipped, all with the same message.
#pragma once

#include <cstdlib>

inline constexpr const char* kNoXDisplay = "no X display (DISPLAY is not set)";

inline bool HasXDisplay()
{
    const char* display = std::getenv("DISPLAY");
    return display != nullptr && *display != '\0';
}
