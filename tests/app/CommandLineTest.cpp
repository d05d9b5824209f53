// The program's command line: the version and the list of options end it at once with status 0,
// anything else it does not know ends it with status 2 and one line on the error output.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Program.h"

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
    for (const auto& arguments : {std::vector<const char*>{"--version"}, {"--version", "--bogus"}}) {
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

TEST(CommandLine, HelpListsEveryOption)
{
    const CommandLineAnswer answer = Answer({"--help", "--bogus"});
    EXPECT_FALSE(answer.run);
    EXPECT_EQ(answer.exitCode, 0);
    for (const char* option : {"--scale", "--version", "--help"})
        EXPECT_NE(answer.output.find(std::string("\n  ") + option + " "), std::string::npos) << option;
    EXPECT_EQ(answer.error, "");
}

TEST(CommandLine, ScaleRunsTheProgramAtTheFactorGiven)
{
    struct Case {
        std::vector<const char*> arguments;
        double factor;
    };
    for (const Case& c : {Case{{"--scale", "1"}, 1.0}, Case{{"--scale=1.5"}, 1.5}, Case{{"--scale", "0.25"}, 0.25},
                          Case{{"--scale=8"}, 8.0}, Case{{"--scale", "3.6"}, 3.6}}) {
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
        {{"--help=all"}, "--help=all"}, {{"-h"}, "-h"}, {{"-v"}, "-v"}, {{"komentar.wav"}, "komentar.wav"},
        {{""}, ""}, {{"--bogus", "--version"}, "--bogus"}, {{"--scale"}, "--scale"},
        {{"--scale", "0.2"}, "0.2"}, {{"--scale=9"}, "9"}, {{"--scale", "1,5"}, "1,5"}, {{"--scale=-1"}, "-1"},
        {{"--scale", "nan"}, "nan"}, {{"--scale", "1e0"}, "1e0"}, {{"--scale=1.5x"}, "1.5x"}, {{"--scale="}, ""},
        {{"--scale", "2", "--help"}, "--help"}};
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

} // namespace
