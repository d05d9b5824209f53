// The slider "Čas": the planet's time in its revolution, and moving it there.
#include "app/TimeSlider.h"

#include <vector>

#include "words/Numbers.h"
#include "words/Words.h"

namespace {

// A page of the slider: a twentieth of the 540 ticks the boxes count as T.
constexpr int kPageTicks = 27;

}  // namespace

TimeSlider::TimeSlider(TForm& form, std::function<void(int tick)> moveTo) : moveTo_(std::move(moveTo))
{
    form.Bind("lblCasPlanety", lblCasPlanety);
    form.Bind("trbCas", trbCas);
    form.Handler("trbCasChange", TNotifyEvent([this](TObject*) { trbCasChange(); }));
}

void TimeSlider::Loaded(const std::string& separator)
{
    separator_ = separator;
    trbCas->SetAccessibleName(Text("time.slider"));
    trbCas->SetPageSize(kPageTicks);
}

void TimeSlider::Show(const Lesson& lesson)
{
    showing_ = true;
    // Another orbit, or the same again: the default orbit's revolution takes a few ticks more
    // than the 540 of its T, and each orbit counts its own T.
    if (lesson.Run() != shownRun_) {
        shownRun_ = lesson.Run();
        trbCas->SetMax(lesson.TimeTicks());
        std::vector<std::string> times;
        for (int tick = 0; tick <= lesson.TimeTicks(); ++tick)
            times.push_back(Text("time.value", {{"time", TimeText(lesson, tick)}}));
        trbCas->SetValueTexts(std::move(times));
    }
    trbCas->SetPosition(lesson.Time());
    const std::string text = Text("time.label", {{"time", TimeText(lesson, lesson.Time())}});
    if (lblCasPlanety->Caption() != text) lblCasPlanety->SetCaption(text);
    showing_ = false;
}

std::string TimeSlider::TimeText(const Lesson& lesson, int tick) const
{
    return Decimal(TimeInT(lesson.Orbit(), tick), 3, separator_);
}

void TimeSlider::trbCasChange()
{
    if (!showing_) moveTo_(trbCas->Position());
}
