// The lesson without a window: every command from every state, the run to an apsis, the
// question and the caption band.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "lesson/Lesson.h"
#include "sim/Bodies.h"
#include "sim/SweptOrbit.h"

namespace {

enum class From { Idle, Running, Paused, Stopped, Blank, Help };
constexpr std::array<const char*, 6> kFromNames{"idle", "running", "paused", "stopped", "blanked", "help shown"};
constexpr int T = 10;   // how far each state but Idle has run

Lesson Reach(From from)
{
    Lesson lesson;
    if (from == From::Idle) return lesson;
    lesson.Start();
    for (int i = 0; i < T; ++i) lesson.Tick();
    if (from == From::Paused) lesson.PauseOrContinue();
    if (from == From::Stopped) lesson.Stop();
    if (from == From::Blank) lesson.ToggleBlank();
    if (from == From::Help) lesson.ToggleHelp();
    return lesson;
}

// What a command leaves: the motion, the tick the orbit stands at, the timer running, and the
// picture blanked and the help card up.
struct After {
    Motion motion;
    int tick;
    bool animating;
    bool blank = false;
    bool help = false;
    bool operator==(const After&) const = default;
};

std::string Describe(const After& a)
{
    return "motion " + std::to_string(int(a.motion)) + ", tick " + std::to_string(a.tick) + ", animating " +
           std::to_string(a.animating) + ", blank " + std::to_string(a.blank) + ", help " + std::to_string(a.help);
}

constexpr Motion I = Motion::Idle, R = Motion::Running, P = Motion::Paused, S = Motion::Stopped;

struct Row {
    const char* command;
    std::function<void(Lesson&)> act;
    // From Idle, Running, Paused, Stopped, blanked while running, the help card up while running.
    std::array<After, 6> after;
};

// Blanked, nothing but the blank's own toggle changes the lesson; the help card holds the
// animation as the blank does, and the commands still work under it.
TEST(Lesson, EveryCommandFromEveryState)
{
    const int halley = *FindBody("halley");
    const Row rows[] = {
        {"Start", [](Lesson& l) { l.Start(); },
         {{{R, 0, true}, {R, 0, true}, {R, 0, true}, {R, 0, true}, {R, T, false, true}, {R, 0, false, false, true}}}},
        {"Pauza", [](Lesson& l) { l.PauseOrContinue(); },
         {{{I, 0, false}, {P, T, false}, {R, T, true}, {S, T, false}, {R, T, false, true}, {P, T, false, false, true}}}},
        {"Stop", [](Lesson& l) { l.Stop(); },
         {{{I, 0, false}, {S, T, false}, {S, T, false}, {S, T, false}, {R, T, false, true}, {S, T, false, false, true}}}},
        {"Krok", [](Lesson& l) { l.Step(); },
         {{{P, 1, false}, {R, T, true}, {P, T + 1, false}, {S, T, false}, {R, T, false, true},
           {R, T, false, false, true}}}},
        {"P", [](Lesson& l) { l.RunTo(Apsis::Perihelion); },
         {{{R, 0, true}, {R, T, true}, {R, T, true}, {R, 0, true}, {R, T, false, true}, {R, T, false, false, true}}}},
        {"B", [](Lesson& l) { l.ToggleBlank(); },
         {{{I, 0, false, true}, {R, T, false, true}, {P, T, false, true}, {S, T, false, true}, {R, T, true},
           {R, T, false, true, true}}}},
        {"F1", [](Lesson& l) { l.ToggleHelp(); },
         {{{I, 0, false, false, true}, {R, T, false, false, true}, {P, T, false, false, true},
           {S, T, false, false, true}, {R, T, false, true}, {R, T, true}}}},
        {"tick", [](Lesson& l) { l.Tick(); },
         {{{I, 0, false}, {R, T + 1, true}, {P, T, false}, {S, T, false}, {R, T, false, true},
           {R, T, false, false, true}}}},
        {"another orbit", [&](Lesson& l) { l.Choose({halley, 0.0, 0}); },
         {{{I, 0, false}, {R, 0, true}, {P, 0, false}, {S, 0, false}, {R, T, false, true},
           {R, 0, false, false, true}}}},
        // Moved in time, the revolution stands paused there, whatever it did; blanked, it stays.
        {"moved to 100", [](Lesson& l) { l.MoveTo(100); },
         {{{P, 100, false}, {P, 100, false}, {P, 100, false}, {P, 100, false}, {R, T, false, true},
           {P, 100, false, false, true}}}},
        {"loudspeaker", [](Lesson& l) { l.CommentaryStarted(); },
         {{{R, 0, true}, {R, T, true}, {P, T, false}, {S, T, false}, {R, T, false, true},
           {R, T, false, false, true}}}},
    };
    for (const Row& row : rows) {
        for (std::size_t from = 0; from < kFromNames.size(); ++from) {
            Lesson lesson = Reach(From(from));
            const bool defaultBefore = lesson.Orbit().AsDefault() != nullptr;
            row.act(lesson);
            const After now{lesson.CurrentMotion(), lesson.Orbit().Tick(), lesson.Animating(), lesson.Blank(),
                            lesson.HelpShown()};
            EXPECT_EQ(now, row.after[from]) << row.command << " from " << kFromNames[from] << ": " << Describe(now);
            if (From(from) == From::Blank) {
                EXPECT_EQ(lesson.Orbit().AsDefault() != nullptr, defaultBefore) << row.command << ": no new orbit";
            }
        }
    }
}

// The buttons as the state table has them: Pauza enabled while running or paused, reading
// "Pokračovat" once paused, until Start; a step only while standing and shown.
TEST(Lesson, PauseAndStepFollowTheMotion)
{
    Lesson lesson;
    EXPECT_FALSE(lesson.CanPause());
    EXPECT_FALSE(lesson.OffersContinue());
    EXPECT_TRUE(lesson.CanStep());
    lesson.Step();
    EXPECT_TRUE(lesson.CanPause()) << "a step before Start begins a paused revolution";
    EXPECT_TRUE(lesson.OffersContinue());
    lesson.Stop();
    EXPECT_FALSE(lesson.CanPause());
    EXPECT_TRUE(lesson.OffersContinue()) << "Stop leaves the caption as it was";
    EXPECT_FALSE(lesson.CanStep());
    lesson.Start();
    EXPECT_FALSE(lesson.OffersContinue());
    EXPECT_FALSE(lesson.CanStep());
    lesson.PauseOrContinue();
    EXPECT_TRUE(lesson.CanStep());
    lesson.ToggleBlank();
    EXPECT_FALSE(lesson.CanStep());
    EXPECT_TRUE(lesson.Step().stepped == false);
}

// P and A run on and pause where the planet is nearest or farthest, also from the middle of a
// revolution and for a chosen orbit; Pauza or Start on the way forgets the target.
TEST(Lesson, RunToAnApsisPausesThere)
{
    struct Case {
        OrbitChoice choice;
        Apsis apsis;
        int from;   // ticks run first
        int at;
    };
    const Case cases[] = {
        {{}, Apsis::Perihelion, 0, 271},
        {{}, Apsis::Aphelion, 300, 542},
        {{*FindBody("halley"), 0.0, 6}, Apsis::Perihelion, 0, kTicksPerRevolution / 2},
        {{*FindBody("halley"), 0.0, 6}, Apsis::Aphelion, 400, kTicksPerRevolution},
    };
    for (const Case& c : cases) {
        Lesson lesson;
        lesson.Choose(c.choice);
        lesson.Start();
        for (int i = 0; i < c.from; ++i) lesson.Tick();
        lesson.RunTo(c.apsis);
        for (int i = 0; i < 2 * kTicksPerRevolution && !lesson.Tick().targetReached; ++i) {
        }
        EXPECT_EQ(lesson.Orbit().Tick(), c.at) << c.from;
        EXPECT_EQ(lesson.CurrentMotion(), Motion::Paused);
        EXPECT_TRUE(lesson.OffersContinue());
        EXPECT_FALSE(lesson.Target().has_value());
    }
    Lesson lesson;
    lesson.RunTo(Apsis::Perihelion);
    lesson.PauseOrContinue();
    EXPECT_FALSE(lesson.Target().has_value()) << "Pauza forgets it";
}

// The question before the first Start: asked with the three areas shown, answered with a box,
// its answer due when the first revolution closes; blanked it takes no answer.
TEST(Lesson, TheQuestionFromAskedToAnswered)
{
    Lesson lesson;
    lesson.SetQuestion(true);
    EXPECT_EQ(lesson.Question(), QuestionStage::Asking);
    EXPECT_EQ(lesson.Caption(), CaptionOwner::Question);
    lesson.ToggleBlank();
    EXPECT_FALSE(lesson.Answer(1)) << "blanked";
    EXPECT_FALSE(lesson.Chosen().has_value());
    lesson.ToggleBlank();
    EXPECT_TRUE(lesson.Answer(1));
    EXPECT_EQ(lesson.Chosen(), 1);
    lesson.Start();
    EXPECT_EQ(lesson.Question(), QuestionStage::Waiting);
    EXPECT_FALSE(lesson.Answer(2)) << "only while asked";
    int answered = 0;
    for (int i = 0; i < 2 * 543; ++i) answered += lesson.Tick().answered;
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(lesson.Question(), QuestionStage::Answered);
    EXPECT_EQ(lesson.Chosen(), 1);
}

// The whole period's areas take the question back; the three again before Start ask it anew;
// after Start, or switched on late, it is not asked.
TEST(Lesson, TheQuestionFollowsTheChoiceOfAreas)
{
    Lesson lesson;
    lesson.SetQuestion(true);
    lesson.Answer(0);
    lesson.Choose({0, 0.75, 6});
    EXPECT_EQ(lesson.Question(), QuestionStage::Off);
    EXPECT_EQ(lesson.Caption(), CaptionOwner::None);
    EXPECT_FALSE(lesson.Chosen().has_value());
    // Under the push the three areas differ, and the answer would say they are equal: no
    // question; under the spring's force they stay equal, and it is asked.
    OrbitChoice three;
    three.force = Force::Sideways;
    lesson.Choose(three);
    EXPECT_EQ(lesson.Question(), QuestionStage::Off);
    three.force = Force::Linear;
    lesson.Choose(three);
    EXPECT_EQ(lesson.Question(), QuestionStage::Asking);
    three.force = Force::Sideways;
    lesson.Choose(three);
    EXPECT_EQ(lesson.Question(), QuestionStage::Off) << "taken back";
    lesson.Choose({});
    EXPECT_EQ(lesson.Question(), QuestionStage::Asking);
    lesson.SetQuestion(false);
    EXPECT_EQ(lesson.Question(), QuestionStage::Off);
    lesson.Start();
    lesson.SetQuestion(true);
    EXPECT_EQ(lesson.Question(), QuestionStage::Off) << "asked only before the first Start";
}

// Who has the caption band: the commentary once it plays, the question's answer when it comes,
// the commentary again from its next sentence; its end leaves an answer standing.
TEST(Lesson, TheCaptionBandHasOneOwner)
{
    Lesson lesson;
    lesson.SetQuestion(true);
    lesson.CommentaryStarted();
    EXPECT_EQ(lesson.Caption(), CaptionOwner::Commentary);
    EXPECT_EQ(lesson.CurrentMotion(), Motion::Running) << "the commentary starts a revolution";
    for (int i = 0; i < 543; ++i) lesson.Tick();
    EXPECT_EQ(lesson.Caption(), CaptionOwner::Question) << "the answer";
    lesson.CommentarySpeaks();
    EXPECT_EQ(lesson.Caption(), CaptionOwner::Commentary);
    lesson.CommentaryEnded();
    EXPECT_EQ(lesson.Caption(), CaptionOwner::None);

    Lesson answered;
    answered.SetQuestion(true);
    answered.Start();
    for (int i = 0; i < 543; ++i) answered.Tick();
    answered.CommentaryEnded();
    EXPECT_EQ(answered.Caption(), CaptionOwner::Question) << "the end of a commentary leaves the answer";
}

// The loudspeaker starts a revolution only before any: a chosen orbit paused part way keeps its
// place, as the default's does.
TEST(Lesson, TheCommentaryStartsNoRevolutionOverABegunOne)
{
    for (const OrbitChoice& choice : {OrbitChoice{}, OrbitChoice{*FindBody("mars"), 0.0, 0}}) {
        Lesson lesson;
        lesson.Choose(choice);
        lesson.Start();
        for (int i = 0; i < 50; ++i) lesson.Tick();
        lesson.PauseOrContinue();
        const int run = lesson.Run();
        lesson.CommentaryStarted();
        EXPECT_EQ(lesson.Orbit().Tick(), 50);
        EXPECT_EQ(lesson.Run(), run);
        EXPECT_EQ(lesson.CurrentMotion(), Motion::Paused);
    }
}

}  // namespace
