// Slovak words for counts of areas: the preposition z takes the form "zo" before a sibilant, as
// in "zo štyroch".
#include "words/SlovakGrammar.h"

namespace {

constexpr CountingWords kSlovak{
    .decimalSign = ",",
    .counts = {"", "jedna", "dve", "tri", "štyri", "päť", "šesť", "sedem", "osem", "deväť", "desať", "jedenásť", "dvanásť"},
    .outOf = {"", "z jednej", "z dvoch", "z troch", "zo štyroch", "z piatich", "zo šiestich", "zo siedmich", "z ôsmich",
              "z deviatich", "z desiatich", "z jedenástich", "z dvanástich"},
    .areasFew = "plochy",
    .areasMany = "plôch",
    .noneDone = "zatiaľ nie je hotová žiadna",
    .oneDone = "hotová je jedna",
    .fewDone = "hotové sú",
    .manyDone = "hotových je",
    .bothDone = "hotové sú obe",
    .allFewDone = "hotové sú všetky",
    .allManyDone = "hotových je všetkých",
    .eachAsLong = "a každá trvala rovnako dlho",
    .equalFew = "rovnako veľké farebné",
    .equalMany = "rovnako veľkých farebných",
};

}  // namespace

SlovakGrammar::SlovakGrammar() : CountingGrammar(kSlovak) {}
