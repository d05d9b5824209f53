// Which of the program's languages a user gets: the one asked for on the command line or in the
// page's address, else the first of the user's own languages that the program speaks, else the
// program's first language (Czech). The program speaks the languages it has words for
// (Languages() in words/Words.h, the first of them first).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// The language among `known` for `code` as written by the user ("sk"), nullopt for another.
std::optional<std::string_view> KnownLanguage(std::string_view code, std::span<const std::string_view> known);

// The codes as a list names them: "cs, sk, en".
std::string LanguageCodes(std::span<const std::string_view> known);

// The language among `known` for `asked` (--lang, #lang) when given, else for the user's
// languages in their order of preference as the system names them ("sk_SK.UTF-8", "en-GB", "C"):
// the first whose language, before any region, script or encoding, is known; else the first known.
std::string_view ChooseLanguage(std::optional<std::string_view> asked, std::span<const std::string> userLanguages,
                                std::span<const std::string_view> known);
