// The lesson as the class sees it, in one place: which orbit runs and how far, whether the
// animation runs, the picture blanked, the help card up, a run to an apsis, the question to the
// class and who speaks in the caption band. The window shows it and passes it the user's
// commands; nothing here knows of windows or drawing.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "lesson/PlacedStretches.h"
#include "lesson/RunningOrbit.h"
#include "lesson/TimeTravel.h"
#include "sim/OrbitChoice.h"

// Where the revolution stands, as the animation controls show it.
enum class Motion {
    Idle,      // before the first Start (or a step)
    Running,
    Paused,
    Stopped,   // after Stop
};

// The question before the first Start: which coloured area will be the largest?
enum class QuestionStage {
    Off,        // not asked
    Asking,     // asked, the boxes are its answers
    Waiting,    // started: the answer comes when the first revolution closes
    Answered,
};

// Who has the caption band: nobody, the question (asked or answered) or the commentary.
enum class CaptionOwner { None, Question, Commentary };

// What a tick of the animation did.
struct LessonTick {
    bool stepped = false;               // the orbit moved: the picture draws the tick
    std::optional<int> areaBegun;       // an area's time began
    std::optional<int> areaCompleted;   // an area swept to its end
    bool revolutionClosed = false;
    bool targetReached = false;         // a run to an apsis paused there
    bool answered = false;              // the question's answer is due
};

class Lesson {
public:
    Lesson();

    // — What stands —
    Motion CurrentMotion() const { return motion_; }
    bool Blank() const { return blank_; }
    bool HelpShown() const { return helpShown_; }
    // The card of the third law over the picture: every body's a, T and T²/a³.
    bool ThirdLawShown() const { return thirdLawShown_; }
    // The animation's timer runs: running, no card held over the picture.
    bool Animating() const { return motion_ == Motion::Running && !blank_ && !helpShown_ && !thirdLawShown_; }
    // A single step can be made: standing, the picture shown.
    bool CanStep() const;
    // Pauza can be pressed, and whether it offers to continue.
    bool CanPause() const { return motion_ == Motion::Running || motion_ == Motion::Paused; }
    bool OffersContinue() const { return offersContinue_; }
    // The revolution runs, or has drawn a step since the program or Start began.
    bool Begun() const;
    // Since Start the picture holds a whole revolution.
    bool RevolutionClosed() const { return revolutionClosed_; }
    AreaProgress Progress() const { return ProgressOf(orbit_->Areas(), revolutionClosed_); }
    // The tick count a run to an apsis pauses at.
    std::optional<int> Target() const { return target_; }

    const RunningOrbit& Orbit() const { return *orbit_; }
    // Where the planet stands in its revolution, in ticks from the aphelion, 0 … TimeTicks(): at
    // the end once the revolution has closed there.
    int Time() const;
    int TimeTicks() const { return RevolutionTicks(*orbit_); }
    // The orbit at a tick of the revolution from the aphelion, as running there leaves it.
    const RunningOrbit& OrbitAt(int tick) { return timeline_.At(*orbit_, tick); }
    // Counts the revolutions begun from a fresh picture, by Start or by another orbit.
    int Run() const { return run_; }
    const OrbitChoice& Choice() const { return orbit_->Choice(); }
    // The stretches the user places, while the choice has them (kPlacedAreas).
    const PlacedStretches* Placed() const { return placed_ ? &*placed_ : nullptr; }

    int Speed() const { return speed_; }            // 0 slow, 1 normal, 2 fast
    bool ArrowShown() const { return arrowShown_; }
    // The first law over the picture, switched on; it is drawn for gravity's orbits only, whose
    // paths are ellipses with the sun in a focus.
    bool FirstLawOn() const { return firstLawOn_; }
    bool FirstLawFits() const { return Choice().force == Force::Gravity; }
    bool FirstLawShown() const { return firstLawOn_ && FirstLawFits(); }
    // A short sound as each area's time begins, off by default.
    bool AreaTickOn() const { return areaTickOn_; }

    bool QuestionOn() const { return questionOn_; }
    QuestionStage Question() const { return question_; }
    // The area chosen (0 orange, 1 green, 2 red), if any.
    std::optional<int> Chosen() const { return chosen_; }
    CaptionOwner Caption() const { return caption_; }

    // — Commands. Blanked, none but ToggleBlank changes anything; each says whether it did. —
    // A new revolution from the aphelion, running.
    bool Start();
    // Pauses a running revolution or continues a paused one.
    bool PauseOrContinue();
    bool Stop();
    // One tick while standing; a revolution not yet begun then stands paused.
    LessonTick Step();
    // Runs on and pauses at the tick nearest to the apsis.
    bool RunTo(Apsis apsis);
    // Puts the planet at a tick of the revolution since the aphelion, as if it had run there
    // from Start: the areas swept so far, the readouts and the planet as that run leaves them.
    // The revolution then stands paused there, a running one too: Pokračovat runs on from it.
    bool MoveTo(int tick);
    bool ToggleBlank();
    // Either card, shown, takes the other away.
    bool ToggleHelp();
    bool ToggleThirdLaw();
    bool SetSpeed(int speed);
    bool SetArrowShown(bool shown);
    bool SetFirstLaw(bool on);
    bool SetAreaTick(bool on);
    // Another orbit: the picture starts over at the aphelion, running or not as it was.
    bool Choose(const OrbitChoice& choice);
    // Changes the placed stretches, while the choice has them; they keep their places and times
    // when another orbit is chosen with them.
    bool Place(const std::function<void(PlacedStretches&)>& change);
    // Off by default. Switched on before the first Start it asks at once, or as soon as the
    // three areas are shown; later, or off, it leaves the picture alone.
    bool SetQuestion(bool on);
    // An answer while the question is asked.
    bool Answer(int area);
    // The commentary began to play: it takes the band, and before any revolution starts one.
    bool CommentaryStarted();
    // The commentary goes on to a sentence: the band is its own again.
    void CommentarySpeaks();
    // The commentary ended or was stopped.
    void CommentaryEnded();

    // The animation's tick: one step of the running orbit.
    LessonTick Tick();

private:
    // The step both the tick and Step make.
    LessonTick Advance();
    // The question is about the three areas, and its answer says they are equal: it is asked
    // over them only, and only under a force towards the sun.
    bool QuestionFits() const;
    void Ask();
    void TakeBack();

    std::unique_ptr<RunningOrbit> orbit_;
    std::optional<PlacedStretches> placed_;
    Timeline timeline_;
    int run_ = 0;
    Motion motion_ = Motion::Idle;
    bool offersContinue_ = false;
    bool blank_ = false;
    bool helpShown_ = false;
    bool thirdLawShown_ = false;
    bool revolutionClosed_ = false;
    std::optional<int> target_;
    int speed_ = 1;
    bool arrowShown_ = true;
    bool firstLawOn_ = false;
    bool areaTickOn_ = false;
    bool questionOn_ = false;
    QuestionStage question_ = QuestionStage::Off;
    std::optional<int> chosen_;
    CaptionOwner caption_ = CaptionOwner::None;
};
