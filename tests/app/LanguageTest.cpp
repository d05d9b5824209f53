// The program's language: from the user's system (the environment on Linux, as a backend names
// its languages), overridden by --lang or #lang, Czech where none of the program's is asked for;
// and the commentary that speaks each.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/Language.h"
#include "platform/forms/UserLanguages.h"
#include "words/Words.h"
#include "platform/resources/Resources.h"
#include "platform/sound/ImaAdpcm.h"
#include "app/Commentary.h"
#include "platform/sound/PlaySound.h"
#include "platform/sound/Wave.h"
#include "tests/support/RecordingAudioOutput.h"

namespace {

// The program's languages, Czech first, as the catalogues give them.
const std::vector<std::string_view> kKnown = {"cs", "sk", "en"};

std::map<std::string, std::string> environment;

const char* LookUp(const char* name)
{
    const auto found = environment.find(name);
    return found == environment.end() ? nullptr : found->second.c_str();
}

TEST(Language, ChosenFromTheEnvironmentUnlessAskedFor)
{
    struct Case {
        std::map<std::string, std::string> variables;
        std::optional<std::string_view> asked;   // --lang, #lang
        std::string_view expected;
    };
    const Case cases[] = {
        {{}, std::nullopt, "cs"},
        {{{"LANG", "sk_SK.UTF-8"}}, std::nullopt, "sk"},
        {{{"LANG", "en_GB.UTF-8"}}, std::nullopt, "en"},
        {{{"LANG", "cs_CZ.UTF-8"}}, std::nullopt, "cs"},
        {{{"LANG", "de_DE.UTF-8"}}, std::nullopt, "cs"},
        {{{"LANG", "C.UTF-8"}}, std::nullopt, "cs"},
        {{{"LANG", "en_US.ISO-8859-1@euro"}}, std::nullopt, "en"},
        {{{"LANG", "sk"}}, std::nullopt, "sk"},
        // LC_ALL before LC_MESSAGES before LANG; an empty one is as if unset.
        {{{"LANG", "en_GB.UTF-8"}, {"LC_ALL", "sk_SK.UTF-8"}}, std::nullopt, "sk"},
        {{{"LANG", "cs_CZ.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}}, std::nullopt, "en"},
        {{{"LANG", "sk_SK.UTF-8"}, {"LC_ALL", ""}}, std::nullopt, "sk"},
        {{{"LC_ALL", "de_DE.UTF-8"}, {"LANG", "sk_SK.UTF-8"}}, std::nullopt, "cs"},
        // GNU's list of languages comes first, unless the locale is C.
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "de:sk:en"}}, std::nullopt, "sk"},
        {{{"LANG", "sk_SK.UTF-8"}, {"LANGUAGE", "en_GB::cs"}}, std::nullopt, "en"},
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "sk"}}, std::nullopt, "cs"},
        {{{"LANGUAGE", "sk"}}, std::nullopt, "cs"},
        // Asked for, the language is the one asked for.
        {{{"LANG", "sk_SK.UTF-8"}}, "en", "en"},
        {{{"LANG", "en_GB.UTF-8"}}, "cs", "cs"},
        {{}, "sk", "sk"},
    };
    for (const Case& c : cases) {
        environment = c.variables;
        const std::vector<std::string> languages = LanguagesFromEnvironment(LookUp);
        std::string names;
        for (const auto& [name, value] : c.variables) names += name + "=" + value + " ";
        EXPECT_EQ(ChooseLanguage(c.asked, languages, kKnown), c.expected) << names << (c.asked ? *c.asked : "");
    }
}

// As a browser or Windows names them: the first language the program speaks, in any case.
TEST(Language, TheFirstOfTheUsersLanguagesThatTheProgramSpeaks)
{
    const std::vector<std::pair<std::vector<std::string>, std::string_view>> cases = {
        {{"sk"}, "sk"},
        {{"en-GB", "en"}, "en"},
        {{"SK-sk"}, "sk"},
        {{"de-AT", "pl", "en-US", "sk"}, "en"},
        {{"pt-BR", "es"}, "cs"},
        {{"sr-Latn-RS", "sk-SK"}, "sk"},
        {{"english", "slovak"}, "cs"},
        {{""}, "cs"},
    };
    for (const auto& [languages, expected] : cases)
        EXPECT_EQ(ChooseLanguage(std::nullopt, languages, kKnown), expected) << languages[0];
    EXPECT_EQ(ChooseLanguage("sk", {}, std::vector<std::string_view>{"cs"}), "cs") << "one it has no words for";
}

// The commentary of each language: its own captions, and what the device gets is that
// language's recording decoded.
class CommentaryLanguageTest : public ::testing::TestWithParam<const char*> {
protected:
    RecordingAudioOutput output;
    void SetUp() override { SetAudioOutput(&output); }
    void TearDown() override { SetAudioOutput(nullptr); }
};

TEST_P(CommentaryLanguageTest, PlaysTheLanguagesRecording)
{
    const std::string language = GetParam();
    const auto recording = ParseWave(FindResource("SND_KOMENT_" + language, "WAVE"));
    ASSERT_TRUE(recording);
    ASSERT_GE(recording->captions.size(), 2u);
    Commentary commentary(language);
    commentary.Play(0);
    EXPECT_EQ(commentary.Caption(0), recording->captions[0].text);
    // A few seconds in: the second sentence, and the sound up to there is the recording's.
    const std::uint64_t frames = recording->captions[1].frame + 10;
    ASSERT_EQ(output.Pull(frames * 2), frames * 2);
    EXPECT_EQ(commentary.Caption(0), recording->captions[1].text);
    const std::vector<std::uint8_t> decoded = DecodeImaAdpcm(*recording);
    EXPECT_TRUE(std::equal(output.Heard().begin(), output.Heard().end(), decoded.begin()));
    Commentary none("xx");
    none.Play(0);
    EXPECT_FALSE(none.Playing(0)) << "a language without a recording is silent";
}

INSTANTIATE_TEST_SUITE_P(Languages, CommentaryLanguageTest, ::testing::Values("cs", "sk", "en"));

// Every language the program has words for has its commentary built in, captions and all.
TEST(Language, EveryLanguageHasItsCommentary)
{
    for (const std::string_view language : Languages()) {
        const auto recording = ParseWave(FindResource("SND_KOMENT_" + std::string(language), "WAVE"));
        ASSERT_TRUE(recording) << language;
        EXPECT_GE(recording->captions.size(), 5u) << language;
    }
}

} // namespace
