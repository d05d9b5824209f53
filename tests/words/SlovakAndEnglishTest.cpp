// Slovak and English as the panel and the description write them: units in their plural forms
// by each language's rule, the decimal sign, and the counts of areas in words.
#include <gtest/gtest.h>

#include "words/EnglishGrammar.h"
#include "words/Numbers.h"
#include "words/SlovakGrammar.h"
#include "words/Words.h"

namespace {

// The Slovak rule is the Czech one (1; 2 to 4; 0 and from 5 on), the English one 1 or not;
// a number written with a fraction takes the genitive singular in Slovak, the plural in English.
TEST(SlovakAndEnglish, DaysAndYearsTakeTheirPluralForms)
{
    struct Case { double value; int decimals; const char* skDays; const char* skYears; const char* enDays; const char* enYears; } cases[] = {
        {1.0, 0, "1 deň", "1 rok", "1 day", "1 year"},
        {2.0, 0, "2 dni", "2 roky", "2 days", "2 years"},
        {4.0, 0, "4 dni", "4 roky", "4 days", "4 years"},
        {5.0, 0, "5 dní", "5 rokov", "5 days", "5 years"},
        {0.0, 0, "0 dní", "0 rokov", "0 days", "0 years"},
        {21.0, 0, "21 dní", "21 rokov", "21 days", "21 years"},
        {22.0, 0, "22 dní", "22 rokov", "22 days", "22 years"},
        {0.96, 0, "1 deň", "1 rok", "1 day", "1 year"},   // written as 1, so the form of 1
        {1.5, 1, "1,5 dňa", "1,5 roka", "1.5 days", "1.5 years"},
        {1.0, 1, "1,0 dňa", "1,0 roka", "1.0 days", "1.0 years"},   // the tenth shown
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(UseLanguage("sk"));
        EXPECT_EQ(Days(c.value, c.decimals, ","), c.skDays);
        EXPECT_EQ(Years(c.value, c.decimals, ","), c.skYears);
        ASSERT_TRUE(UseLanguage("en"));
        EXPECT_EQ(Days(c.value, c.decimals, "."), c.enDays);
        EXPECT_EQ(Years(c.value, c.decimals, "."), c.enYears);
    }
    EXPECT_EQ(Duration(27730.4, 365.25, "."), "75.9 years");
    ASSERT_TRUE(UseLanguage("sk"));
    EXPECT_EQ(Duration(87.97, 365.25, ","), "88,0 dňa");
    EXPECT_EQ(Duration(4332.6, 365.25, ","), "11,9 roka");
}

TEST(SlovakAndEnglish, DecimalSigns)
{
    ASSERT_TRUE(UseLanguage("sk"));
    EXPECT_EQ(DecimalSign(), ",");
    ASSERT_TRUE(UseLanguage("en"));
    EXPECT_EQ(DecimalSign(), ".");
}

// Every count the panel offers (2 to 12 areas), at the forms' edges: none, one, two to four,
// five on, and all done.
TEST(SlovakAndEnglish, AreasDoneInWords)
{
    const SlovakGrammar slovak;
    const EnglishGrammar english;
    struct Case { int done, all; const char* sk; const char* en; } cases[] = {
        {0, 3, "zatiaľ nie je hotová žiadna z troch plôch", "none of the three areas is done yet"},
        {1, 3, "hotová je jedna z troch plôch", "one of the three areas is done"},
        {2, 3, "hotové sú dve z troch plôch", "two of the three areas are done"},
        {3, 3, "hotové sú všetky tri plochy a každá trvala rovnako dlho",
         "all three areas are done and each took the same time"},
        {1, 2, "hotová je jedna z dvoch plôch", "one of the two areas is done"},
        {2, 2, "hotové sú obe plochy a každá trvala rovnako dlho", "both areas are done and each took the same time"},
        {4, 4, "hotové sú všetky štyri plochy a každá trvala rovnako dlho",
         "all four areas are done and each took the same time"},
        {4, 6, "hotové sú štyri zo šiestich plôch", "four of the six areas are done"},
        {5, 6, "hotových je päť zo šiestich plôch", "five of the six areas are done"},
        {6, 6, "hotových je všetkých šesť plôch a každá trvala rovnako dlho",
         "all six areas are done and each took the same time"},
        {0, 4, "zatiaľ nie je hotová žiadna zo štyroch plôch", "none of the four areas is done yet"},
        {3, 7, "hotové sú tri zo siedmich plôch", "three of the seven areas are done"},
        {7, 8, "hotových je sedem z ôsmich plôch", "seven of the eight areas are done"},
        {11, 12, "hotových je jedenásť z dvanástich plôch", "eleven of the twelve areas are done"},
        {12, 12, "hotových je všetkých dvanásť plôch a každá trvala rovnako dlho",
         "all twelve areas are done and each took the same time"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(slovak.AreasDone(c.done, c.all), c.sk) << c.done << " of " << c.all;
        EXPECT_EQ(english.AreasDone(c.done, c.all), c.en) << c.done << " of " << c.all;
    }
}

TEST(SlovakAndEnglish, EqualAreasInWords)
{
    const SlovakGrammar slovak;
    const EnglishGrammar english;
    struct Case { int count; const char* sk; const char* en; } cases[] = {
        {2, "dve rovnako veľké farebné plochy", "two equal coloured areas"},
        {3, "tri rovnako veľké farebné plochy", "three equal coloured areas"},
        {4, "štyri rovnako veľké farebné plochy", "four equal coloured areas"},
        {5, "päť rovnako veľkých farebných plôch", "five equal coloured areas"},
        {9, "deväť rovnako veľkých farebných plôch", "nine equal coloured areas"},
        {12, "dvanásť rovnako veľkých farebných plôch", "twelve equal coloured areas"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(slovak.EqualAreas(c.count), c.sk) << c.count;
        EXPECT_EQ(english.EqualAreas(c.count), c.en) << c.count;
    }
}

}  // namespace
