// The question before the first Start and its answer after the first revolution.
#include "app/Question.h"

#include <array>
#include <initializer_list>
#include <string>

#include "app/Main.h"
#include "platform/forms/Application.h"

namespace {

constexpr const char* kAsked = "Která barevná plocha bude největší?";
constexpr const char* kEqual = "Všechny tři plochy jsou stejně velké: průvodič planety je opíše za stejnou dobu.";
// The boxes as answers, for screen readers, and the choice in a sentence.
constexpr std::array<const char*, 3> kAnswerNames{"oranžová plocha", "zelená plocha", "červená plocha"};
constexpr std::array<const char*, 3> kChosen{"Vybrali jste oranžovou plochu.", "Vybrali jste zelenou plochu.",
                                             "Vybrali jste červenou plochu."};

}  // namespace

void Question::SetOn(bool on)
{
    on_ = on;
    if (on) Ask();
    else if (stage_ != Stage::Off) {
        TakeBack();
        form_.ShowCaptionText("");   // the answer too
    }
}

void Question::Ask()
{
    if (!on_ || stage_ != Stage::Off || form_.started_ || form_.Choice().areas != 0) return;
    stage_ = Stage::Asking;
    ShowAnswers(true);
    form_.ShowCaptionText(kAsked);
}

// The band is emptied only while it still asks: by now it may hold the commentary's sentence.
void Question::TakeBack()
{
    if (stage_ == Stage::Asking) ShowAnswers(false);
    stage_ = Stage::Off;
    chosen_.reset();
    if (form_.lblVyklad->Caption().starts_with(kAsked)) form_.ShowCaptionText("");
}

// After Start the whole period's areas end the question for good: its answer would be about
// three areas that are not shown, and it is asked only before the first Start.
void Question::ChoiceChanged()
{
    if (form_.Choice().areas == 0) Ask();
    else if (stage_ == Stage::Asking || stage_ == Stage::Waiting) TakeBack();
}

void Question::KeyDown(TKey& key, TShiftState shift)
{
    if (!Standing() || shift.Ctrl || shift.Alt) return;
    const int area = key == TKey::Digit1 ? 0 : key == TKey::Digit2 ? 1 : key == TKey::Digit3 ? 2 : -1;
    if (area < 0) return;
    Choose(area);
    key = TKey::None;
}

void Question::Choose(int area)
{
    if (!Standing()) return;
    chosen_ = area;
    const std::string said = kChosen.at(static_cast<std::size_t>(area));
    form_.ShowCaptionText(std::string(kAsked) + " " + said);
    Application->CurrentBackend().Announce(said);
}

void Question::Started()
{
    if (!Standing()) return;
    stage_ = Stage::Waiting;
    ShowAnswers(false);
}

void Question::RevolutionClosed()
{
    if (stage_ != Stage::Asking && stage_ != Stage::Waiting) return;
    if (Standing()) ShowAnswers(false);
    stage_ = Stage::Answered;
    const std::string sentence =
        chosen_ ? std::string(kChosen.at(static_cast<std::size_t>(*chosen_))) + " " + kEqual : std::string(kEqual);
    form_.ShowCaptionText(sentence);
    Application->CurrentBackend().Announce(sentence);
}

// While the question stands the boxes are buttons; afterwards they are the readouts' colours
// again, which the readouts on them name. A box's readout covers its middle: a click there
// answers too.
void Question::ShowAnswers(bool shown)
{
    TShape* boxes[] = {form_.Shape1, form_.Shape2, form_.Shape3};
    TLabel* readouts[] = {form_.lblT1, form_.lblT2, form_.lblT3};
    for (std::size_t i = 0; i < kAnswerNames.size(); ++i) {
        boxes[i]->SetAccessibleName(shown ? kAnswerNames[i] : "");
        TNotifyEvent choose;
        if (shown) choose = [this, i](TObject*) { Choose(static_cast<int>(i)); };
        for (TControl* part : std::initializer_list<TControl*>{boxes[i], readouts[i]}) {
            part->SetCursor(shown ? TCursor::HandPoint : TCursor::Default);
            part->OnClick = choose;
        }
    }
}
