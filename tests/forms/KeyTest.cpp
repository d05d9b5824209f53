// The keyboard's keys by the characters they type and by their numbers.
#include "platform/forms/Key.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

TEST(Key, EveryKeyThatTypesIsFoundByWhatItTypes)
{
    // Collects the characters seen so far; insert reports false for a repeat, which is how two
    // keys sharing one character are caught.
    std::set<char> typed;
    for (int k = int(TKey::None); k <= int(TKey::Backquote); ++k) {  // Backquote: the last key
        const TKey key = TKey(k);
        const char c = KeyCharacter(key);
        // A zero character means the key types nothing, so it is skipped here.
        if (c == 0) continue;
        EXPECT_EQ(KeyTyping(char32_t(c)), key) << c;
        EXPECT_TRUE(typed.insert(c).second) << "two keys type " << c;
        EXPECT_EQ(FunctionKeyNumber(key), 0) << c;
    }
    // The loop above skips keys without a character, so this list catches one that lost its own.
    // Going through a std::string leaves out the literal's closing NUL.
    for (const char c : std::string("AZ09 .,-+=/\\;'[]`")) EXPECT_TRUE(typed.count(c)) << c;
    EXPECT_EQ(KeyTyping('z'), TKey::Z);
    EXPECT_EQ(KeyTyping('Z'), TKey::Z);
    EXPECT_EQ(KeyTyping(U'ů'), TKey::Other) << "a national letter is no letter of the table";
    EXPECT_EQ(KeyTyping('!'), TKey::Other);
}

TEST(Key, FunctionKeysByTheirNumbers)
{
    for (int n = 1; n <= 12; ++n) {
        EXPECT_EQ(FunctionKeyNumber(FunctionKey(n)), n);
        EXPECT_EQ(KeyCharacter(FunctionKey(n)), 0);
    }
    // 0 and 13 lie just outside 1 to 12.
    EXPECT_EQ(FunctionKey(0), TKey::Other);
    EXPECT_EQ(FunctionKey(13), TKey::Other);
    EXPECT_EQ(FunctionKeyNumber(TKey::A), 0);
    EXPECT_EQ(FunctionKeyNumber(TKey::Escape), 0);
}
