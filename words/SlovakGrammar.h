// The Slovak language's grammar: the decimal comma, and counts of areas in words.
#pragma once

#include "words/CountingGrammar.h"

class SlovakGrammar : public CountingGrammar {
public:
    SlovakGrammar();
};
