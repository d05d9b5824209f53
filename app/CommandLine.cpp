// The program's few options. The version comes from the build (the project's VERSION).
#include "app/CommandLine.h"

#include <string_view>

#include "app/Program.h"

namespace {

constexpr std::string_view kHelp =
    "Usage: zakon2 [--version | --help]\n"
    "A classroom demonstration of the second law of planetary motion.\n"
    "Without options it opens its window.\n"
    "\n"
    "  --version  print the program's version and end\n"
    "  --help     print this list of options and end\n";

} // namespace

CommandLineAnswer AnswerCommandLine(std::span<const char* const> arguments)
{
    if (arguments.empty()) return {};
    const std::string_view first = arguments.front();
    if (first == "--version")
        return {false, 0, std::string(kApplicationTitle) + " " ZAKON_VERSION "\n", ""};
    if (first == "--help")
        return {false, 0, std::string(kHelp), ""};
    return {false, 2, "", "zakon2: unknown option '" + std::string(first) + "' (zakon2 --help lists the options)\n"};
}
