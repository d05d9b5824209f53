// Numbers, units and plural forms as the panel writes them, in Czech.
#include <gtest/gtest.h>

#include "words/Numbers.h"
#include "words/Words.h"

namespace {

// Rounded as written, half away from zero: a sum that came out a hair below a half is the half
// it is to twelve digits.
TEST(Numbers, DecimalsRoundAsWritten)
{
    struct Case { double value; int decimals; const char* separator; const char* decimal; } cases[] = {
        {0.5, 2, ",", "0,50"},
        {1.96, 1, ",", "2,0"},
        {12.346, 2, ".", "12.35"},
        {0.0004, 3, ",", "0,000"},
        {0.0005, 3, ",", "0,001"},
        {-0.25, 1, ",", "-0,3"},
        {-0.04, 1, ",", "0,0"},             // no minus before a zero
        {7.0, 0, ",", "7"},
        {2.5, 0, ",", "3"},
        {0.4, 0, ",", "0"},
        {999.96, 1, ",", "1000,0"},
        {3.14159, 4, "·", "3·1416"},        // a separator of more than one byte
        {121.74999999999993, 1, ",", "121,8"},
        {121.7499, 1, ",", "121,7"},
        {1.005, 2, ",", "1,01"},            // binary 1.00499999999999989…
        {0.125, 2, ",", "0,13"},
        {2371.9, 0, ",", "2372"},
        {0.00012345, 6, ",", "0,000123"},
        {1e-20, 3, ",", "0,000"},
    };
    for (const Case& c : cases) EXPECT_EQ(Decimal(c.value, c.decimals, c.separator), c.decimal) << c.value;
}

TEST(Numbers, CzechDaysAndYearsTakeTheirPluralForms)
{
    ASSERT_TRUE(UseLanguage("cs"));
    struct Case { double value; int decimals; const char* days; const char* years; } cases[] = {
        {1.0, 0, "1 den", "1 rok"},
        {2.0, 0, "2 dny", "2 roky"},
        {4.0, 0, "4 dny", "4 roky"},
        {5.0, 0, "5 dní", "5 let"},
        {0.0, 0, "0 dní", "0 let"},
        {22.0, 0, "22 dní", "22 let"},
        {1.04, 0, "1 den", "1 rok"},   // written as 1, so the form of 1
        {1.5, 1, "1,5 dne", "1,5 roku"},
        {0.5, 1, "0,5 dne", "0,5 roku"},
        {8.0, 1, "8,0 dne", "8,0 roku"},   // the tenth shown, so the form of a fraction
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Days(c.value, c.decimals, ","), c.days);
        EXPECT_EQ(Years(c.value, c.decimals, ","), c.years);
    }
    EXPECT_EQ(Duration(87.97, 365.25, ","), "88,0 dne");
    EXPECT_EQ(Duration(14.66, 365.25, ","), "14,7 dne");
    EXPECT_EQ(Duration(121.74999999999993, 365.25, ","), "121,8 dne");
    EXPECT_EQ(Duration(4332.6, 365.25, ","), "11,9 roku");
    EXPECT_EQ(Duration(2922.0, 365.25, ","), "8,0 roku");
    EXPECT_EQ(Duration(27730.4, 365.25, "."), "75.9 roku");
}

}  // namespace
