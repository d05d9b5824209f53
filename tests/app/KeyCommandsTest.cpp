// The keyboard's table of commands: each key means one thing, and the help card names every
// command of it with its keys.
#include <algorithm>
#include <set>
#include <string>

#include "app/KeyCommands.h"
#include "tests/app/ProgramFixture.h"
#include "words/Words.h"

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

// A reader hears with each button of the table the key that does the same: the control the table
// names is the window's, visible (the panel's while it is open) and described with its keys.
TEST_F(ProgramTest, EachButtonOfTheTableNamesItsKeysToAReader)
{
    Key(TKey::E);
    int buttons = 0;
    for (const KeyLine& line : kKeyLines) {
        for (int i = 0; i < line.count; ++i) {
            const KeyBinding& binding = line.bindings[std::size_t(i)];
            if (!binding.control) continue;
            ++buttons;
            const TAccessible* node = backend.Node(Main(), binding.control);
            ASSERT_NE(node, nullptr) << binding.control;
            EXPECT_NE(std::find(node->keys.begin(), node->keys.end(), binding.key), node->keys.end()) << binding.control;
        }
    }
    EXPECT_GT(buttons, 0);
    const TAccessible* speed = backend.Node(Main(), "trbRychlost");
    ASSERT_NE(speed, nullptr);
    EXPECT_TRUE(speed->keys.empty()) << "a control no line names has no keys";
}

// The blanked picture tells a reader the keys of the table that bring it back.
TEST_F(ProgramTest, TheBlankedPictureNamesTheKeysThatBringItBack)
{
    EXPECT_EQ(KeysSaid(KeyCommand::Blank), "B nebo tečka");
    EXPECT_EQ(KeysSaid(KeyCommand::Answer), "1, 2 nebo 3");
    EXPECT_EQ(KeysSaid(KeyCommand::Help), "F1");
    Key(TKey::B);
    const TAccessible* blank = backend.Node(Main(), "pnlZatemneni");
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->name, "Obraz je zatemněný; klávesa B nebo tečka ho vrátí.");
}

// Every line of the table stands on the card, its keys named as the table has them.
TEST_F(ProgramTest, TheHelpCardNamesEveryCommandOfTheTable)
{
    Key(TKey::F1);
    const TAccessible* card = backend.Node(Main(), "pnlNapoveda");
    ASSERT_NE(card, nullptr);
    for (const KeyLine& line : kKeyLines) {
        const std::string said = KeysText(line) + ": " + Text(line.action) + ".";
        EXPECT_NE(card->valueText.find(said), std::string::npos) << said;
    }
}

}  // namespace
