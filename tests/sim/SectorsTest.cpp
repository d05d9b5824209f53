// Which steps belong to which sector, and what the readout says.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "sim/Orbit.h"
#include "sim/Sectors.h"

namespace {

std::optional<int> SectorOf(int stepCount)
{
    std::optional<int> found;
    for (int i = 0; i < 3; ++i)
        if (SectorContains(kSectors[i], stepCount)) {
            EXPECT_FALSE(found) << "step " << stepCount << " in two sectors";
            found = i;
        }
    return found;
}

struct MembershipCase {
    int stepCount;
    std::optional<int> sector;   // index into kSectors
    const char* commaText;       // readout after this step, when it is in a sector
    const char* pointText;
};

TEST(Sectors, MembershipAndReadoutTable)
{
    const MembershipCase cases[] = {
        {150, {}, "", ""},
        {151, 0, "0,002 T", "0.002 T"},
        {204, 0, "0,100 T", "0.100 T"},
        {205, {}, "", ""},
        {243, {}, "", ""},
        {244, 1, "0,002 T", "0.002 T"},
        {297, 1, "0,100 T", "0.100 T"},
        {298, {}, "", ""},
        {480, {}, "", ""},
        {481, 2, "0,002 T", "0.002 T"},
        {534, 2, "0,100 T", "0.100 T"},
        {535, {}, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stepCount);
        EXPECT_EQ(SectorOf(c.stepCount), c.sector);
        if (!c.sector) continue;
        const int sectorStep = c.stepCount - kSectors[*c.sector].lower;
        EXPECT_EQ(ReadoutText(sectorStep, ","), c.commaText);
        EXPECT_EQ(ReadoutText(sectorStep, "."), c.pointText);
    }
}

TEST(Sectors, EachHoldsFiftyFourSteps)
{
    for (int i = 0; i < 3; ++i) {
        int steps = 0;
        for (int n = 1; n <= 543; ++n) steps += SectorContains(kSectors[i], n);
        EXPECT_EQ(steps, 54) << "sector " << i + 1;
    }
}

TEST(Sectors, ReadoutCountsUpByThousandths)
{
    EXPECT_EQ(ReadoutText(1, ","), "0,002 T");    // 0.00185… rounds up
    EXPECT_EQ(ReadoutText(27, ","), "0,050 T");
    EXPECT_EQ(ReadoutText(53, ","), "0,098 T");
    EXPECT_EQ(ReadoutText(0, ","), "0,000 T");
    EXPECT_EQ(ReadoutText(0, "."), "0.000 T");
    // Every step of a sector rounds as the C library rounds the exact value (in the C locale).
    for (int sectorStep = 0; sectorStep <= 54; ++sectorStep) {
        char expected[32];
        std::snprintf(expected, sizeof expected, "%.3Lf T", sectorStep * static_cast<long double>(0.1f) * (1.0L / 54.0L));
        EXPECT_EQ(ReadoutText(sectorStep, "."), expected) << sectorStep;
    }
}

// The program sets the user's locale for the C library at start, and MinGW's number formatting
// follows it (except for zero): the readouts must still take only the separator they are given,
// or the running readouts ("0,081 T") and the reset's zeros ("0.000 T") differ in one window.
TEST(Sectors, ReadoutTakesOnlyTheGivenSeparatorWhateverTheCLocale)
{
    const std::string before = std::setlocale(LC_ALL, nullptr);
    const char* comma = nullptr;
    // The names of a comma locale on Linux and in the Windows C run-time.
    for (const char* name : {"cs_CZ.UTF-8", "de_DE.UTF-8", "Czech_Czechia.1250", "Czech", "German"})
        if (std::setlocale(LC_ALL, name) != nullptr && std::strcmp(std::localeconv()->decimal_point, ",") == 0) {
            comma = name;
            break;
        }
    if (comma == nullptr) {
        std::setlocale(LC_ALL, before.c_str());
        GTEST_SKIP() << "no locale with a decimal comma on this system";
    }
    SCOPED_TRACE(comma);
    for (const int sectorStep : {0, 1, 44, 54}) {
        SCOPED_TRACE(sectorStep);
        const std::string point = ReadoutText(sectorStep, ".");
        const std::string other = ReadoutText(sectorStep, "\xC2\xB7");   // a two-byte middle dot
        EXPECT_EQ(point.find(','), std::string::npos) << point;
        EXPECT_EQ(point.substr(1, 1), ".") << point;
        EXPECT_EQ(other.substr(1, 2), "\xC2\xB7") << other;
    }
    EXPECT_EQ(ReadoutText(44, "."), "0.081 T");
    std::setlocale(LC_ALL, before.c_str());
}

}  // namespace
