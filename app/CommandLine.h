// What the program's command line asks for before any window opens: its version, the list of
// its options, or the program itself. Nothing is printed here, so tests read the answer.
#pragma once

#include <span>
#include <string>

struct CommandLineAnswer {
    bool run = true;       // start the program; otherwise end with exitCode
    int exitCode = 0;
    std::string output;    // for the standard output
    std::string error;     // for the error output, one line
};

// The answer to the arguments after the program's name. The first one decides: --version and
// --help answer (what follows them is ignored), anything else is refused with exit status 2.
CommandLineAnswer AnswerCommandLine(std::span<const char* const> arguments);
