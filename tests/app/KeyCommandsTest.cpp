// The keyboard's table of commands: each key means one thing, and the help card names every
// command of it with its keys.
#include <set>
#include <string>

#include "app/KeyCommands.h"
#include "tests/app/ProgramFixture.h"

namespace {

TEST(KeyCommands, EachKeyMeansOneThing)
{
    std::set<TKey> keys;
    for (const KeyLine& line : kKeyLines) {
        EXPECT_FALSE(KeysText(line).empty()) << line.action;
        for (int i = 0; i < line.count; ++i) {
            const KeyBinding& binding = line.bindings[std::size_t(i)];
            EXPECT_TRUE(keys.insert(binding.key).second) << KeysText(line);
            EXPECT_EQ(BindingOf(binding.key), &binding);
            EXPECT_EQ(&LineOf(binding.command), &line);
        }
    }
    EXPECT_EQ(BindingOf(TKey::Tab), nullptr) << "the toolkit's own keys are no command";
}

// Every line of the table stands on the card, its keys named as the table has them.
TEST_F(ProgramTest, TheHelpCardNamesEveryCommandOfTheTable)
{
    Key(TKey::F1);
    const TAccessible* card = backend.Node(Main(), "pnlNapoveda");
    ASSERT_NE(card, nullptr);
    for (const KeyLine& line : kKeyLines) {
        const std::string said = KeysText(line) + ": " + line.action + ".";
        EXPECT_NE(card->valueText.find(said), std::string::npos) << said;
    }
}

}  // namespace
