// The question's words.
#include "app/Question.h"

#include <array>

namespace {

constexpr const char* kAsked = "Která barevná plocha bude největší?";
constexpr const char* kEqual = "Všechny tři plochy jsou stejně velké: průvodič planety je opíše za stejnou dobu.";
constexpr std::array<const char*, 3> kChosen{"Vybrali jste oranžovou plochu.", "Vybrali jste zelenou plochu.",
                                             "Vybrali jste červenou plochu."};

}  // namespace

std::string ChosenSentence(int area)
{
    return kChosen.at(static_cast<std::size_t>(area));
}

std::string QuestionCaption(QuestionStage stage, std::optional<int> chosen)
{
    switch (stage) {
    case QuestionStage::Off: return "";
    case QuestionStage::Answered: return chosen ? ChosenSentence(*chosen) + " " + kEqual : std::string(kEqual);
    default: return chosen ? std::string(kAsked) + " " + ChosenSentence(*chosen) : std::string(kAsked);
    }
}
