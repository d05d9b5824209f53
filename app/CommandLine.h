// What the program's command line asks for before any window opens: its version, the list of
// its options, or the program itself. The answer is worked out first and written afterwards, so
// tests read it.
#pragma once

#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "lesson/PlacedStretches.h"
#include "sim/OrbitChoice.h"

struct CommandLineAnswer {
    bool run = true;       // start the program; otherwise end with exitCode
    int exitCode = 0;
    std::string output;    // for the standard output
    std::string error;     // for the error output, one line
    std::optional<double> scale;   // --scale: device pixels a unit instead of the fitted scale
    std::optional<OrbitChoice> orbit;   // --orbit, --eccentricity, --areas, --force: what the picture shows
    bool question = false;   // --otazka: a question to the class before the first Start
    bool firstLaw = false;   // --prvni-zakon: the first law over the picture
    std::optional<Placement> placed = std::nullopt;   // --areas vlastni…: where the stretches are placed
    std::optional<double> time = std::nullopt;   // --cas: the planet's time in T, 0 … 1, as the slider "Čas" reads it
    std::optional<std::string_view> language = std::nullopt;   // --lang: the program's language instead of the user's
};

// Where the user wrote the options: on a command line (--orbit halley, --areas=6), or in the
// address of the page the program runs in (#orbit=halley&areas=6), which the page hands on as
// --orbit=halley --areas=6 and, for a key alone, --otazka.
enum class OptionSource { CommandLine, PageAddress };

// The answer to the arguments after the program's name. Every argument must be an option the
// program knows: --version, --help, --scale with a factor from 0.25 to 8, --orbit with a body's
// key, --eccentricity from 0 to 0.97 in hundredths (a decimal point or comma), --areas from 2 to 12, --force with a force's key, --lang with a language's code, --otazka, --prvni-zakon (of each the last one
// given counts; --orbit and --eccentricity not together); the first that is not is refused with
// exit status 2. Then --help answers, else --version, else the program runs, at the scale and
// with the orbit given. From a page's address the refusals are Czech and name the address's
// keys (#orbit), a value comes only after '=', and --version and --help are keys it does not know.
CommandLineAnswer AnswerCommandLine(std::span<const char* const> arguments,
                                    OptionSource source = OptionSource::CommandLine);

// Writes the answer's output and error lines. Returns its exit status, or 1 with a line on
// `err` when the output could not be written whole: an answer nobody got is not a success.
int WriteAnswer(const CommandLineAnswer& answer, std::FILE* out, std::FILE* err);

// A word from the command line as a message may repeat it: in quotes, at most 40 characters
// followed by "...", its control characters, bytes that are not UTF-8, backslashes and quotes
// written as escapes, so it can neither steer the terminal nor flood it.
std::string QuotedWord(std::string_view word);
