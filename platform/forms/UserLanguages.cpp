// Reading the user's languages from the environment.
#include "platform/forms/UserLanguages.h"

#include <string_view>

// Settles on one locale first, then lists the LANGUAGE entries ahead of it, keeping their order
// and any duplicates.
std::vector<std::string> LanguagesFromEnvironment(const char* (*lookUp)(const char*))
{
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = lookUp(name);
        if (value != nullptr && *value != '\0') {
            locale = value;
            break;
        }
    }
    std::vector<std::string> languages;
    if (locale.empty()) return languages;
    // Without the codeset and modifier, "C.UTF-8" counts as "C", so LANGUAGE is ignored for it
    // too.
    const std::string_view base = std::string_view(locale).substr(0, locale.find_first_of(".@"));
    if (base != "C" && base != "POSIX") {
        std::string_view list = lookUp("LANGUAGE") != nullptr ? lookUp("LANGUAGE") : "";
        while (!list.empty()) {
            const std::size_t colon = list.find(':');
            // A leading colon marks an empty entry: "sk::cs" yields just "sk" and "cs".
            if (colon != 0) languages.emplace_back(list.substr(0, colon));
            list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
        }
    }
    // Goes in uncut, as in "sk_SK.UTF-8".
    languages.push_back(locale);
    return languages;
}
