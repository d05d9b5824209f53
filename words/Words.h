// The words the user meets, looked up by key in the current language's catalogue
// (res/words/<code>.po, built into the program). A key is dotted ASCII: "panel.title".
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Each key is written as a literal of its own call (Text("a"), not Text(c ? "a" : "b")), so that
// the build's check of the keys (xgettext, which reads a call's first literal) sees it.

// The current language's text for the key. A key its catalogue lacks reads as the key itself,
// so that it shows on the screen (the build refuses keys written in the code that a catalogue
// lacks; MissingKeys names those looked up by a key made at run time).
const std::string& Text(std::string_view key);

// The text with each "{name}" in it replaced by its value: Text("description.colouring",
// {{"area", name}}) is "a právě se vybarvuje " and the name.
struct Filled {
    std::string_view name;
    std::string_view value;
};
std::string Text(std::string_view key, std::initializer_list<Filled> values);

// A key named in a table and looked up later: the build checks that the catalogues have it,
// as it checks the keys that Text and Plural are given.
constexpr const char* WordKey(const char* key)
{
    return key;
}

// The plural form of the key for n by the current language's rule, "{n}" in it replaced by n:
// Plural("area.count", 5) is "5 ploch".
std::string Plural(std::string_view key, long n);

// Makes the language with this code ("cs", "sk", "en") the current one; false, and the
// current one kept, for a code without a catalogue. The first catalogue's language is current
// until then.
bool UseLanguage(std::string_view code);

// The current language's code, and the codes of every catalogue built in.
std::string_view CurrentLanguage();
std::vector<std::string_view> Languages();

// The current language's decimal sign, as its texts write numbers: "," in Czech.
const std::string& DecimalSign();

// The keys looked up since the start that the current language's catalogue lacked.
std::vector<std::string> MissingKeys();
