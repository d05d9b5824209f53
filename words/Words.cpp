// The current language and its catalogue, read from the built-in bytes at the first look-up.
#include "words/Words.h"

#include <cassert>
#include <memory>
#include <set>

#include "words/Catalogue.h"
#include "words/Grammar.h"

namespace {

// The three members change together: catalogue is parsed from built, and grammar belongs to
// built's code.
struct Language {
    const BuiltCatalogue* built = nullptr;
    std::unique_ptr<Catalogue> catalogue;   // read at its first look-up
    const Grammar* grammar = nullptr;
};

Language& Current()
{
    static Language language;
    // A null built means that no language has been chosen yet, so the first catalogue becomes
    // current.
    if (!language.built) {
        assert(!BuiltCatalogues().empty() && "the build embeds at least one catalogue");
        language.built = &BuiltCatalogues().front();
        language.grammar = GrammarOf(language.built->code);
    }
    return language;
}

const Catalogue& CurrentCatalogue()
{
    Language& language = Current();
    // Parsing waits for a look-up, so choosing a language costs nothing until a text is needed.
    if (!language.catalogue)
        language.catalogue = std::make_unique<Catalogue>(language.built->mo, language.built->plural);
    return *language.catalogue;
}

// The keys looked up and not found, which also hold the texts that show them.
std::set<std::string, std::less<>>& Missing()
{
    static std::set<std::string, std::less<>> keys;
    return keys;
}

const std::string& Unknown(std::string_view key)
{
    // A set's nodes stay put as it grows, so the reference stays good after later insertions; a
    // key missed twice gives back its first entry.
    return *Missing().emplace(key).first;
}

}  // namespace

const std::string& Text(std::string_view key)
{
    const std::string* text = CurrentCatalogue().Find(key);
    return text ? *text : Unknown(key);
}

std::string Text(std::string_view key, std::initializer_list<Filled> values)
{
    std::string text = Text(key);
    for (const Filled& value : values) {
        const std::string name = "{" + std::string(value.name) + "}";
        // The search goes on after the inserted value, so a value that itself contains "{name}" is
        // not filled again, which could loop forever.
        for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + value.value.size()))
            text.replace(at, name.size(), value.value);
    }
    return text;
}

std::string Plural(std::string_view key, long n)
{
    const std::string* form = CurrentCatalogue().FindPlural(key, n);
    std::string text = form ? *form : Unknown(key);
    // Only the first "{n}" is replaced; a form without one is returned as it is.
    const std::size_t at = text.find("{n}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(n));
    return text;
}

bool UseLanguage(std::string_view code)
{
    for (const BuiltCatalogue& built : BuiltCatalogues()) {
        if (built.code != code) continue;
        const Grammar* grammar = GrammarOf(code);
        // Refused before any state is touched, so the current language stays whole.
        if (!grammar) return false;
        Language& language = Current();
        // Compared by address. Choosing the current language again keeps its parsed catalogue; a
        // real change destroys it, along with the strings it owns.
        if (language.built != &built) {
            language.built = &built;
            language.catalogue.reset();
            language.grammar = grammar;
        }
        return true;
    }
    return false;
}

std::string_view CurrentLanguage()
{
    return Current().built->code;
}

std::vector<std::string_view> Languages()
{
    std::vector<std::string_view> codes;
    for (const BuiltCatalogue& built : BuiltCatalogues()) codes.push_back(built.code);
    return codes;
}

const std::string& DecimalSign()
{
    return CurrentGrammar().DecimalSign();
}

const Grammar& CurrentGrammar()
{
    const Grammar* grammar = Current().grammar;
    assert(grammar && "every catalogue's language has a grammar");
    return *grammar;
}

std::vector<std::string> MissingKeys()
{
    // A copy in key order; changing the language does not empty the set.
    return {Missing().begin(), Missing().end()};
}
