// What the SDL backend asks Windows itself, where SDL has no answer: kept apart because
// <windows.h> defines macros (CreateWindow, ShowWindow) that clash with the backend's names.
#pragma once

#include <string>
#include <vector>

// The decimal separator of the Windows user's number format ("," on a Czech Windows), as
// UTF-8; "." if Windows does not say. Elsewhere "" (NoWindows.cpp): the C library's locale says.
std::string WindowsDecimalSeparator();

// The Windows user's display languages in their order ("sk-SK", "en-US"). Elsewhere none
// (NoWindows.cpp): the environment says.
std::vector<std::string> WindowsUserLanguages();
