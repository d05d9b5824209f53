// The browser backend, over Emscripten's HTML5 API and the page around it: what it supports is
// listed at the top of WebBackend.cpp.
#pragma once

#include <memory>

#include "platform/forms/Backend.h"

std::unique_ptr<Backend> CreateWebBackend();
