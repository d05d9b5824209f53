// The lesson's state and the commands that change it.
#include "lesson/Lesson.h"

#include <cstddef>

namespace {

constexpr int kSpeeds = 3;
constexpr int kAnswers = 3;

}  // namespace

Lesson::Lesson() : orbit_(MakeRunningOrbit(OrbitChoice{})) {}

bool Lesson::CanStep() const
{
    return !blank_ && (motion_ == Motion::Idle || motion_ == Motion::Paused);
}

bool Lesson::Begun() const
{
    return motion_ == Motion::Running || orbit_->Tick() != 0 || revolutionClosed_;
}

int Lesson::Time() const
{
    // The default orbit starts its next revolution with the tick that closes one.
    if (revolutionClosed_ && orbit_->Tick() == 0) return TimeTicks();
    return orbit_->Tick();
}

bool Lesson::Start()
{
    if (blank_) return false;
    motion_ = Motion::Running;
    // A running animation always offers to pause, even when it was paused before Start.
    offersContinue_ = false;
    target_.reset();
    if (question_ == QuestionStage::Asking) question_ = QuestionStage::Waiting;
    orbit_ = orbit_->Fresh();
    ++run_;
    revolutionClosed_ = false;
    return true;
}

bool Lesson::PauseOrContinue()
{
    if (blank_ || !CanPause()) return false;
    target_.reset();
    motion_ = motion_ == Motion::Running ? Motion::Paused : Motion::Running;
    offersContinue_ = motion_ == Motion::Paused;
    return true;
}

bool Lesson::Stop()
{
    if (blank_) return false;
    target_.reset();
    if (motion_ != Motion::Idle) motion_ = Motion::Stopped;
    return true;
}

LessonTick Lesson::Step()
{
    if (!CanStep()) return {};
    const LessonTick tick = Advance();
    if (motion_ == Motion::Idle) {
        // Stepped before Start, the revolution has begun and stands paused: Pokračovat runs it on.
        motion_ = Motion::Paused;
        offersContinue_ = true;
        if (question_ == QuestionStage::Asking) question_ = QuestionStage::Waiting;
    }
    return tick;
}

bool Lesson::RunTo(Apsis apsis)
{
    if (blank_) return false;
    switch (motion_) {
    case Motion::Idle:
    case Motion::Stopped: Start(); break;
    case Motion::Paused: PauseOrContinue(); break;
    case Motion::Running: break;
    }
    target_ = orbit_->ApsisTick(apsis);
    return true;
}

bool Lesson::MoveTo(int tick)
{
    if (blank_ || tick < 0 || tick > TimeTicks()) return false;
    orbit_ = OrbitAt(tick).Copy();
    target_.reset();
    motion_ = Motion::Paused;
    offersContinue_ = true;
    if (question_ == QuestionStage::Asking) question_ = QuestionStage::Waiting;
    // Back in the revolution its end is not yet reached; at the end the answer is due, as at a
    // tick that closes it.
    revolutionClosed_ = tick == TimeTicks();
    if (revolutionClosed_ && question_ == QuestionStage::Waiting) {
        question_ = QuestionStage::Answered;
        caption_ = CaptionOwner::Question;
    }
    return true;
}

bool Lesson::ToggleBlank()
{
    blank_ = !blank_;
    return true;
}

bool Lesson::ToggleHelp()
{
    if (blank_) return false;
    helpShown_ = !helpShown_;
    if (helpShown_) thirdLawShown_ = false;
    return true;
}

bool Lesson::ToggleThirdLaw()
{
    if (blank_) return false;
    thirdLawShown_ = !thirdLawShown_;
    if (thirdLawShown_) helpShown_ = false;
    return true;
}

bool Lesson::SetSpeed(int speed)
{
    if (blank_ || speed < 0 || speed >= kSpeeds) return false;
    speed_ = speed;
    return true;
}

bool Lesson::SetArrowShown(bool shown)
{
    if (blank_) return false;
    arrowShown_ = shown;
    return true;
}

bool Lesson::SetFirstLaw(bool on)
{
    if (blank_) return false;
    firstLawOn_ = on;
    return true;
}

bool Lesson::SetAreaTick(bool on)
{
    if (blank_) return false;
    areaTickOn_ = on;
    return true;
}

bool Lesson::Choose(const OrbitChoice& choice)
{
    if (blank_) return false;
    orbit_ = MakeRunningOrbit(choice);
    if (choice.areas == kPlacedAreas) {
        const Placement kept = placed_ ? placed_->Layout() : DefaultPlacement();
        placed_.emplace(orbit_->Choice(), kept);
    } else {
        placed_.reset();
    }
    timeline_.Forget();
    ++run_;
    target_.reset();
    revolutionClosed_ = false;
    // The whole period's areas take the question back: its answer would be about three areas
    // that are not shown; so does a force that makes them unequal. The three again under a
    // central force before the first Start ask it anew.
    if (QuestionFits()) Ask();
    else if (question_ == QuestionStage::Asking || question_ == QuestionStage::Waiting) TakeBack();
    return true;
}

bool Lesson::Place(const std::function<void(PlacedStretches&)>& change)
{
    if (blank_ || !placed_) return false;
    change(*placed_);
    return true;
}

bool Lesson::SetQuestion(bool on)
{
    if (blank_) return false;
    questionOn_ = on;
    if (on) Ask();
    else if (question_ != QuestionStage::Off) {
        TakeBack();
        if (caption_ == CaptionOwner::Question) caption_ = CaptionOwner::None;   // the answer too
    }
    return true;
}

bool Lesson::QuestionFits() const
{
    return Choice().areas == 0 && IsCentral(Choice().force);
}

void Lesson::Ask()
{
    if (!questionOn_ || question_ != QuestionStage::Off || motion_ != Motion::Idle || !QuestionFits()) return;
    question_ = QuestionStage::Asking;
    caption_ = CaptionOwner::Question;
}

// Back to not asked, the choice forgotten; the band keeps an answer already given.
void Lesson::TakeBack()
{
    const bool asked = question_ == QuestionStage::Asking || question_ == QuestionStage::Waiting;
    question_ = QuestionStage::Off;
    chosen_.reset();
    if (asked && caption_ == CaptionOwner::Question) caption_ = CaptionOwner::None;
}

bool Lesson::Answer(int area)
{
    if (blank_ || question_ != QuestionStage::Asking || area < 0 || area >= kAnswers) return false;
    chosen_ = area;
    caption_ = CaptionOwner::Question;
    return true;
}

bool Lesson::CommentaryStarted()
{
    if (blank_) return false;
    caption_ = CaptionOwner::Commentary;
    // The commentary talks about the moving planet.
    if (!Begun()) Start();
    return true;
}

void Lesson::CommentarySpeaks()
{
    caption_ = CaptionOwner::Commentary;
}

void Lesson::CommentaryEnded()
{
    if (caption_ == CaptionOwner::Commentary) caption_ = CaptionOwner::None;
}

LessonTick Lesson::Tick()
{
    if (!Animating()) return {};
    LessonTick tick = Advance();
    if (target_ && orbit_->Tick() == *target_) {
        target_.reset();
        motion_ = Motion::Paused;
        offersContinue_ = true;
        tick.targetReached = true;
    }
    return tick;
}

LessonTick Lesson::Advance()
{
    const OrbitTickOutcome outcome = orbit_->Step();
    LessonTick tick;
    tick.stepped = true;
    tick.areaBegun = outcome.areaBegun;
    tick.areaCompleted = outcome.areaCompleted;
    tick.revolutionClosed = outcome.revolutionClosed;
    if (outcome.revolutionClosed) revolutionClosed_ = true;
    if (revolutionClosed_ && (question_ == QuestionStage::Asking || question_ == QuestionStage::Waiting)) {
        question_ = QuestionStage::Answered;
        caption_ = CaptionOwner::Question;
        tick.answered = true;
    }
    return tick;
}
