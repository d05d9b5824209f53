// English counts of areas: the verb agrees with the count ("one of the three areas is done",
// "two of the three areas are done"), and two areas are "both".
#include "words/EnglishGrammar.h"

#include <array>
#include <cassert>

namespace {

// Indexed by the count, 1 to 12.
constexpr std::array<std::string_view, 13> kCountWords{
    "", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten", "eleven", "twelve"};

}  // namespace

const std::string& EnglishGrammar::DecimalSign() const
{
    static const std::string point = ".";
    return point;
}

std::string EnglishGrammar::AreasDone(int done, int all) const
{
    const std::string of = " of the " + std::string(CountWord(all)) + " areas";
    if (done == 0) return "none" + of + " is done yet";
    if (done < all) return std::string(CountWord(done)) + of + (done == 1 ? " is done" : " are done");
    const std::string equal = " and each took the same time";
    if (all == 2) return "both areas are done" + equal;
    return "all " + std::string(CountWord(all)) + " areas are done" + equal;
}

std::string EnglishGrammar::EqualAreas(int count) const
{
    return std::string(CountWord(count)) + " equal coloured areas";
}

std::string_view EnglishGrammar::CountWord(int count)
{
    assert(count >= 1 && count <= 12 && "a count of areas, 1 to 12");
    return kCountWords.at(static_cast<std::size_t>(count));
}
