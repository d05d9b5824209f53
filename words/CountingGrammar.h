// The grammar Czech and Slovak share for counts of areas (plocha, feminine): up to four a count
// takes the nominative plural and the verb the plural ("hotové jsou tři ze šesti ploch"), from
// five on the genitive plural and the verb the singular ("hotových je pět ze šesti ploch").
// Each language gives its words (CzechGrammar.cpp, SlovakGrammar.cpp).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "words/Grammar.h"

// A language's words for those sentences, shown here in Czech.
struct CountingWords {
    std::string_view decimalSign;              // ","
    std::array<std::string_view, 13> counts;   // indexed by the count, 1 to 12: "jedna", "dvě", "pět"
    std::array<std::string_view, 13> outOf;    // the same after the preposition z: "ze dvou", "z pěti"
    std::string_view areasFew;                 // "plochy", up to four
    std::string_view areasMany;                // "ploch", from five on and after z
    std::string_view noneDone;                 // "zatím není hotová žádná"
    std::string_view oneDone;                  // "hotová je jedna"
    std::string_view fewDone;                  // "hotové jsou"
    std::string_view manyDone;                 // "hotových je"
    std::string_view bothDone;                 // "hotové jsou obě"
    std::string_view allFewDone;               // "hotové jsou všechny"
    std::string_view allManyDone;              // "hotových je všech"
    std::string_view eachAsLong;               // "a každá trvala stejně dlouho"
    std::string_view equalFew;                 // "stejně velké barevné"
    std::string_view equalMany;                // "stejně velkých barevných"
};

class CountingGrammar : public Grammar {
public:
    explicit CountingGrammar(const CountingWords& words);

    const std::string& DecimalSign() const override;
    std::string AreasDone(int done, int all) const override;
    std::string EqualAreas(int count) const override;

private:
    std::string_view CountWord(int count) const;
    std::string_view OutOfWord(int count) const;

    const CountingWords& words_;
    std::string decimalSign_;
};
