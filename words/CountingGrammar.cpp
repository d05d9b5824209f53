// Counts of areas in words, the sentences Czech and Slovak build alike from their own words.
#include "words/CountingGrammar.h"

#include <cassert>

// The words are kept by reference and must outlive the grammar, as CzechGrammar's constant table
// does; the sign is copied so that DecimalSign() can return a std::string reference.
CountingGrammar::CountingGrammar(const CountingWords& words) : words_(words), decimalSign_(words.decimalSign) {}

const std::string& CountingGrammar::DecimalSign() const
{
    return decimalSign_;
}

std::string CountingGrammar::AreasDone(int done, int all) const
{
    const CountingWords& w = words_;
    // Looked up before any branch, so the total must be 1 to 12 even when every area is done.
    const std::string of = " " + std::string(OutOfWord(all)) + " " + std::string(w.areasMany);
    if (done == 0) return std::string(w.noneDone) + of;
    if (done == 1) return std::string(w.oneDone) + of;
    const std::string count(CountWord(done));
    // The count done picks the verb, not the total: 4 of 6 takes fewDone, 5 of 6 manyDone.
    if (done < all) return std::string(done <= 4 ? w.fewDone : w.manyDone) + " " + count + of;
    const std::string equal = " " + std::string(w.eachAsLong);
    // bothDone already holds the numeral, so the count is left out.
    if (all == 2) return std::string(w.bothDone) + " " + std::string(w.areasFew) + equal;
    if (all <= 4) return std::string(w.allFewDone) + " " + count + " " + std::string(w.areasFew) + equal;
    return std::string(w.allManyDone) + " " + count + " " + std::string(w.areasMany) + equal;
}

std::string CountingGrammar::EqualAreas(int count) const
{
    const CountingWords& w = words_;
    const std::string word(CountWord(count));
    if (count <= 4) return word + " " + std::string(w.equalFew) + " " + std::string(w.areasFew);
    return word + " " + std::string(w.equalMany) + " " + std::string(w.areasMany);
}

std::string_view CountingGrammar::CountWord(int count) const
{
    assert(count >= 1 && count <= 12 && "a count of areas, 1 to 12");
    // With assert compiled out, at() still throws for 13, or for a negative count, which the cast
    // makes huge.
    return words_.counts.at(static_cast<std::size_t>(count));
}

std::string_view CountingGrammar::OutOfWord(int count) const
{
    assert(count >= 1 && count <= 12 && "a count of areas, 1 to 12");
    return words_.outOf.at(static_cast<std::size_t>(count));
}
