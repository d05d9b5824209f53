// The names of the bodies and forces in the current language: the words' "body.<key>" and
// "force.<key>", made of each row's key in sim/.
#pragma once

#include <string>

#include "sim/Bodies.h"
#include "sim/Force.h"

const std::string& NameOf(const Body& body);
const std::string& NameOf(const ForceInfo& force);
