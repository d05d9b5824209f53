// What the SDL backend asks Windows itself, where SDL has no answer: kept apart because
// <windows.h> defines macros (CreateWindow, ShowWindow) that clash with the backend's names.
#pragma once

#include <string>

// The decimal separator of the Windows user's number format ("," on a Czech Windows), as
// UTF-8; "." if Windows does not say. Elsewhere "" (NoWindows.cpp): the C library's locale says.
std::string WindowsDecimalSeparator();
