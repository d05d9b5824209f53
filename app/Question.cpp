// The question's words.
#include "app/Question.h"

#include <array>

#include "words/Words.h"

namespace {

// Builds the caption from looked-up sentences, the area's index picking the colour: 0 orange, 1
// green, 2 red.
constexpr std::array<std::string_view, 3> kChosen{WordKey("question.chosen.orange"), WordKey("question.chosen.green"),
                                                  WordKey("question.chosen.red")};

}  // namespace

std::string ChosenSentence(int area)
{
    // A negative area becomes a huge index in the cast, so at() throws for it as for 3.
    return Text(kChosen.at(static_cast<std::size_t>(area)));
}

std::string QuestionCaption(QuestionStage stage, std::optional<int> chosen)
{
    switch (stage) {
    case QuestionStage::Off: return "";
    case QuestionStage::Answered: return chosen ? ChosenSentence(*chosen) + " " + Text("question.equal") : Text("question.equal");
    // Any other stage asks first, then adds the choice if made.
    default: return chosen ? Text("question.asked") + " " + ChosenSentence(*chosen) : Text("question.asked");
    }
}
