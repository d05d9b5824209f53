// A panel that needs the window it is shown in.
#pragma once

#include "app/Window.h"
