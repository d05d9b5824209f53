// Czech words for counts of areas: the preposition z takes the form "ze" where Czech says so,
// as in "jedna ze tří".
#include "words/CzechGrammar.h"

namespace {

constexpr CountingWords kCzech{
    .decimalSign = ",",
    .counts = {"", "jedna", "dvě", "tři", "čtyři", "pět", "šest", "sedm", "osm", "devět", "deset", "jedenáct", "dvanáct"},
    .outOf = {"", "z jedné", "ze dvou", "ze tří", "ze čtyř", "z pěti", "ze šesti", "ze sedmi", "z osmi", "z devíti",
              "z deseti", "z jedenácti", "ze dvanácti"},
    .areasFew = "plochy",
    .areasMany = "ploch",
    .noneDone = "zatím není hotová žádná",
    .oneDone = "hotová je jedna",
    .fewDone = "hotové jsou",
    .manyDone = "hotových je",
    .bothDone = "hotové jsou obě",
    .allFewDone = "hotové jsou všechny",
    .allManyDone = "hotových je všech",
    .eachAsLong = "a každá trvala stejně dlouho",
    .equalFew = "stejně velké barevné",
    .equalMany = "stejně velkých barevných",
};

}  // namespace

CzechGrammar::CzechGrammar() : CountingGrammar(kCzech) {}
