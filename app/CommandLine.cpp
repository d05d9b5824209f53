// The program's few options. The version comes from the build (the project's VERSION).
#include "app/CommandLine.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "app/Program.h"
#include "platform/graphics/DeviceScale.h"
#include "platform/text/Utf8.h"
#include "sim/Bodies.h"
#include "sim/Force.h"

namespace {

constexpr std::string_view kHelp =
    "Usage: zakon2 [--scale FACTOR] [--orbit BODY | --eccentricity E] [--areas N] [--force F] [--otazka]\n"
    "       zakon2 --version | --help\n"
    "A classroom demonstration of the second law of planetary motion.\n"
    "Without options it opens its window as large as the screen allows.\n"
    "\n"
    "  --scale FACTOR  show the window FACTOR times its designed 800 x 600 size,\n"
    "                  0.25 to 8 (--scale 1: the designed size); also --scale=FACTOR;\n"
    "                  a window that would not fit the screen is shown as large as fits\n"
    "  --orbit BODY    show that body's orbit: vychozi (the program's own), merkur,\n"
    "                  venuse, zeme, mars, jupiter, saturn, uran, neptun, pluto, halley\n"
    "  --eccentricity E  an orbit of eccentricity E, 0 to 0.97 in hundredths,\n"
    "                  with a point or a comma (0.5 or 0,5), the program's own period\n"
    "  --areas N       the whole period in N areas of equal time, 2 to 12\n"
    "  --force F       what pulls the planet: gravitace (the sun's gravity, 1/r^2),\n"
    "                  umerna-r (a central force growing with the distance),\n"
    "                  ruzice (gravity and a spring, a path like a rosette) or\n"
    "                  nestredova (gravity and a push that does not point to the sun)\n"
    "                  (each also as --option=VALUE)\n"
    "  --otazka        before the first Start ask the class which coloured area\n"
    "                  will be the largest\n"
    "  --version       print the program's version and end\n"
    "  --help          print this list of options and end\n";

// The most characters of a refused word the message repeats; a longer one is cut short.
constexpr int kQuotedLength = 40;

CommandLineAnswer Refuse(const std::string& problem)
{
    return {false, 2, "", "zakon2: " + problem + " (zakon2 --help lists the options)\n", std::nullopt, std::nullopt, false};
}

// How a Czech refusal names an option, begins and ends: the command line's --orbit and its
// --help, or the page address's #orbit and the keys there are.
struct Spelling {
    std::string_view option;   // written before an option's name
    std::string start;
    std::string end;
};

// The keys a page's address may hold, from #scale to #otazka. The page (WebPage.html) knows
// them too, to tell its own anchors (#top) from them.
std::string AddressKeys()
{
    std::string keys;
    for (const char* key : {"scale", "orbit", "eccentricity", "areas", "force", "otazka"})
        keys += (keys.empty() ? "#" : ", #") + std::string(key);
    return keys;
}

Spelling SpellingFor(OptionSource source)
{
    if (source == OptionSource::PageAddress) return {"#", "", " (klíče adresy stránky: " + AddressKeys() + ")"};
    return {"--", "zakon2: ", " (zakon2 --help vypíše volby)"};
}

// A line in Czech for an option's value that the program does not know, or for a key of a
// page's address that it does not.
CommandLineAnswer RefuseValue(const Spelling& spelling, const std::string& problem)
{
    return {false, 2, "", spelling.start + problem + spelling.end + "\n", std::nullopt, std::nullopt, false};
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

// At most two decimals after a point, or the comma a Czech user writes, from 0 to the most the
// slider offers, in its steps.
std::optional<double> Eccentricity(std::string text)
{
    std::replace(text.begin(), text.end(), ',', '.');
    const std::size_t point = text.find('.');
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos) return std::nullopt;
    if (point != std::string::npos && (text.find('.', point + 1) != std::string::npos || text.size() - point > 3 ||
                                       point == 0 || point + 1 == text.size()))
        return std::nullopt;
    const double value = std::strtod(text.c_str(), nullptr);
    if (!std::isfinite(value) || value > kMostEccentricity) return std::nullopt;
    return std::round(value * 100.0) / 100.0;
}

std::optional<int> Areas(const std::string& text)
{
    if (text.empty() || text.size() > 2 || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    const int n = std::stoi(text);
    if (n < kLeastAreas || n > kMostAreas) return std::nullopt;
    return n;
}

std::optional<Force> FindForce(std::string_view key)
{
    for (const ForceInfo& f : kForces)
        if (f.key == key) return f.force;
    return std::nullopt;
}

// The keys of the forces, as a link names them: "gravitace, umerna-r, ruzice, nestredova".
std::string ForceKeys()
{
    std::string keys;
    for (const ForceInfo& f : kForces) keys += (keys.empty() ? "" : ", ") + std::string(f.key);
    return keys;
}

// The keys of the bodies, as a link names them: "vychozi, merkur, …, halley".
std::string BodyKeys()
{
    std::string keys;
    for (const Body& b : kBodies) keys += (keys.empty() ? "" : ", ") + std::string(b.key);
    return keys;
}

} // namespace

std::string QuotedWord(std::string_view word)
{
    std::string quoted = "'";
    for (int shown = 0; !word.empty(); ++shown) {
        if (shown == kQuotedLength) {
            quoted += "...";
            break;
        }
        const std::string_view rest = word;
        const char32_t code = PopCodePoint(word);
        const std::string_view bytes = rest.substr(0, rest.size() - word.size());
        // Control characters would steer the terminal and bytes that are not UTF-8 would garble
        // it: both are shown as their bytes' values (\xNN). A backslash or quote of the word
        // gets a backslash before it, so what is shown reads back as one word.
        const bool malformed = code == kReplacementChar && bytes.size() == 1;
        const bool control = code < 0x20 || (code >= 0x7F && code < 0xA0);
        if (code == '\\' || code == '\'') {
            quoted += '\\';
            quoted += bytes;
        } else if (malformed || control) {
            static constexpr char kHex[] = "0123456789ABCDEF";
            for (const char byte : bytes) {
                const auto b = static_cast<unsigned char>(byte);
                quoted += {'\\', 'x', kHex[b >> 4], kHex[b & 15]};
            }
        } else {
            quoted += bytes;
        }
    }
    return quoted + "'";
}

CommandLineAnswer AnswerCommandLine(std::span<const char* const> arguments, OptionSource source)
{
    const bool page = source == OptionSource::PageAddress;
    const Spelling spelling = SpellingFor(source);
    // An option's name as the user wrote it: --orbit, or #orbit in a page's address.
    const auto written = [&](std::string_view name) { return std::string(spelling.option) + std::string(name.substr(2)); };
    bool version = false;
    bool help = false;
    bool question = false;
    std::optional<double> scale;
    std::optional<int> body;
    std::optional<double> eccentricity;
    std::optional<int> areas;
    std::optional<Force> force;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // An option with a value takes it as --name=VALUE or, on a command line, --name VALUE.
        const std::size_t equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        std::optional<std::string> value;
        if (equals != std::string_view::npos) value = std::string(argument.substr(equals + 1));
        const bool valued = name == "--orbit" || name == "--eccentricity" || name == "--areas" || name == "--scale" ||
                            name == "--force";
        if (valued && !value) {
            if (page || i + 1 == arguments.size()) {
                if (name == "--scale" && !page) return Refuse("--scale needs a factor");
                return RefuseValue(spelling, written(name) + " potřebuje hodnotu");
            }
            value = arguments[++i];
        }
        if (name == "--orbit") {
            body = FindBody(*value);
            if (!body) return RefuseValue(spelling, "neznámá dráha " + QuotedWord(*value) + "; známé dráhy: " + BodyKeys());
        } else if (name == "--eccentricity") {
            eccentricity = Eccentricity(*value);
            if (!eccentricity) return RefuseValue(spelling, "výstřednost " + QuotedWord(*value) + " není číslo od 0 do 0.97 nejvýš na setiny");
        } else if (name == "--areas") {
            areas = Areas(*value);
            if (!areas) return RefuseValue(spelling, "počet ploch " + QuotedWord(*value) + " není celé číslo od 2 do 12");
        } else if (name == "--force") {
            force = FindForce(*value);
            if (!force) return RefuseValue(spelling, "neznámá síla " + QuotedWord(*value) + "; známé síly: " + ForceKeys());
        } else if (name == "--scale") {
            scale = ScaleFactor(*value);
            if (!scale && page) return RefuseValue(spelling, "měřítko " + QuotedWord(*value) + " není číslo od 0.25 do 8");
            if (!scale) return Refuse("bad scale " + QuotedWord(*value) + ", not a number from 0.25 to 8");
        } else if (argument == "--otazka") {
            question = true;
        } else if (page && name == "--otazka") {
            return RefuseValue(spelling, written(name) + " se píše bez hodnoty");
        } else if (page) {
            return RefuseValue(spelling, "neznámý klíč " + QuotedWord(written(name)));
        } else if (argument == "--version") {
            version = true;
        } else if (argument == "--help") {
            help = true;
        } else {
            return Refuse("unknown option " + QuotedWord(argument));
        }
    }
    if (body && eccentricity)
        return RefuseValue(spelling, written("--orbit") + " a " + written("--eccentricity") + " nelze zadat současně: dráha tělesa má vlastní výstřednost");
    if (help) return {false, 0, std::string(kHelp), "", std::nullopt, std::nullopt, false};
    if (version) return {false, 0, std::string(kApplicationTitle) + " " ZAKON_VERSION "\n", "", std::nullopt, std::nullopt, false};
    std::optional<OrbitChoice> orbit;
    if (body || eccentricity || areas || force) {
        orbit.emplace();
        if (body) orbit->body = *body;
        if (eccentricity) {
            orbit->body = -1;
            orbit->eccentricity = *eccentricity;
        }
        if (areas) orbit->areas = *areas;
        if (force) orbit->force = *force;
    }
    return {true, 0, "", "", scale, orbit, question};
}

int WriteAnswer(const CommandLineAnswer& answer, std::FILE* out, std::FILE* err)
{
    errno = 0;
    if (std::fputs(answer.output.c_str(), out) == EOF || std::fflush(out) != 0) {
        const int cause = errno;
        std::fprintf(err, "zakon2: cannot write the answer: %s\n",
                     cause != 0 ? std::strerror(cause) : "the output refused it");
        return 1;
    }
    std::fputs(answer.error.c_str(), err);
    return answer.exitCode;
}
