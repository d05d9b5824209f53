// The Slovak language's grammar: the decimal comma, and counts of areas (plocha, feminine) in
// words with the forms that the numbers take.
#pragma once

#include <string_view>

#include "words/Grammar.h"

class SlovakGrammar : public Grammar {
public:
    const std::string& DecimalSign() const override;
    std::string AreasDone(int done, int all) const override;
    std::string EqualAreas(int count) const override;

    // A count from 1 to 12 of a feminine noun in words: "jedna", "dve", "päť".
    static std::string_view CountWord(int count);
    // The same count in the genitive after the preposition z, which it takes as "zo" before
    // a sibilant, as in "jedna z troch": "z dvoch", "zo štyroch", "z dvanástich".
    static std::string_view OutOfWord(int count);
};
