// Running the lesson from the front of the room: the presenter's keys, the step, the run to an
// apsis and the blanked picture.
#include "app/Presenter.h"

#include "app/Main.h"
#include "app/Question.h"
#include "platform/forms/Application.h"
#include "platform/forms/Look.h"
#include "sim/Orbit.h"

void TBlankScreen::PaintTo(const TPaintTarget& target)
{
    FillArea(target, BoundsRect(), clBlack);
}

std::optional<TAccessible> TBlankScreen::Describe() const
{
    TAccessible node;
    node.role = TAccessRole::Picture;
    node.name = "Obraz je zatemněný; klávesa B nebo tečka ho vrátí.";
    return node;
}

namespace {

// A button used from the keyboard as a click would use it: the focus goes to it first, and a
// disabled one does nothing.
void Press(TButton* button)
{
    if (!button->Enabled()) return;
    button->SetFocus();
    button->Act(TAccessAction::Press, 0);
}

double DistanceSquared(Vec2 v)
{
    return v.x * v.x + v.y * v.y;
}

}  // namespace

Presenter::Presenter(TfrmMain& form) : form_(form)
{
    // A click brings the picture back as the key does, and closes the help card.
    form_.pnlZatemneni->OnClick = [this](TObject*) { ToggleBlank(); };
    form_.pnlNapoveda->OnClick = [this](TObject*) { ToggleHelp(); };
}

Presenter::State Presenter::Current() const
{
    if (!form_.started_) return State::Idle;
    if (form_.tmrMain->Enabled() || (Blank() && runningBeforeBlank_)) return State::Running;
    return form_.btnPauza->Enabled() ? State::Paused : State::Stopped;
}

bool Presenter::Blank() const
{
    return form_.pnlZatemneni->Visible();
}

bool Presenter::CanStep() const
{
    const State state = Current();
    return !Blank() && (state == State::Idle || state == State::Paused);
}

void Presenter::KeyDown(TKey& key, TShiftState shift, bool repeat)
{
    if (Blank()) {
        // Nothing changes unseen: only B or "." brings the picture back. Esc still silences the
        // commentary and Alt+F4 still ends the program.
        if (key == TKey::B || key == TKey::Period) {
            ToggleBlank();
            key = TKey::None;
        } else if (key != TKey::Escape && !(key == TKey::F4 && shift.Alt)) {
            key = TKey::None;
        }
        return;
    }
    if (shift.Ctrl || shift.Alt) return;
    if (key == TKey::F1 || (key == TKey::Escape && form_.pnlNapoveda->Visible())) {
        ToggleHelp();
        key = TKey::None;
        return;
    }
    switch (key) {
    case TKey::Right: {
        // The focused slider takes its arrow; running or stopped, → is nobody's.
        if (form_.trbRychlost->Focused() || !CanStep()) return;
        // A held key steps at the slow speed's rate, whatever the keyboard's repeat rate:
        // a repeat a tenth early still counts, so that repeats every 33 ms step every 100 ms.
        const std::uint64_t now = Application->NowMs();
        const std::uint64_t interval = kSpeedIntervalsMs.front();
        if (!repeat || now - lastStepMs_ >= interval - interval / 10) {
            Step();
            lastStepMs_ = now;
        }
        break;
    }
    case TKey::P: RunTo(Apsis::Perihelion); break;
    case TKey::A: RunTo(Apsis::Aphelion); break;
    case TKey::PageDown: {
        const State state = Current();
        Press(state == State::Idle || state == State::Stopped ? form_.btnStart : form_.btnPauza);
        break;
    }
    case TKey::PageUp: Press(form_.btnReset); break;
    case TKey::F5: Press(form_.btnStart); break;
    case TKey::B:
    case TKey::Period: ToggleBlank(); break;
    default: return;
    }
    key = TKey::None;
}

void Presenter::Step()
{
    if (!CanStep()) return;
    const bool first = Current() == State::Idle;
    form_.tmrMainTimer(nullptr);
    if (first) {
        // Stepped before Start, the revolution has begun and stands paused: Pokračovat runs it on.
        form_.started_ = true;
        form_.question_->Started();
        form_.btnPauza->SetEnabled(true);
        form_.btnPauza->SetCaption("Pokračovat");
        form_.StateChanged();
    }
}

void Presenter::RunTo(Apsis apsis)
{
    switch (Current()) {
    case State::Idle:
    case State::Stopped: Press(form_.btnStart); break;
    case State::Paused: Press(form_.btnPauza); break;
    case State::Running: break;
    }
    target_ = ApsisTick(apsis);
}

void Presenter::Ticked()
{
    if (!target_ || TickCount() != *target_) return;
    target_.reset();
    if (form_.tmrMain->Enabled()) form_.btnPauzaClick(nullptr);
}

void Presenter::ToggleBlank()
{
    if (!Blank()) {
        runningBeforeBlank_ = form_.tmrMain->Enabled();
        form_.tmrMain->SetEnabled(false);
        form_.pnlZatemneni->SetBounds(0, 0, form_.ClientWidth(), form_.ClientHeight());
        form_.pnlZatemneni->SetVisible(true);
    } else {
        form_.pnlZatemneni->SetVisible(false);
        form_.tmrMain->SetEnabled(runningBeforeBlank_);
    }
    form_.StateChanged();
}

void Presenter::ToggleHelp()
{
    THelpCard* card = form_.pnlNapoveda;
    if (!card->Visible()) {
        focusBeforeHelp_ = form_.ActiveControl();
        card->SetVisible(true);
        // A screen reader goes into the card; the keys still reach the form first.
        card->SetFocus();
    } else {
        card->SetVisible(false);
        if (focusBeforeHelp_ && focusBeforeHelp_->CanFocus()) focusBeforeHelp_->SetFocus();
    }
}

std::int32_t Presenter::TickCount() const
{
    return form_.Swept() ? form_.Swept()->tick : form_.Orbit().stepCount;
}

std::int32_t Presenter::ApsisTick(Apsis apsis) const
{
    // Where the chosen orbit's own revolution comes nearest and farthest.
    if (const SweptOrbit* swept = form_.Swept())
        return apsis == Apsis::Perihelion ? swept->perihelionTick : swept->aphelionTick;
    return DefaultApsisStep(apsis);
}

std::int32_t Presenter::DefaultApsisStep(Apsis apsis)
{
    // One revolution from the aphelion, as the ticks make it: the planet is shown where the
    // step put it, also on the tick that closes the orbit and starts the next revolution.
    static const auto steps = [] {
        OrbitState s;
        std::int32_t nearest = 0, farthest = 0;
        double least = DistanceSquared(s.pos), most = 0.0;
        do {
            StepOrbit(s);
            const double r2 = DistanceSquared(s.pos);   // the sun is at the origin
            if (OrbitClosed(s)) ResetOrbit(s);
            if (r2 < least) least = r2, nearest = s.stepCount;
            if (r2 > most) most = r2, farthest = s.stepCount;
        } while (s.stepCount != 0);
        return std::pair{nearest, farthest};
    }();
    return apsis == Apsis::Perihelion ? steps.first : steps.second;
}
