// The window system backend of the real program, on SDL2.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/forms/Backend.h"

// The user's languages: Windows' display languages, elsewhere the POSIX environment's. Asks
// no display.
std::vector<std::string> SdlUserLanguages();

// Opens the display; throws std::runtime_error with a one-line reason when it cannot.
std::unique_ptr<Backend> CreateSdlBackend();
