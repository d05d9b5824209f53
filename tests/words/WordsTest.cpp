// The catalogues built in: look-ups, plural forms by the language's rule, and a key that a
// catalogue lacks.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "words/Catalogue.h"
#include "words/Grammar.h"
#include "words/Words.h"

namespace {

TEST(Words, EveryCatalogueIsReadAndHasAGrammar)
{
    ASSERT_FALSE(BuiltCatalogues().empty());
    for (const BuiltCatalogue& built : BuiltCatalogues()) {
        SCOPED_TRACE(std::string(built.code));
        EXPECT_NE(GrammarOf(built.code), nullptr);
        const Catalogue catalogue(built.mo, built.plural);
        EXPECT_NE(catalogue.Find("unit.days"), nullptr);
        ASSERT_TRUE(UseLanguage(built.code));
        EXPECT_EQ(CurrentLanguage(), built.code);
        EXPECT_FALSE(DecimalSign().empty());
    }
    const std::vector<std::string_view> codes = Languages();
    EXPECT_NE(std::find(codes.begin(), codes.end(), "cs"), codes.end());
}

TEST(Words, CzechTextsAndPluralForms)
{
    ASSERT_TRUE(UseLanguage("cs"));
    EXPECT_EQ(Text("area.green"), "zelená plocha");
    EXPECT_EQ(DecimalSign(), ",");
    // The Czech rule: 1; 2 to 4; 0 and from 5 on (22 too, the rule is not by the last digit).
    struct Case { long n; const char* form; } cases[] = {{1, "den"}, {2, "dny"}, {4, "dny"}, {5, "dní"}, {0, "dní"}, {22, "dní"}, {-3, "dní"}};
    for (const Case& c : cases) EXPECT_EQ(Plural("unit.days", c.n), c.form) << c.n;
    // A text with a single form has it for every count; "{n}" is the count.
    EXPECT_EQ(Plural("unit.days.fraction", 3), "dne");
    EXPECT_EQ(Text("description.area.numbered", {{"n", "7"}}), "plocha 7");
    EXPECT_EQ(Text("description.colouring", {{"area", "plocha 2"}, {"unused", "x"}}), "a právě se vybarvuje plocha 2");
}

// A key made at run time that the catalogue lacks shows as itself and is listed, so that a test
// (or a look at the screen) finds it.
TEST(Words, AMissingKeyShowsAndIsListed)
{
    ASSERT_TRUE(UseLanguage("cs"));
    const std::string key = std::string("no.such") + ".key";
    EXPECT_EQ(Text(key), key);
    EXPECT_EQ(Plural(key, 2), key);
    const std::vector<std::string> missing = MissingKeys();
    EXPECT_NE(std::find(missing.begin(), missing.end(), key), missing.end());
    // The reference stays good after more look-ups.
    const std::string& shown = Text(key);
    for (int i = 0; i < 100; ++i) (void)Text("no.such.key." + std::to_string(i));
    EXPECT_EQ(shown, key);
}

TEST(Words, AnUnknownLanguageKeepsTheCurrentOne)
{
    ASSERT_TRUE(UseLanguage("cs"));
    EXPECT_FALSE(UseLanguage("xx"));
    EXPECT_FALSE(UseLanguage(""));
    EXPECT_EQ(CurrentLanguage(), "cs");
    EXPECT_EQ(Text("area.red"), "červená plocha");
}

// Bytes that are not a whole .mo file leave the catalogue empty, whatever their length.
TEST(Words, ACatalogueOfBrokenBytesIsEmpty)
{
    const BuiltCatalogue& built = BuiltCatalogues().front();
    for (std::size_t size : {std::size_t(0), std::size_t(4), std::size_t(27), built.mo.size() / 2}) {
        const Catalogue cut(built.mo.first(size), built.plural);
        EXPECT_EQ(cut.Find("unit.days"), nullptr) << size;
    }
    std::vector<unsigned char> bytes(built.mo.begin(), built.mo.end());
    bytes[12] = 0xff;   // the keys' table far beyond the end
    EXPECT_EQ(Catalogue(bytes, built.plural).Find("unit.days"), nullptr);
}

}  // namespace
