// The program's few options, in Czech like the rest of it. The version comes from the build (the
// project's VERSION); the bodies, the forces and the ranges from their own tables.
#include "app/CommandLine.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "app/Language.h"
#include "app/PlacedLink.h"
#include "app/Program.h"
#include "platform/graphics/DeviceScale.h"
#include "platform/text/Utf8.h"
#include "sim/Bodies.h"
#include "sim/Force.h"
#include "words/Words.h"

namespace {

// The options, in the order the help lists them, each with the key of its help's line. `value`
// is the key of the name the help gives an option's value, or the name itself where no
// language has another (none: the option takes none); a page's address knows those
// `inAddress` as its keys.
enum class Name { Scale, Orbit, Eccentricity, Areas, Force, Language, Question, FirstLaw, Time, Version, Help };
struct Option {
    Name id;
    std::string_view name;    // after "--", or "#" in a page's address
    std::string_view value;
    bool inAddress;
    std::string_view help;
};
constexpr auto kOptions = std::to_array<Option>({
    {Name::Scale, "scale", WordKey("cli.value.factor"), true, WordKey("cli.help.scale")},
    {Name::Orbit, "orbit", WordKey("cli.value.body"), true, WordKey("cli.help.orbit")},
    {Name::Eccentricity, "eccentricity", "E", true, WordKey("cli.help.eccentricity")},
    {Name::Areas, "areas", WordKey("cli.value.areas"), true, WordKey("cli.help.areas")},
    {Name::Force, "force", WordKey("cli.value.force"), true, WordKey("cli.help.force")},
    {Name::Language, "lang", WordKey("cli.value.language"), true, WordKey("cli.help.lang")},
    {Name::Question, "otazka", "", true, WordKey("cli.help.otazka")},
    {Name::FirstLaw, "prvni-zakon", "", true, WordKey("cli.help.firstlaw")},
    {Name::Time, "cas", WordKey("cli.value.time"), true, WordKey("cli.help.time")},
    {Name::Version, "version", "", false, WordKey("cli.help.version")},
    {Name::Help, "help", "", false, WordKey("cli.help.help")},
});

// The value's name as the help writes it.
std::string ValueName(const Option& option)
{
    return option.value.find('.') == std::string_view::npos ? std::string(option.value) : Text(option.value);
}

// The most characters of a refused word the message repeats; a longer one is cut short.
constexpr int kQuotedLength = 40;
// The help's lines: where the options' explanations begin, and how long a line may be.
constexpr std::size_t kHelpColumn = 22;
constexpr std::size_t kHelpWidth = 79;

// A range's end as the command line takes it, with a point whatever the locale: "0.25", "8".
// The ends are in hundredths.
std::string Number(double value)
{
    const long hundredths = std::lround(value * 100.0);
    std::string text = std::to_string(hundredths / 100);
    if (const long rest = hundredths % 100) {
        text += '.';
        text += char('0' + rest / 10);
        if (rest % 10) text += char('0' + rest % 10);
    }
    return text;
}

std::string Range(double least, double most)
{
    return Text("cli.range", {{"least", Number(least)}, {"most", Number(most)}});
}

// The keys of a table's rows, as a link names them: "gravitace, umerna-r, ruzice, nestredova".
template <typename Rows>
std::string KeysOf(const Rows& rows)
{
    std::string keys;
    for (const auto& row : rows) keys += (keys.empty() ? "" : ", ") + std::string(row.key);
    return keys;
}

// The range of an option's value, where it has one.
std::string RangeOf(Name id)
{
    switch (id) {
    case Name::Scale: return Range(kLeastScale, kGreatestScale);
    case Name::Eccentricity: return Range(0, kMostEccentricity);
    case Name::Areas: return Range(kLeastAreas, kMostAreas);
    case Name::Time: return Range(0, 1);
    default: return {};
    }
}

// What an option does, for its line of the help.
std::string Explanation(const Option& option)
{
    const std::string keys = option.id == Name::Orbit      ? KeysOf(kBodies)
                             : option.id == Name::Force    ? KeysOf(kForces)
                             : option.id == Name::Language ? LanguageCodes(Languages())
                                                           : "";
    return Text(option.help, {{"factor", Text("cli.value.factor")},
                              {"range", RangeOf(option.id)},
                              {"keys", keys},
                              {"placed", kPlacedKey},
                              {"starts", Range(0, 1)},
                              {"lengths", Range(kShortestStretch, kLongestStretch)}});
}

std::size_t Characters(std::string_view text)
{
    std::size_t n = 0;
    while (!text.empty()) {
        PopCodePoint(text);
        ++n;
    }
    return n;
}

// The help's line of an option: its name and value, then what it does, in lines of at most
// kHelpWidth characters.
std::string HelpLines(const Option& option)
{
    std::string line = "  --" + std::string(option.name) + (option.value.empty() ? "" : " ") + ValueName(option);
    std::string lines;
    const std::string text = Explanation(option);
    std::string_view words = text;
    while (!words.empty()) {
        const std::size_t space = words.find(' ');
        const std::string_view word = words.substr(0, space);
        words = space == std::string_view::npos ? std::string_view() : words.substr(space + 1);
        const std::size_t used = Characters(line);
        if (used >= kHelpColumn && used + 1 + Characters(word) > kHelpWidth) {
            lines += line + "\n";
            line.clear();
        }
        const std::size_t width = Characters(line);
        line += width < kHelpColumn ? std::string(kHelpColumn - width, ' ') : std::string(" ");
        line += word;
    }
    return lines + line + "\n";
}

std::string HelpText()
{
    std::string help = Text("cli.usage", {{"factor", Text("cli.value.factor")},
                                          {"body", Text("cli.value.body")},
                                          {"areas", Text("cli.value.areas")},
                                          {"force", Text("cli.value.force")},
                                          {"time", Text("cli.value.time")},
                                          {"language", Text("cli.value.language")}}) +
                       "\n\n";
    for (const Option& option : kOptions) help += HelpLines(option);
    return help + Text("cli.usage.valued") + "\n";
}

// How a refusal names an option and an unknown word, and how it ends: the command line's
// --orbit and its --help, or the page address's #orbit and the keys there are.
struct Spelling {
    std::string_view option;   // written before an option's name
    std::string_view unknown;  // the key of the refusal of an unknown word
    std::string start;
    std::string end;
};

// The keys a page's address may hold, from #scale to #otazka. The page (WebPage.html) knows
// them too, to tell its own anchors (#top) from them.
std::string AddressKeys()
{
    std::string keys;
    for (const Option& option : kOptions)
        if (option.inAddress) keys += (keys.empty() ? "#" : ", #") + std::string(option.name);
    return keys;
}

Spelling SpellingFor(OptionSource source)
{
    if (source == OptionSource::PageAddress)
        return {"#", WordKey("cli.refused.key"), "", Text("cli.refused.end.page", {{"keys", AddressKeys()}})};
    return {"--", WordKey("cli.refused.option"), "zakon2: ", Text("cli.refused.end")};
}

CommandLineAnswer Refuse(const Spelling& spelling, const std::string& problem)
{
    return {false, 2, "", spelling.start + problem + spelling.end + "\n", std::nullopt, std::nullopt, false};
}

// A decimal number, written with a point or the comma a Czech user writes ("1,5" is 1.5), in
// the range, nothing before or after it.
std::optional<double> ScaleFactor(std::string text)
{
    std::replace(text.begin(), text.end(), ',', '.');
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos) return std::nullopt;
    char* end = nullptr;
    const double factor = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || !std::isfinite(factor)) return std::nullopt;
    if (factor < kLeastScale || factor > kGreatestScale) return std::nullopt;
    return factor;
}

// A number from 0 to `most` with at most `decimals` decimals after a point or a comma, a digit
// on either side of it.
std::optional<double> DecimalNumber(std::string text, std::size_t decimals, double most)
{
    std::replace(text.begin(), text.end(), ',', '.');
    const std::size_t point = text.find('.');
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos) return std::nullopt;
    if (point != std::string::npos && (text.find('.', point + 1) != std::string::npos || text.size() - point > decimals + 1 ||
                                       point == 0 || point + 1 == text.size()))
        return std::nullopt;
    const double value = std::strtod(text.c_str(), nullptr);
    if (!std::isfinite(value) || value > most) return std::nullopt;
    return value;
}

// In the slider's steps, hundredths, up to the most it offers.
std::optional<double> Eccentricity(const std::string& text)
{
    const std::optional<double> value = DecimalNumber(text, 2, kMostEccentricity);
    if (!value) return std::nullopt;
    return std::round(*value * 100.0) / 100.0;
}

// A time in T from the aphelion, 0 to 1, as the slider "Čas" writes it.
std::optional<double> Periods(const std::string& text)
{
    return DecimalNumber(text, 3, 1.0);
}

std::optional<int> Areas(const std::string& text)
{
    // Two digits at most keep stoi within the range of int, so it cannot throw here. "05" is read
    // as 5, while "005" is refused for its length.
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

const Option* FindOption(std::string_view name, OptionSource source)
{
    if (!name.starts_with("--")) return nullptr;
    for (const Option& option : kOptions)
        if (option.name == name.substr(2) && (option.inAddress || source == OptionSource::CommandLine)) return &option;
    return nullptr;
}

} // namespace

// Takes the word apart one code point at a time and copies each as it is, with a backslash before
// it, or as \xNN for each of its bytes.
std::string QuotedWord(std::string_view word)
{
    std::string quoted = "'";
    // Counts code points of the word, not bytes written: an escape of several characters still
    // counts as one, so the result can be longer than kQuotedLength.
    for (int shown = 0; !word.empty(); ++shown) {
        // Tested only while something is left of the word, so one of exactly 40 characters is
        // shown whole and the 41st brings the dots.
        if (shown == kQuotedLength) {
            quoted += "...";
            break;
        }
        const std::string_view rest = word;
        const char32_t code = PopCodePoint(word);
        // The bytes PopCodePoint has just taken off the front. Their number tells a replacement
        // character really typed, three bytes in UTF-8, from one that stands for a single
        // malformed byte.
        const std::string_view bytes = rest.substr(0, rest.size() - word.size());
        // Control characters would steer the terminal and bytes that are not UTF-8 would garble
        // it: both are shown as their bytes' values (\xNN). A backslash or quote of the word
        // gets a backslash before it, so what is shown reads back as one word.
        const bool malformed = code == kReplacementChar && bytes.size() == 1;
        // The second range is DEL and the C1 controls. U+0085 is two bytes in UTF-8 and comes out
        // as \xC2\x85.
        const bool control = code < 0x20 || (code >= 0x7F && code < 0xA0);
        if (code == '\\' || code == '\'') {
            quoted += '\\';
            quoted += bytes;
        } else if (malformed || control) {
            static constexpr char kHex[] = "0123456789ABCDEF";
            for (const char byte : bytes) {
                // Where char is signed, a byte from 0x80 on would be negative and the shift would
                // give an index outside kHex.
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
    const auto written = [&](std::string_view name) { return std::string(spelling.option) + std::string(name); };
    bool version = false;
    bool help = false;
    bool question = false;
    bool firstLaw = false;
    std::optional<double> scale;
    std::optional<int> body;
    std::optional<double> eccentricity;
    std::optional<int> areas;
    std::optional<Placement> placed;
    std::optional<Force> force;
    std::optional<double> time;
    std::optional<std::string_view> language;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // An option with a value takes it as --name=VALUE or, on a command line, --name VALUE.
        const std::size_t equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        std::optional<std::string> value;
        if (equals != std::string_view::npos) value = std::string(argument.substr(equals + 1));
        const Option* option = FindOption(name, source);
        if (!option) {
            const std::string word = page && name.starts_with("--") ? written(name.substr(2)) : std::string(argument);
            return Refuse(spelling, Text(spelling.unknown, {{"word", QuotedWord(word)}}));
        }
        if (option->value.empty() && value)
            return Refuse(spelling, Text("cli.refused.value.given", {{"option", written(option->name)}}));
        if (!option->value.empty() && !value) {
            if (page || i + 1 == arguments.size())
                return Refuse(spelling, Text("cli.refused.value.missing", {{"option", written(option->name)}}));
            value = arguments[++i];
        }
        switch (option->id) {
        case Name::Orbit:
            body = FindBody(*value);
            if (!body) return Refuse(spelling, Text("cli.refused.orbit", {{"word", QuotedWord(*value)}, {"keys", KeysOf(kBodies)}}));
            break;
        case Name::Eccentricity:
            eccentricity = Eccentricity(*value);
            if (!eccentricity)
                return Refuse(spelling, Text("cli.refused.eccentricity", {{"word", QuotedWord(*value)}, {"range", RangeOf(option->id)}}));
            break;
        case Name::Areas:
            if (value->starts_with(kPlacedKey)) {
                placed = PlacementOfLink(*value);
                if (!placed)
                    return Refuse(spelling, Text("cli.refused.placed", {{"word", QuotedWord(*value)},
                                                                        {"placed", kPlacedKey},
                                                                        {"starts", Range(0, 1)},
                                                                        {"lengths", Range(kShortestStretch, kLongestStretch)}}));
                areas = kPlacedAreas;
                break;
            }
            placed.reset();
            areas = Areas(*value);
            if (!areas)
                return Refuse(spelling, Text("cli.refused.areas", {{"word", QuotedWord(*value)}, {"range", RangeOf(option->id)}}));
            break;
        case Name::Force:
            force = FindForce(*value);
            if (!force) return Refuse(spelling, Text("cli.refused.force", {{"word", QuotedWord(*value)}, {"keys", KeysOf(kForces)}}));
            break;
        case Name::Scale:
            scale = ScaleFactor(*value);
            if (!scale)
                return Refuse(spelling, Text("cli.refused.scale", {{"word", QuotedWord(*value)}, {"range", RangeOf(option->id)}}));
            break;
        case Name::Time:
            time = Periods(*value);
            if (!time) return Refuse(spelling, Text("cli.refused.time", {{"word", QuotedWord(*value)}, {"range", RangeOf(option->id)}}));
            break;
        case Name::Language:
            language = KnownLanguage(*value, Languages());
            if (!language)
                return Refuse(spelling, Text("cli.refused.language",
                                             {{"word", QuotedWord(*value)}, {"keys", LanguageCodes(Languages())}}));
            break;
        case Name::Question: question = true; break;
        case Name::FirstLaw: firstLaw = true; break;
        case Name::Version: version = true; break;
        case Name::Help: help = true; break;
        }
    }
    if (body && eccentricity)
        return Refuse(spelling, Text("cli.refused.orbit.and.eccentricity",
                                     {{"orbit", written("orbit")}, {"eccentricity", written("eccentricity")}}));
    if (help) return {false, 0, HelpText(), "", std::nullopt, std::nullopt, false, false, std::nullopt, std::nullopt, language};
    if (version) return {false, 0, std::string(kApplicationTitle) + " " ZAKON_VERSION "\n", "", std::nullopt, std::nullopt};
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
    return {true, 0, "", "", scale, orbit, question, firstLaw, placed, time, language};
}

int WriteAnswer(const CommandLineAnswer& answer, std::FILE* out, std::FILE* err)
{
    errno = 0;
    if (std::fputs(answer.output.c_str(), out) == EOF || std::fflush(out) != 0) {
        const int cause = errno;
        const std::string why = cause != 0 ? std::strerror(cause) : Text("cli.write.refused");
        std::fprintf(err, "zakon2: %s\n", Text("cli.write.failed", {{"cause", why}}).c_str());
        return 1;
    }
    std::fputs(answer.error.c_str(), err);
    return answer.exitCode;
}
