// The program's few options. The version comes from the build (the project's VERSION).
#include "app/CommandLine.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

#include "app/Program.h"
#include "platform/graphics/DeviceScale.h"

namespace {

constexpr std::string_view kHelp =
    "Usage: zakon2 [--scale FACTOR] | --version | --help\n"
    "A classroom demonstration of the second law of planetary motion.\n"
    "Without options it opens its window as large as the screen allows.\n"
    "\n"
    "  --scale FACTOR  show the window FACTOR times its designed 800 x 600 size,\n"
    "                  0.25 to 8 (--scale 1: the designed size); also --scale=FACTOR\n"
    "  --version       print the program's version and end\n"
    "  --help          print this list of options and end\n";

CommandLineAnswer Refuse(const std::string& problem)
{
    return {false, 2, "", "zakon2: " + problem + " (zakon2 --help lists the options)\n", std::nullopt};
}

// A plain decimal number in the range, nothing before or after it.
std::optional<double> ScaleFactor(const std::string& text)
{
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos) return std::nullopt;
    char* end = nullptr;
    const double factor = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || !std::isfinite(factor)) return std::nullopt;
    if (factor < kLeastScale || factor > kGreatestScale) return std::nullopt;
    return factor;
}

} // namespace

CommandLineAnswer AnswerCommandLine(std::span<const char* const> arguments)
{
    if (arguments.empty()) return {};
    const std::string_view first = arguments.front();
    if (first == "--version")
        return {false, 0, std::string(kApplicationTitle) + " " ZAKON_VERSION "\n", "", std::nullopt};
    if (first == "--help")
        return {false, 0, std::string(kHelp), "", std::nullopt};
    std::optional<std::string> value;
    if (first == "--scale") {
        if (arguments.size() < 2) return Refuse("--scale needs a factor");
        value = arguments[1];
    } else if (first.starts_with("--scale=")) {
        value = std::string(first.substr(std::string_view("--scale=").size()));
    } else {
        return Refuse("unknown option '" + std::string(first) + "'");
    }
    const std::optional<double> factor = ScaleFactor(*value);
    if (!factor) return Refuse("bad scale '" + *value + "', not a number from 0.25 to 8");
    const std::size_t used = first == "--scale" ? 2 : 1;
    if (arguments.size() > used) return Refuse("unknown option '" + std::string(arguments[used]) + "'");
    return {true, 0, "", "", factor};
}
