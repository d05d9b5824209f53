// What a language's catalogue cannot say by plural forms alone: its decimal sign and the
// sentences of the picture's description that count areas in words. One implementation a
// language (EnglishGrammar.cpp; Czech and Slovak share CountingGrammar.cpp), found by the
// language's code (Grammars.cpp).
#pragma once

#include <string>
#include <string_view>

class Grammar {
public:
    virtual ~Grammar() = default;

    // The sign between a number's whole part and its fraction: "," in Czech.
    virtual const std::string& DecimalSign() const = 0;

    // How many of all the areas are done, all from 2 to 12, done from 0 to all: "hotové jsou
    // dvě ze tří ploch"; every area done, that each took as long: "hotové jsou všechny tři
    // plochy a každá trvala stejně dlouho".
    virtual std::string AreasDone(int done, int all) const = 0;

    // That the radius sweeps count areas of one size in one time, count 2 to 12: "tři stejně
    // velké barevné plochy".
    virtual std::string EqualAreas(int count) const = 0;
};

// The grammar of the language with this code, or nullptr.
const Grammar* GrammarOf(std::string_view code);

// The current language's grammar (Words.h's UseLanguage chooses it).
const Grammar& CurrentGrammar();
