// The window and its panel.
#include "app/Window.h"

#include "app/Panel.h"
