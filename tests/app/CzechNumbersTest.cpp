// Numbers, units and plural forms as the panel writes them.
#include <gtest/gtest.h>

#include "app/CzechNumbers.h"

namespace {

TEST(CzechNumbers, DecimalsAndCounts)
{
    struct Case { double value; int decimals; const char* separator; const char* decimal; const char* count; } cases[] = {
        {0.5, 2, ",", "0,50", "0,5"},
        {2.0, 1, ",", "2,0", "2"},
        {1.96, 1, ",", "2,0", "2"},          // rounded first, then the zeros dropped
        {12.346, 2, ".", "12.35", "12.35"},
        {0.0004, 3, ",", "0,000", "0"},
        {-0.25, 1, ",", "-0,3", "-0,3"},
        {-0.04, 1, ",", "0,0", "0"},          // no minus before a zero
        {7.0, 0, ",", "7", "7"},
        {3.14159, 4, "·", "3·1416", "3·1416"},  // a separator of more than one byte
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Decimal(c.value, c.decimals, c.separator), c.decimal) << c.value;
        EXPECT_EQ(Count(c.value, c.decimals, c.separator), c.count) << c.value;
    }
}

TEST(CzechNumbers, DaysAndYearsTakeTheirPluralForms)
{
    struct Case { double value; const char* days; const char* years; } cases[] = {
        {1.0, "1 den", "1 rok"},
        {2.0, "2 dny", "2 roky"},
        {4.0, "4 dny", "4 roky"},
        {5.0, "5 dní", "5 let"},
        {0.0, "0 dní", "0 let"},
        {22.0, "22 dní", "22 let"},
        {1.5, "1,5 dne", "1,5 roku"},
        {0.5, "0,5 dne", "0,5 roku"},
        {1.04, "1 den", "1 rok"},   // written as 1, so the form of 1
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Days(c.value, 1, ","), c.days);
        EXPECT_EQ(Years(c.value, 1, ","), c.years);
    }
    EXPECT_EQ(Duration(87.97, ","), "88 dní");
    EXPECT_EQ(Duration(14.66, ","), "14,7 dne");
    EXPECT_EQ(Duration(4332.6, ","), "11,9 roku");
    EXPECT_EQ(Duration(27730.4, "."), "75.9 roku");
}

}  // namespace
