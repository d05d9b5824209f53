// The question to the class before the first Start, in words: which coloured area will be the
// largest? Once the first revolution closes, the caption says what was chosen and that the
// three are equal.
#pragma once

#include <optional>
#include <string>

#include "lesson/Lesson.h"

// What the caption band says of the question at its stage, the choice made so far with it.
std::string QuestionCaption(QuestionStage stage, std::optional<int> chosen);
// The choice in a sentence, as it is said when it is made.
std::string ChosenSentence(int area);
