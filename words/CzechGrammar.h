// The Czech language's grammar: the decimal comma, and counts of areas in words.
#pragma once

#include "words/CountingGrammar.h"

class CzechGrammar : public CountingGrammar {
public:
    CzechGrammar();
};
