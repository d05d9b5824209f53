// The window system backend of the real program, on SDL2.
#pragma once

#include <memory>

#include "platform/forms/Backend.h"

// Opens the display; throws std::runtime_error with a one-line reason when it cannot.
std::unique_ptr<Backend> CreateSdlBackend();
