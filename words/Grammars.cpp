// The languages' grammars by their codes: a new language adds its line.
#include "words/CzechGrammar.h"
#include "words/EnglishGrammar.h"
#include "words/SlovakGrammar.h"

const Grammar* GrammarOf(std::string_view code)
{
    static const CzechGrammar czech;
    static const SlovakGrammar slovak;
    static const EnglishGrammar english;
    if (code == "cs") return &czech;
    if (code == "sk") return &slovak;
    if (code == "en") return &english;
    return nullptr;
}
