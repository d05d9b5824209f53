// Czech counts of areas: from five on a count takes the genitive plural and the verb the
// singular ("hotových je pět ze šesti ploch").
#include "words/CzechGrammar.h"

#include <array>
#include <cassert>

namespace {

// Indexed by the count, 1 to 12.
constexpr std::array<std::string_view, 13> kCountWords{
    "", "jedna", "dvě", "tři", "čtyři", "pět", "šest", "sedm", "osm", "devět", "deset", "jedenáct", "dvanáct"};
constexpr std::array<std::string_view, 13> kOutOfWords{
    "",       "z jedné", "ze dvou", "ze tří",   "ze čtyř",     "z pěti",      "ze šesti",
    "ze sedmi", "z osmi", "z devíti", "z deseti", "z jedenácti", "ze dvanácti"};

}  // namespace

const std::string& CzechGrammar::DecimalSign() const
{
    static const std::string comma = ",";
    return comma;
}

std::string CzechGrammar::AreasDone(int done, int all) const
{
    const std::string of = " " + std::string(OutOfWord(all)) + " ploch";
    if (done == 0) return "zatím není hotová žádná" + of;
    if (done == 1) return "hotová je jedna" + of;
    const std::string count(CountWord(done));
    if (done < all) return (done <= 4 ? "hotové jsou " : "hotových je ") + count + of;
    const std::string equal = " a každá trvala stejně dlouho";
    if (all == 2) return "hotové jsou obě plochy" + equal;
    return (all <= 4 ? "hotové jsou všechny " + count + " plochy" : "hotových je všech " + count + " ploch") + equal;
}

std::string CzechGrammar::EqualAreas(int count) const
{
    const std::string word(CountWord(count));
    return count <= 4 ? word + " stejně velké barevné plochy" : word + " stejně velkých barevných ploch";
}

std::string_view CzechGrammar::CountWord(int count)
{
    assert(count >= 1 && count <= 12 && "a count of areas, 1 to 12");
    return kCountWords.at(static_cast<std::size_t>(count));
}

std::string_view CzechGrammar::OutOfWord(int count)
{
    assert(count >= 1 && count <= 12 && "a count of areas, 1 to 12");
    return kOutOfWords.at(static_cast<std::size_t>(count));
}
