// A drawing header that includes only the layers below it: the include check lets it be.
#pragma once

#include "OrbitTick.h"
#include "platform/graphics/Canvas.h"
#include "sim/Orbit.h"
