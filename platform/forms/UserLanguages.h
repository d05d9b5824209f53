// The user's languages as the POSIX environment names them, where the C library's messages come from.
#pragma once

#include <string>
#include <vector>

// The locale of messages is the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty;
// unless it is "C" or "POSIX", GNU's LANGUAGE list ("sk:cs:en") comes before it. Empty when the
// environment names none. `lookUp` reads a variable (std::getenv), nullptr where it is unset.
std::vector<std::string> LanguagesFromEnvironment(const char* (*lookUp)(const char*));
