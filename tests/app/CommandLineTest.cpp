// The program's command line: the version and the list of options end it at once with status 0,
// anything it does not know ends it with status 2 and one short line on the error output, and
// an answer that cannot be written is not a success.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Language.h"
#include "app/Program.h"
#include "sim/Bodies.h"
#include "sim/Force.h"
#include "sim/OrbitChoice.h"
#include "tests/app/CommandLineChecks.h"
#include "words/Words.h"

namespace {

CommandLineAnswer Answer(std::vector<const char*> arguments)
{
    return AnswerCommandLine(arguments);
}

int Lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

TEST(CommandLine, WithoutArgumentsTheProgramRuns)
{
    const CommandLineAnswer answer = Answer({});
    EXPECT_TRUE(answer.run);
    EXPECT_EQ(answer.output, "");
    EXPECT_EQ(answer.error, "");
}

TEST(CommandLine, VersionIsOneLineWithTheTitleAndANumber)
{
    for (const auto& arguments : {std::vector<const char*>{"--version"}, {"--scale", "2", "--version"}}) {
        const CommandLineAnswer answer = Answer(arguments);
        EXPECT_FALSE(answer.run);
        EXPECT_EQ(answer.exitCode, 0);
        const std::string title = std::string(kApplicationTitle) + " ";
        ASSERT_TRUE(answer.output.starts_with(title)) << answer.output;
        EXPECT_TRUE(std::regex_match(answer.output.substr(title.size()), std::regex("[0-9]+(\\.[0-9]+)+\n")))
            << answer.output;
        EXPECT_EQ(answer.error, "");
    }
}

// The help as one line: its words whatever the lines they were wrapped into.
std::string Unwrapped(const std::string& text) { return std::regex_replace(text, std::regex("\n *"), " "); }

// Every option, every body and force of their tables and the ranges of their constants, in
// lines a terminal of 80 columns shows whole.
TEST(CommandLine, HelpListsEveryOptionBodyAndForce)
{
    const CommandLineAnswer answer = Answer({"--version", "--help"});
    EXPECT_FALSE(answer.run);
    EXPECT_EQ(answer.exitCode, 0);
    ExpectEveryOptionInEightyColumns(answer.output);
    const std::string help = Unwrapped(answer.output);
    EXPECT_NE(help.find(KeysOf(kBodies)), std::string::npos) << help;
    EXPECT_NE(help.find(KeysOf(kForces)), std::string::npos) << help;
    EXPECT_NE(help.find(LanguageCodes(Languages())), std::string::npos) << help;
    EXPECT_NE(help.find("od " + std::to_string(kLeastAreas) + " do " + std::to_string(kMostAreas)), std::string::npos);
    EXPECT_EQ(answer.error, "");
}

TEST(CommandLine, ScaleRunsTheProgramAtTheFactorGiven)
{
    struct Case {
        std::vector<const char*> arguments;
        double factor;
    };
    // A Czech user writes a decimal comma.
    for (const Case& c : {Case{{"--scale", "1"}, 1.0}, Case{{"--scale=1.5"}, 1.5}, Case{{"--scale", "0.25"}, 0.25},
                          Case{{"--scale=8"}, 8.0}, Case{{"--scale", "3.6"}, 3.6}, Case{{"--scale", "1,5"}, 1.5},
                          Case{{"--scale=0,25"}, 0.25}}) {
        const CommandLineAnswer answer = Answer(c.arguments);
        EXPECT_TRUE(answer.run) << c.arguments.back();
        EXPECT_EQ(answer.error, "");
        ASSERT_TRUE(answer.scale.has_value()) << c.arguments.back();
        EXPECT_DOUBLE_EQ(*answer.scale, c.factor);
    }
    EXPECT_FALSE(Answer({}).scale.has_value()) << "without it the window fits the screen";
}

TEST(CommandLine, AnythingElseIsRefusedInOneLineWithStatus2)
{
    // Near misses of the options, a short form the program does not have, a file, an empty word,
    // an unknown option before a known one, scales missing, out of range or not plain numbers,
    // and anything after a scale; each with the word the message quotes.
    struct Case {
        std::vector<const char*> arguments;
        std::string quoted;
    };
    const std::vector<Case> cases = {
        {{"--versions"}, "--versions"}, {{"--Version"}, "--Version"}, {{"-version"}, "-version"},
        {{"--help=all"}, "--help se píše bez hodnoty"}, {{"-h"}, "-h"}, {{"-v"}, "-v"}, {{"komentar.wav"}, "komentar.wav"},
        {{""}, "''"}, {{"--bogus", "--version"}, "--bogus"}, {{"--version", "--bogus"}, "--bogus"},
        {{"--help", "--bogus"}, "--bogus"}, {{"--version", "--scale", "9"}, "9"}, {{"--scale"}, "--scale"},
        {{"--scale", "0.2"}, "0.2"}, {{"--scale=9"}, "9"}, {{"--scale", "1,5,5"}, "1,5,5"}, {{"--scale=-1"}, "-1"},
        {{"--scale", "nan"}, "nan"}, {{"--scale", "1e0"}, "1e0"}, {{"--scale=1.5x"}, "1.5x"}, {{"--scale="}, "''"},
        {{"--scale", "2", "--bogus"}, "--bogus"}, {{"--scale", "2", "3"}, "3"},
        // A lesson's link: a body the program does not have, a count of areas or an
        // eccentricity out of range or not in hundredths, a value missing, both kinds of orbit.
        {{"--orbit", "mercury"}, "mercury"}, {{"--orbit=Halley"}, "Halley"}, {{"--orbit="}, "''"},
        {{"--orbit"}, "--orbit"}, {{"--areas", "1"}, "1"}, {{"--areas=13"}, "13"}, {{"--areas", "6.0"}, "6.0"},
        {{"--areas", "06x"}, "06x"}, {{"--areas"}, "--areas"}, {{"--eccentricity", "0.98"}, "0.98"},
        {{"--eccentricity", "0.555"}, "0.555"}, {{"--eccentricity=0,555"}, "0,555"}, {{"--eccentricity", "-0.1"}, "-0.1"},
        {{"--eccentricity", ".5"}, ".5"}, {{"--eccentricity", ",5"}, ",5"}, {{"--eccentricity", "0,"}, "0,"},
        {{"--eccentricity", "0,5.1"}, "0,5.1"}, {{"--eccentricity", "0,,5"}, "0,,5"}, {{"--eccentricity", "1e-1"}, "1e-1"},
        {{"--orbit", "zeme", "--eccentricity", "0.5"}, "--eccentricity"}, {{"--orbit", "zeme", "--bogus"}, "--bogus"},
        {{"--otazka=ano"}, "--otazka se píše bez hodnoty"}, {{"--force", "gravity"}, "gravity"}, {{"--force=Gravitace"}, "Gravitace"},
        {{"--force"}, "--force"},
        // The planet's time: beyond the revolution, finer than thousandths, not a plain number.
        {{"--cas", "1.5"}, "1.5"}, {{"--cas=-0.1"}, "-0.1"}, {{"--cas", "0.2505"}, "0.2505"}, {{"--cas", "1e-1"}, "1e-1"},
        {{"--cas"}, "--cas"}, {{"--cas=,5"}, ",5"}};
    for (const Case& c : cases) {
        const CommandLineAnswer answer = Answer(c.arguments);
        EXPECT_FALSE(answer.run) << c.arguments[0];
        EXPECT_EQ(answer.exitCode, 2) << c.arguments[0];
        EXPECT_EQ(answer.output, "") << c.arguments[0];
        EXPECT_EQ(Lines(answer.error), 1) << answer.error;
        EXPECT_EQ(answer.error.back(), '\n');
        EXPECT_NE(answer.error.find(c.quoted), std::string::npos) << answer.error;
    }
}

// The two refusals of a lesson's link that say more than the value: the orbits there are, and
// why a body and an eccentricity exclude each other.
TEST(CommandLine, ALessonsRefusalNamesTheOrbitsAndWhyBodyAndEccentricityExcludeEachOther)
{
    EXPECT_EQ(Answer({"--orbit", "pluton"}).error,
              "zakon2: neznámá dráha 'pluton'; známé dráhy: " + KeysOf(kBodies) + " (zakon2 --help vypíše volby)\n");
    EXPECT_EQ(Answer({"--eccentricity", "0.5", "--orbit", "zeme"}).error,
              "zakon2: --orbit a --eccentricity nelze zadat současně: dráha tělesa má vlastní výstřednost "
              "(zakon2 --help vypíše volby)\n");
}

// A page hands its address's keys on as options (#orbit=halley as --orbit=halley): each refusal
// is its one Czech line naming the address's keys, whatever the key, its value or the lack of
// one; a value follows '=' only, and the command line's --version and --help are no keys there.
TEST(CommandLine, APageAddressIsRefusedInCzechByItsKeys)
{
    const std::string keys = " (klíče adresy stránky: #scale, #orbit, #eccentricity, #areas, #force, #lang, #otazka, #prvni-zakon, #cas)\n";
    const std::vector<std::pair<std::vector<const char*>, std::string>> cases = {
        {{"--aeras=6"}, "neznámý klíč '#aeras'"},
        {{"--Otazka"}, "neznámý klíč '#Otazka'"},
        {{"--?orbit=halley"}, "neznámý klíč '#?orbit'"},
        {{"--version"}, "neznámý klíč '#version'"},
        {{"--help=1"}, "neznámý klíč '#help'"},
        {{"--otazka=1"}, "#otazka se píše bez hodnoty"},
        {{"--orbit", "--areas=6"}, "#orbit potřebuje hodnotu"},
        {{"--scale"}, "#scale potřebuje hodnotu"},
        {{"--scale=20"}, "měřítko '20' není číslo od 0.25 do 8"},
        {{"--scale=0,2"}, "měřítko '0,2' není číslo od 0.25 do 8"},
        {{"--areas=13"}, "počet ploch '13' není celé číslo od 2 do 12"},
        {{"--force=pruzina"}, "neznámá síla 'pruzina'; známé síly: " + KeysOf(kForces)},
        {{"--lang=de"}, "neznámý jazyk 'de'; známé jazyky: " + LanguageCodes(Languages())},
        {{"--lang"}, "#lang potřebuje hodnotu"},
        {{"--orbit=zeme", "--eccentricity=0.5"},
         "#orbit a #eccentricity nelze zadat současně: dráha tělesa má vlastní výstřednost"},
    };
    for (const auto& [arguments, problem] : cases) {
        const CommandLineAnswer answer = AnswerCommandLine(arguments, OptionSource::PageAddress);
        EXPECT_FALSE(answer.run) << problem;
        EXPECT_EQ(answer.exitCode, 2) << problem;
        EXPECT_EQ(answer.error, problem + keys);
    }
    const std::vector<const char*> lesson = {"--orbit=halley", "--areas=6", "--otazka", "--scale=1,5", "--force=nestredova", "--prvni-zakon"};
    const CommandLineAnswer answer = AnswerCommandLine(lesson, OptionSource::PageAddress);
    ASSERT_TRUE(answer.run && answer.orbit && answer.scale) << answer.error;
    EXPECT_EQ(answer.orbit->body, *FindBody("halley"));
    EXPECT_EQ(answer.orbit->areas, 6);
    EXPECT_EQ(answer.orbit->force, Force::Sideways);
    EXPECT_TRUE(answer.question);
    EXPECT_TRUE(answer.firstLaw);
    EXPECT_DOUBLE_EQ(*answer.scale, 1.5);
}

// --lang and #lang name one of the program's languages (those it has words for) by its code,
// exactly; of two the last counts; anything else is refused in one Czech line naming the codes.
TEST(CommandLine, LangChoosesOneOfTheProgramsLanguages)
{
    const std::vector<std::string_view> languages = Languages();
    ASSERT_FALSE(languages.empty());
    EXPECT_EQ(Answer({}).language, std::nullopt);
    for (const std::string_view language : languages) {
        const std::string code(language), equals = "--lang=" + code;
        const CommandLineAnswer spaced = Answer({"--lang", code.c_str()});
        ASSERT_TRUE(spaced.run) << spaced.error;
        EXPECT_EQ(spaced.language, language);
        const CommandLineAnswer last = Answer({"--lang", std::string(languages.back()).c_str(), equals.c_str(), "--scale", "1"});
        ASSERT_TRUE(last.run) << last.error;
        EXPECT_EQ(last.language, language) << "the last one counts";
        const std::vector<const char*> page = {equals.c_str()};
        EXPECT_EQ(AnswerCommandLine(page, OptionSource::PageAddress).language, language);
    }
    std::string upper(languages.front());
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const std::string region = std::string(languages.front()) + "_CZ";
    for (const char* refused : {"de", upper.c_str(), region.c_str(), "", "czech"}) {
        const CommandLineAnswer answer = Answer({"--lang", refused});
        EXPECT_FALSE(answer.run) << refused;
        EXPECT_EQ(answer.exitCode, 2);
        EXPECT_EQ(answer.error, "zakon2: neznámý jazyk " + QuotedWord(refused) + "; známé jazyky: " +
                                    LanguageCodes(languages) + " (zakon2 --help vypíše volby)\n");
    }
    EXPECT_EQ(Answer({"--lang"}).error, "zakon2: --lang potřebuje hodnotu (zakon2 --help vypíše volby)\n");
}

// A lesson's link chooses the orbit and its areas; what it leaves out stays as the default
// screen has it, and of an option given twice the last counts.
TEST(CommandLine, ALessonLinkChoosesTheOrbit)
{
    struct Case {
        std::vector<const char*> arguments;
        int body;
        double eccentricity;
        int areas;
        Force force = Force::Gravity;
    };
    const std::vector<Case> cases = {
        {{"--orbit", "halley", "--areas", "6"}, *FindBody("halley"), 0.75, 6},   // a body's eccentricity is its own
        {{"--orbit=zeme"}, *FindBody("zeme"), 0.75, 0},
        {{"--areas=12"}, 0, 0.75, 12},
        {{"--eccentricity", "0.5"}, -1, 0.5, 0},
        {{"--eccentricity=0", "--areas", "2"}, -1, 0.0, 2},
        {{"--eccentricity=0.97"}, -1, 0.97, 0},
        // A Czech user writes the decimal comma.
        {{"--eccentricity", "0,5"}, -1, 0.5, 0},
        {{"--eccentricity=0,97"}, -1, 0.97, 0},
        {{"--orbit", "merkur", "--scale", "2", "--orbit", "mars"}, *FindBody("mars"), 0.75, 0},
        {{"--orbit", "vychozi"}, 0, 0.75, 0},
        // The force alone: the default orbit and its three areas under it.
        {{"--force", "umerna-r"}, 0, 0.75, 0, Force::Linear},
        {{"--force=ruzice", "--eccentricity", "0.5"}, -1, 0.5, 0, Force::Rosette},
        {{"--force=nestredova", "--orbit", "zeme", "--areas=6"}, *FindBody("zeme"), 0.75, 6, Force::Sideways},
        {{"--force=nestredova", "--force", "gravitace"}, 0, 0.75, 0, Force::Gravity},
    };
    for (const Case& c : cases) {
        const CommandLineAnswer answer = Answer(c.arguments);
        SCOPED_TRACE(c.arguments[0]);
        EXPECT_TRUE(answer.run);
        EXPECT_EQ(answer.error, "");
        ASSERT_TRUE(answer.orbit.has_value());
        EXPECT_EQ(answer.orbit->body, c.body);
        EXPECT_DOUBLE_EQ(answer.orbit->eccentricity, c.eccentricity);
        EXPECT_EQ(answer.orbit->areas, c.areas);
        EXPECT_EQ(answer.orbit->force, c.force);
    }
    EXPECT_FALSE(Answer({"--scale", "2"}).orbit.has_value()) << "without them the default screen";
    EXPECT_FALSE(Answer({"--orbit=zeme"}).question) << "the question is asked only when asked for";
    const CommandLineAnswer asked = Answer({"--otazka", "--orbit=zeme"});
    EXPECT_TRUE(asked.run && asked.question && asked.orbit.has_value());
    EXPECT_FALSE(asked.firstLaw) << "the first law is shown only when asked for";
    EXPECT_TRUE(Answer({"--prvni-zakon"}).firstLaw);
}

// The planet's time from a lesson's link, in T as the slider "Čas" writes it, the point or the
// comma, with or without an orbit; without it the planet starts at the aphelion.
TEST(CommandLine, ALessonLinkPutsThePlanetAtATime)
{
    struct Case {
        std::vector<const char*> arguments;
        double time;
    };
    for (const Case& c : {Case{{"--cas", "0.25"}, 0.25}, Case{{"--cas=0,5"}, 0.5}, Case{{"--cas", "0"}, 0.0},
                          Case{{"--cas=1"}, 1.0}, Case{{"--orbit", "halley", "--cas", "0.125"}, 0.125}}) {
        const CommandLineAnswer answer = Answer(c.arguments);
        SCOPED_TRACE(c.arguments.back());
        EXPECT_TRUE(answer.run);
        EXPECT_EQ(answer.error, "");
        ASSERT_TRUE(answer.time.has_value());
        EXPECT_DOUBLE_EQ(*answer.time, c.time);
    }
    EXPECT_FALSE(Answer({"--orbit=zeme"}).time.has_value());
    const CommandLineAnswer page = AnswerCommandLine(std::vector<const char*>{"--cas=0.75"}, OptionSource::PageAddress);
    ASSERT_TRUE(page.time.has_value()) << page.error;
    EXPECT_DOUBLE_EQ(*page.time, 0.75);
}

// A refused word is repeated short and harmless: whatever bytes it holds, the line stays short,
// holds no control character and no byte that is not UTF-8, and says which word it was.
TEST(CommandLine, ARefusedWordIsQuotedShortAndEscaped)
{
    struct Case {
        std::string word;
        std::string quoted;
    };
    const std::string longWord(131072, 'x');
    const std::vector<Case> cases = {
        {"-v", "'-v'"},
        {"zákon", "'zákon'"},                                    // letters stay letters
        {"\x1B[2J\x1B]0;pwned\a", "'\\x1B[2J\\x1B]0;pwned\\x07'"},  // a terminal's escapes
        {"a\nb\rc\td", "'a\\x0Ab\\x0Dc\\x09d'"},
        {"\xC2\x9B" "31m", "'\\xC2\\x9B31m'"},                    // the one-character escape
        {"\xFF\xFEok\xC3", "'\\xFF\\xFEok\\xC3'"},                // not UTF-8
        {"\xED\xA0\x80", "'\\xED\\xA0\\x80'"},                      // an encoded surrogate
        {"it's a\\b", "'it\\'s a\\\\b'"},
        {longWord, "'" + std::string(40, 'x') + "...'"},
        {std::string(39, 'x') + "é", "'" + std::string(39, 'x') + "é'"},
        {std::string(40, 'x') + "é", "'" + std::string(40, 'x') + "...'"},
    };
    for (const Case& c : cases) EXPECT_EQ(QuotedWord(c.word), c.quoted);

    const CommandLineAnswer answer = Answer({longWord.c_str()});
    EXPECT_EQ(answer.exitCode, 2);
    EXPECT_LT(answer.error.size(), 120u) << "a 128 KiB word, shortened";
    const CommandLineAnswer scale = Answer({"--scale", "\x1B[31m2"});
    EXPECT_EQ(scale.exitCode, 2);
    EXPECT_EQ(scale.error.find('\x1B'), std::string::npos) << scale.error;
}

// Writing the answer: its exit status when it got out, 1 and a line on the error output when not.
TEST(CommandLine, AnAnswerThatCannotBeWrittenFails)
{
    const std::string path = std::string(ZAKON_TEST_OUTPUT) + "/command-line-answer.txt";
    std::ofstream(path) << "";
    std::FILE* readOnly = std::fopen(path.c_str(), "r");
    std::FILE* err = std::tmpfile();
    ASSERT_TRUE(readOnly && err);
    auto errorLine = [&] {
        std::rewind(err);
        char line[200] = {};
        const bool read = std::fgets(line, sizeof line, err) != nullptr;
        std::fclose(err);
        err = std::tmpfile();
        return read ? std::string(line) : std::string();
    };

    EXPECT_EQ(WriteAnswer(Answer({"--version"}), readOnly, err), 1);
    EXPECT_EQ(errorLine().rfind("zakon2: odpověď nelze vypsat", 0), 0u);
    EXPECT_EQ(WriteAnswer(Answer({"--help"}), readOnly, err), 1);
    EXPECT_EQ(errorLine().rfind("zakon2: odpověď nelze vypsat", 0), 0u);
    std::fclose(readOnly);

    std::FILE* out = std::tmpfile();
    ASSERT_TRUE(out && err);
    EXPECT_EQ(WriteAnswer(Answer({"--version"}), out, err), 0);
    EXPECT_EQ(errorLine(), "");
    EXPECT_EQ(WriteAnswer(Answer({"--bogus"}), out, err), 2);
    EXPECT_EQ(errorLine().rfind("zakon2: neznámá volba '--bogus'", 0), 0u);
    std::fclose(out);
    std::fclose(err);
}

} // namespace
