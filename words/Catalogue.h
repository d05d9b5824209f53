// One language's catalogue: the texts of a GNU message catalogue (.mo, as msgfmt writes it from
// the language's PO file) by their keys, with the language's rule for plural forms.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The language's rule as its catalogue's Plural-Forms header states it: the index of n's form.
using PluralRule = int (*)(long n);

// A catalogue as the build embeds it (the generated catalogues' table, BuiltCatalogues()).
struct BuiltCatalogue {
    std::string_view code;                  // "cs"
    std::span<const unsigned char> mo;      // the .mo file's bytes
    PluralRule plural;
};
std::span<const BuiltCatalogue> BuiltCatalogues();

class Catalogue {
public:
    // Reads the .mo file's bytes; a file that is not one leaves the catalogue empty.
    Catalogue(std::span<const unsigned char> mo, PluralRule plural);

    // The text of a key, or nullptr when the catalogue lacks it.
    const std::string* Find(std::string_view key) const;
    // The plural form of a key for n, or nullptr when the catalogue lacks the key. A key with a
    // single text has it for every n.
    const std::string* FindPlural(std::string_view key, long n) const;

private:
    // The forms of each key: one text, or the plural forms in the rule's order.
    std::map<std::string, std::vector<std::string>, std::less<>> texts_;
    PluralRule plural_;
};
