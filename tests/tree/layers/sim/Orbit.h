// A simulation header that reaches up into the toolkit: the include check must refuse it.
#pragma once

#include <vector>

#include "platform/forms/Form.h"
#include "sim/Vec2.h"
