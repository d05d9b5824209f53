// What the command line's tests check alike in every language: the help's options and its lines,
// and the keys of a table as the help and the refusals list them.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/text/Utf8.h"

// Every option of the command line, as the help names each at the start of its line.
inline constexpr std::array<const char*, 11> kOptionNames = {
    "--scale", "--orbit", "--eccentricity", "--areas", "--force", "--lang", "--otazka", "--prvni-zakon", "--cas", "--version", "--help"};

// The keys of a table's rows as the help and the refusals list them: "vychozi, merkur, …".
template <typename Rows>
std::string KeysOf(const Rows& rows)
{
    std::string keys;
    for (const auto& row : rows) keys += (keys.empty() ? "" : ", ") + std::string(row.key);
    return keys;
}

// The help names every option at the start of a line, and a terminal of 80 columns shows each of
// its lines whole.
inline void ExpectEveryOptionInEightyColumns(const std::string& help)
{
    for (const char* option : kOptionNames)
        EXPECT_NE(help.find(std::string("\n  ") + option + " "), std::string::npos) << option;
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);) {
        std::string_view rest = line;
        int characters = 0;
        for (; !rest.empty(); ++characters) PopCodePoint(rest);
        EXPECT_LE(characters, 79) << line;
    }
}
