// Slovak counts of areas: as in Czech, from five on a count takes the genitive plural and the
// verb the singular ("hotových je päť zo šiestich plôch").
#include "words/SlovakGrammar.h"

#include <array>
#include <cassert>

namespace {

// Indexed by the count, 1 to 12.
constexpr std::array<std::string_view, 13> kCountWords{
    "", "jedna", "dve", "tri", "štyri", "päť", "šesť", "sedem", "osem", "deväť", "desať", "jedenásť", "dvanásť"};
constexpr std::array<std::string_view, 13> kOutOfWords{
    "",          "z jednej",   "z dvoch",    "z troch",      "zo štyroch",    "z piatich",    "zo šiestich",
    "zo siedmich", "z ôsmich", "z deviatich", "z desiatich", "z jedenástich", "z dvanástich"};

}  // namespace

const std::string& SlovakGrammar::DecimalSign() const
{
    static const std::string comma = ",";
    return comma;
}

std::string SlovakGrammar::AreasDone(int done, int all) const
{
    const std::string of = " " + std::string(OutOfWord(all)) + " plôch";
    if (done == 0) return "zatiaľ nie je hotová žiadna" + of;
    if (done == 1) return "hotová je jedna" + of;
    const std::string count(CountWord(done));
    if (done < all) return (done <= 4 ? "hotové sú " : "hotových je ") + count + of;
    const std::string equal = " a každá trvala rovnako dlho";
    if (all == 2) return "hotové sú obe plochy" + equal;
    return (all <= 4 ? "hotové sú všetky " + count + " plochy" : "hotových je všetkých " + count + " plôch") + equal;
}

std::string SlovakGrammar::EqualAreas(int count) const
{
    const std::string word(CountWord(count));
    return count <= 4 ? word + " rovnako veľké farebné plochy" : word + " rovnako veľkých farebných plôch";
}

std::string_view SlovakGrammar::CountWord(int count)
{
    assert(count >= 1 && count <= 12 && "a count of areas, 1 to 12");
    return kCountWords.at(static_cast<std::size_t>(count));
}

std::string_view SlovakGrammar::OutOfWord(int count)
{
    assert(count >= 1 && count <= 12 && "a count of areas, 1 to 12");
    return kOutOfWords.at(static_cast<std::size_t>(count));
}
