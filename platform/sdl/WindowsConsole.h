// A line the program ends with, where a Windows program has no console to show it.
#pragma once

#include <string_view>

// Where the error output reaches no console, pipe or file, as for a Windows program started from
// a shortcut or a web page (it has no console of its own), shows `text` in a message box titled
// `title` and returns when the user has closed it. Elsewhere it does nothing (NoWindows.cpp).
void ShowWhereNoErrorOutput(std::string_view title, std::string_view text);
