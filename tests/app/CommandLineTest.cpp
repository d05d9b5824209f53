// The program's command line: the version and the list of options end it at once with status 0,
// anything else it does not know ends it with status 2 and one line on the error output.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "app/CommandLine.h"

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
        EXPECT_TRUE(std::regex_match(answer.output, std::regex("2\\. tesvarův zákon [0-9]+(\\.[0-9]+)+\n")))
            << answer.output;
        EXPECT_EQ(answer.error, "");
    }
}

TEST(CommandLine, HelpListsEveryOption)
{
    const CommandLineAnswer answer = Answer({"--help", "--bogus"});
    EXPECT_FALSE(answer.run);
    EXPECT_EQ(answer.exitCode, 0);
    for (const char* option : {"--version", "--help"})
        EXPECT_NE(answer.output.find(std::string("  ") + option + "  "), std::string::npos) << option;
    EXPECT_EQ(answer.error, "");
}

TEST(CommandLine, AnythingElseIsRefusedInOneLineWithStatus2)
{
    // Near misses of the options, a short form the program does not have, a file, an empty word,
    // and an unknown option before a known one.
    const std::vector<std::vector<const char*>> cases = {
        {"--versions"}, {"--Version"}, {"-version"}, {"--help=all"}, {"-h"}, {"-v"},
        {"komentar.wav"}, {""}, {"--bogus", "--version"}};
    for (const auto& arguments : cases) {
        const CommandLineAnswer answer = Answer(arguments);
        EXPECT_FALSE(answer.run) << arguments[0];
        EXPECT_EQ(answer.exitCode, 2) << arguments[0];
        EXPECT_EQ(answer.output, "") << arguments[0];
        EXPECT_EQ(Lines(answer.error), 1) << answer.error;
        EXPECT_EQ(answer.error.back(), '\n');
        EXPECT_NE(answer.error.find(std::string("'") + arguments[0] + "'"), std::string::npos) << answer.error;
    }
}

} // namespace
