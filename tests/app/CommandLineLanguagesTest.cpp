// The command line in Slovak and in English: the help in lines a terminal of 80 columns shows
// whole, and the refusals' one line in the language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "sim/Bodies.h"
#include "tests/app/CommandLineChecks.h"
#include "words/Words.h"

namespace {

// The language is state shared by the whole process: AnswerCommandLine takes no language here, so
// it must be chosen before each call.
class CommandLineLanguages : public ::testing::TestWithParam<const char*> {
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no text is compared in the
    // wrong language.
    void SetUp() override { ASSERT_TRUE(UseLanguage(GetParam())); }
    // Czech goes back because the tests in CommandLineTest.cpp compare Czech texts without
    // choosing a language.
    void TearDown() override { UseLanguage("cs"); }
};

TEST_P(CommandLineLanguages, HelpFitsEightyColumns)
{
    const CommandLineAnswer answer = AnswerCommandLine(std::vector<const char*>{"--help"});
    EXPECT_EQ(answer.exitCode, 0);
    // Searching backwards from position 0 can match only at the start, so this checks a prefix;
    // std::string makes == compare text, not pointers.
    EXPECT_EQ(answer.output.rfind(GetParam() == std::string("sk") ? "Použitie: zakon2 " : "Usage: zakon2 ", 0), 0u) << answer.output;
    ExpectEveryOptionInEightyColumns(answer.output);
}

TEST_P(CommandLineLanguages, RefusalsSpeakTheLanguage)
{
    const bool sk = GetParam() == std::string("sk");
    EXPECT_EQ(AnswerCommandLine(std::vector<const char*>{"--orbit", "pluton"}).error,
              sk ? "zakon2: neznáma dráha 'pluton'; známe dráhy: " + KeysOf(kBodies) + " (zakon2 --help vypíše voľby)\n"
                 : "zakon2: unknown orbit 'pluton'; the orbits are: " + KeysOf(kBodies) +
                       " (zakon2 --help lists the options)\n");
    // 13 is just past the upper limit of 12.
    EXPECT_EQ(AnswerCommandLine(std::vector<const char*>{"--areas", "13"}).error,
              sk ? "zakon2: počet plôch '13' nie je celé číslo od 2 do 12 (zakon2 --help vypíše voľby)\n"
                 : "zakon2: the number of areas '13' is not a whole number from 2 to 12 (zakon2 --help lists the options)\n");
}

// The code becomes the test's suffix, /sk or /en instead of /0 or /1.
INSTANTIATE_TEST_SUITE_P(SlovakAndEnglish, CommandLineLanguages, ::testing::Values("sk", "en"),
                         [](const ::testing::TestParamInfo<const char*>& param) { return std::string(param.param); });

}  // namespace
