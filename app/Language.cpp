// Choosing the program's language.
#include "app/Language.h"

#include <algorithm>
#include <cctype>

// The match is exact, case included. The view returned is the one from known, not code, so it
// outlives a temporary passed as code.
std::optional<std::string_view> KnownLanguage(std::string_view code, std::span<const std::string_view> known)
{
    for (const std::string_view language : known)
        if (language == code) return language;
    return std::nullopt;
}

std::string LanguageCodes(std::span<const std::string_view> known)
{
    std::string codes;
    for (const std::string_view code : known) codes += (codes.empty() ? "" : ", ") + std::string(code);
    return codes;
}

std::string_view ChooseLanguage(std::optional<std::string_view> asked, std::span<const std::string> userLanguages,
                                std::span<const std::string_view> known)
{
    // An unknown asked language is no error: the choice goes on to the user's own.
    if (asked)
        if (const auto language = KnownLanguage(*asked, known)) return *language;
    for (const std::string& tag : userLanguages) {
        // "sk_SK.UTF-8@euro", "en-GB", "EN": the language before the region, encoding or variant.
        std::string language = tag.substr(0, tag.find_first_of("_-.@"));
        // The unsigned char parameter keeps tolower defined for bytes above 127.
        std::transform(language.begin(), language.end(), language.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // "C.UTF-8" becomes "c", matches nothing unless known lists it, and the next tag is tried.
        if (const auto found = KnownLanguage(language, known)) return *found;
    }
    // The check is needed because front() on an empty span is undefined.
    return known.empty() ? std::string_view() : known.front();
}
