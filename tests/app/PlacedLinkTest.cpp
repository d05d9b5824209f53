// The placed stretches in a lesson's link, on the command line and in a page's address.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/PlacedLink.h"
#include "sim/Bodies.h"

namespace {

// The key alone places the default stretches; starts with one time make them the same time,
// starts with a time each make them each its own; the last --areas counts.
TEST(PlacedLink, TheLinkPlacesTheStretches)
{
    struct Case {
        const char* value;
        std::vector<Stretch> stretches;
        bool sameTime;
    };
    const std::vector<Case> cases{
        {"vlastni", DefaultPlacement().stretches, true},
        {"vlastni:0.95,0.45", {{0.95, 0.1}, {0.45, 0.1}}, true},
        {"vlastni:0,0.5,1:0.02", {{0.0, 0.02}, {0.5, 0.02}, {0.0, 0.02}}, true},
        {"vlastni:0.1,0.6:0.05,0.5", {{0.1, 0.05}, {0.6, 0.5}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const std::optional<Placement> placed = PlacementOfLink(c.value);
        ASSERT_TRUE(placed);
        ASSERT_EQ(placed->stretches.size(), c.stretches.size());
        EXPECT_EQ(placed->sameTime, c.sameTime);
        for (std::size_t i = 0; i < c.stretches.size(); ++i) {
            EXPECT_DOUBLE_EQ(placed->stretches[i].start, c.stretches[i].start);
            EXPECT_DOUBLE_EQ(placed->stretches[i].length, c.stretches[i].length);
        }
    }
    const std::string option = "--areas=vlastni:0.2,0.7:0.25";
    const std::vector<const char*> arguments{"--orbit", "halley", option.c_str()};
    const CommandLineAnswer answer = AnswerCommandLine(arguments);
    ASSERT_TRUE(answer.run && answer.orbit && answer.placed);
    EXPECT_EQ(answer.orbit->body, *FindBody("halley"));
    EXPECT_EQ(answer.orbit->areas, kPlacedAreas);
    EXPECT_DOUBLE_EQ(answer.placed->stretches[1].length, 0.25);
    const std::vector<const char*> twice{"--areas", "vlastni", "--areas", "6"};
    const CommandLineAnswer last = AnswerCommandLine(twice);
    EXPECT_EQ(last.orbit->areas, 6);
    EXPECT_FALSE(last.placed);
}

// Every malformed placement is refused whole, in Czech, saying what the value should be.
TEST(PlacedLink, AMalformedPlacementIsRefused)
{
    for (const char* value : {"vlastnix", "vlastni:", "vlastni:0.5", "vlastni:0.1,0.2,0.3,0.4", "vlastni:0.1,1.5",
                              "vlastni:0.1,0.2:0.6", "vlastni:0.1,0.2:0.01", "vlastni:0.1,0.2:0.1,0.1,0.1",
                              "vlastni:0.1,,0.2", "vlastni:-0.1,0.2", "vlastni:0.1,0.2:", "vlastni:1e-1,0.2"}) {
        SCOPED_TRACE(value);
        EXPECT_FALSE(PlacementOfLink(value));
        const std::string option = std::string("--areas=") + value;
        const std::vector<const char*> arguments{option.c_str()};
        const CommandLineAnswer line = AnswerCommandLine(arguments);
        EXPECT_FALSE(line.run);
        EXPECT_EQ(line.exitCode, 2);
        EXPECT_NE(line.error.find("vlastní plochy '"), std::string::npos) << line.error;
        const CommandLineAnswer page = AnswerCommandLine(arguments, OptionSource::PageAddress);
        EXPECT_EQ(page.exitCode, 2);
        EXPECT_NE(page.error.find("vlastní plochy '"), std::string::npos) << page.error;
    }
}

}  // namespace
