// Which steps belong to which sector, and what the readout says.
#include <gtest/gtest.h>

#include <optional>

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
}

}  // namespace
