// The English language's grammar: the decimal point, and counts of areas in words.
#pragma once

#include <string_view>

#include "words/Grammar.h"

class EnglishGrammar : public Grammar {
public:
    const std::string& DecimalSign() const override;
    std::string AreasDone(int done, int all) const override;
    std::string EqualAreas(int count) const override;

    // A count from 1 to 12 in words: "one", "two", "twelve".
    static std::string_view CountWord(int count);
};
