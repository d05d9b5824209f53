// The words that keys made at run time name: every body's and force's name and every unit, in
// every catalogue (the build checks only the keys written as literals).
#include <gtest/gtest.h>

#include "app/Names.h"
#include "sim/Areas.h"
#include "words/Words.h"

namespace {

TEST(Names, EveryBodyForceAndUnitHasItsWordsInEveryLanguage)
{
    for (const std::string_view code : Languages()) {
        SCOPED_TRACE(std::string(code));
        ASSERT_TRUE(UseLanguage(code));
        const std::size_t missingBefore = MissingKeys().size();
        for (const Body& body : kBodies) EXPECT_FALSE(NameOf(body).empty()) << body.key;
        for (const ForceInfo& force : kForces) EXPECT_FALSE(NameOf(force).empty()) << force.key;
        for (const int body : {-1, 0, 3}) {
            const OrbitUnits units = UnitsOf(OrbitChoice{.body = body});
            for (const std::string_view unit : {units.length, units.area, units.speed, units.arealVelocity})
                EXPECT_FALSE(Text(unit).empty()) << unit;
        }
        const std::vector<std::string> missing = MissingKeys();
        EXPECT_EQ(missing.size(), missingBefore) << (missing.empty() ? "" : missing.back());
    }
}

TEST(Names, CzechNamesAndUnits)
{
    ASSERT_TRUE(UseLanguage("cs"));
    EXPECT_EQ(NameOf(kBodies.back()), "Halleyova kometa");
    EXPECT_EQ(NameOf(kBodies.front()), "Výchozí dráha");
    EXPECT_EQ(NameOf(kForces.front()), "gravitace (1/r²)");
    EXPECT_EQ(Text(UnitsOf(OrbitChoice{.body = 3}).arealVelocity), "au²/rok");
}

}  // namespace
