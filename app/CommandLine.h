// What the program's command line asks for before any window opens: its version, the list of
// its options, or the program itself. Nothing is printed here, so tests read the answer.
#pragma once

#include <optional>
#include <span>
#include <string>

struct CommandLineAnswer {
    bool run = true;       // start the program; otherwise end with exitCode
    int exitCode = 0;
    std::string output;    // for the standard output
    std::string error;     // for the error output, one line
    std::optional<double> scale;   // --scale: device pixels a unit instead of the fitted scale
};

// The answer to the arguments after the program's name. The first one decides: --version and
// --help answer (what follows them is ignored); --scale with a factor from 0.25 to 8 runs the
// program at that scale; anything else, or anything after the scale, is refused with exit
// status 2.
CommandLineAnswer AnswerCommandLine(std::span<const char* const> arguments);
