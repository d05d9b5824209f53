// The names every layout may use besides its own form's: the standard control classes and the
// named colours.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/forms/Component.h"
#include "platform/graphics/Color.h"

// Makes a component of one kind, owned by the form.
using TComponentFactory = std::function<TComponent*(TComponent* owner)>;

// The built-in kinds (TImage, TShape, TLabel, TButton, TTrackBar, TCheckBox, TTimer).
const std::map<std::string, TComponentFactory>& StandardClasses();

// The colour a layout names (clBlack … clWhite, clBtnFace, clWindow); nullopt for another name.
std::optional<TColor> NamedColor(std::string_view name);
