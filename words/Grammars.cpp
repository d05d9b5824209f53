// The languages' grammars by their codes: a new language adds its line.
#include "words/CzechGrammar.h"

const Grammar* GrammarOf(std::string_view code)
{
    static const CzechGrammar czech;
    if (code == "cs") return &czech;
    return nullptr;
}
