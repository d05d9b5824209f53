// The README's lists of the keys and of the orbits are the program's: the table of commands line
// for line, and the bodies' keys in the table's order. A command or a body added to its table
// shows here until the README names it.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/KeyCommands.h"
#include "sim/Bodies.h"
#include "words/Words.h"

namespace {

std::vector<std::string> ReadmeLines()
{
    std::ifstream file(ZAKON_README);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// The README's list under its heading: the lines that begin "- **" up to the next heading.
std::vector<std::string> KeyList(const std::vector<std::string>& readme)
{
    std::vector<std::string> list;
    bool inSection = false;
    for (const std::string& line : readme) {
        if (line.starts_with("#")) inSection = line == "### Keys and orbits";
        else if (inSection && line.starts_with("- **")) list.push_back(line);
    }
    return list;
}

TEST(Readme, ListsTheKeysOfTheTableOfCommands)
{
    const std::vector<std::string> readme = ReadmeLines();
    ASSERT_FALSE(readme.empty()) << ZAKON_README;
    std::vector<std::string> table;
    ASSERT_TRUE(UseLanguage("cs"));   // the README's language
    for (const KeyLine& line : kKeyLines) table.push_back("- **" + KeysText(line) + "**: " + Text(line.action));
    EXPECT_EQ(KeyList(readme), table) << "the README's section \"Keys and orbits\" should list:\n" << Joined(table);
}

TEST(Readme, ListsTheOrbitsOfTheTableOfBodies)
{
    std::string table;
    for (const Body& body : kBodies) table += (table.empty() ? "`" : ", `") + std::string(body.key) + "`";
    const std::regex listed("^The orbits a lesson's link names \\(`--orbit`, `#orbit=` in the page\\): (.*)\\.$");
    std::vector<std::string> lists;
    for (const std::string& line : ReadmeLines()) {
        std::smatch found;
        if (std::regex_match(line, found, listed)) lists.push_back(found[1]);
    }
    EXPECT_EQ(lists, std::vector<std::string>{table}) << "the README should name the orbits " << table;
}

}  // namespace
