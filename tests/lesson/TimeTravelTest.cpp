// The planet moved in time: any tick of the revolution, reached forwards or backwards, is
// bit for bit what running there from Start leaves, on the default orbit and chosen ones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lesson/Lesson.h"
#include "sim/Bodies.h"
#include "sim/SweptOrbit.h"

namespace {

struct Case {
    const char* name;
    OrbitChoice choice;
};

std::vector<Case> Orbits()
{
    const int halley = *FindBody("halley");
    return {
        {"the default orbit", OrbitChoice{}},
        {"Halley's comet", {halley, 0.0, 0}},
        {"a circle cut in 5", {-1, 0.0, 5}},
        {"a spring's orbit", {-1, 0.5, 0, Force::Linear}},
        {"gravity with a push", {-1, 0.3, 4, Force::Sideways}},
    };
}

Lesson On(const OrbitChoice& choice)
{
    Lesson lesson;
    lesson.Choose(choice);
    return lesson;
}

// Started and run `ticks` ticks by the animation.
Lesson RunTo(const OrbitChoice& choice, int ticks)
{
    Lesson lesson = On(choice);
    lesson.Start();
    for (int i = 0; i < ticks; ++i) lesson.Tick();
    return lesson;
}

// Everything the window reads of the orbit, exactly.
void ExpectSame(const Lesson& moved, const Lesson& ran, const std::string& what)
{
    EXPECT_EQ(moved.Time(), ran.Time()) << what;
    EXPECT_EQ(moved.Orbit().Tick(), ran.Orbit().Tick()) << what;
    EXPECT_EQ(moved.RevolutionClosed(), ran.RevolutionClosed()) << what;
    EXPECT_EQ(moved.Progress().done, ran.Progress().done) << what;
    EXPECT_EQ(moved.Progress().colouring, ran.Progress().colouring) << what;
    const std::vector<AreaRow> a = moved.Orbit().Areas(), b = ran.Orbit().Areas();
    ASSERT_EQ(a.size(), b.size()) << what;
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].time, b[i].time) << what << ", area " << i;
        EXPECT_EQ(a[i].days, b[i].days) << what << ", area " << i;
        EXPECT_EQ(a[i].size, b[i].size) << what << ", area " << i;
        EXPECT_EQ(a[i].complete, b[i].complete) << what << ", area " << i;
    }
    const LiveValues p = moved.Orbit().Live(), q = ran.Orbit().Live();
    EXPECT_EQ(p.distance, q.distance) << what;
    EXPECT_EQ(p.speed, q.speed) << what;
    EXPECT_EQ(p.arealVelocity, q.arealVelocity) << what;
}

TEST(TimeTravel, EveryTickForwardsAndBackwardsIsWhatRunningThereLeaves)
{
    for (const Case& c : Orbits()) {
        Lesson moved = On(c.choice);
        const int end = moved.TimeTicks();
        // Forwards over the whole revolution, its end included, then back down by uneven jumps.
        std::vector<int> ticks;
        for (int t = 0; t <= end; t += 37) ticks.push_back(t);
        ticks.push_back(end - 1);
        ticks.push_back(end);
        for (int t = end - 2; t >= 0; t -= 53) ticks.push_back(t);
        ticks.push_back(0);
        Lesson ran = RunTo(c.choice, 0);
        int ranTo = 0;
        for (const int t : ticks) {
            ASSERT_TRUE(moved.MoveTo(t)) << c.name << " to " << t;
            if (t < ranTo) ran = RunTo(c.choice, 0), ranTo = 0;
            for (; ranTo < t; ++ranTo) ran.Tick();
            ExpectSame(moved, ran, std::string(c.name) + " at tick " + std::to_string(t));
        }
    }
}

// Pokračovat after a move runs on as if the run had never been broken, also across the
// revolution's end; Krok steps on from the moved tick.
TEST(TimeTravel, RunningOnFromAMovedTickIsTheUnbrokenRun)
{
    for (const Case& c : Orbits()) {
        Lesson moved = On(c.choice);
        const int end = moved.TimeTicks();
        moved.Start();
        for (int i = 0; i < 400; ++i) moved.Tick();
        moved.MoveTo(end - 20);
        ASSERT_TRUE(moved.PauseOrContinue());
        for (int i = 0; i < 60; ++i) moved.Tick();
        ExpectSame(moved, RunTo(c.choice, end + 40), std::string(c.name) + ", run on over the end");
        moved.MoveTo(10);
        moved.Step();
        ExpectSame(moved, RunTo(c.choice, 11), std::string(c.name) + ", a step after the move");
    }
}

TEST(TimeTravel, TheRevolutionsEndClosesItAndItsStartIsBeforeAnyTick)
{
    Lesson lesson;
    const int end = lesson.TimeTicks();
    EXPECT_GT(end, kTicksPerRevolution) << "the default orbit's period is longer than the 540 ticks its boxes count";
    EXPECT_EQ(On({*FindBody("halley"), 0.0, 0}).TimeTicks(), kTicksPerRevolution);
    EXPECT_FALSE(lesson.MoveTo(-1));
    EXPECT_FALSE(lesson.MoveTo(end + 1));
    EXPECT_EQ(lesson.CurrentMotion(), Motion::Idle) << "a refused move leaves the lesson";
    ASSERT_TRUE(lesson.MoveTo(end));
    EXPECT_TRUE(lesson.RevolutionClosed());
    EXPECT_EQ(lesson.Time(), end);
    EXPECT_EQ(lesson.Progress().done, 3);
    lesson.MoveTo(0);
    EXPECT_FALSE(lesson.RevolutionClosed());
    EXPECT_EQ(lesson.Time(), 0);
    EXPECT_FALSE(lesson.Begun()) << "at the aphelion nothing is swept";
}

// A move before Start begins the revolution as a step does: the question waits for its end,
// and a move to the end answers it; a run to an apsis is given up.
TEST(TimeTravel, TheQuestionAndARunToAnApsisFollowTheMove)
{
    Lesson lesson;
    lesson.SetQuestion(true);
    ASSERT_EQ(lesson.Question(), QuestionStage::Asking);
    lesson.MoveTo(200);
    EXPECT_EQ(lesson.Question(), QuestionStage::Waiting);
    lesson.MoveTo(lesson.TimeTicks());
    EXPECT_EQ(lesson.Question(), QuestionStage::Answered);
    EXPECT_EQ(lesson.Caption(), CaptionOwner::Question);
    lesson.MoveTo(5);
    EXPECT_EQ(lesson.Question(), QuestionStage::Answered) << "an answer given stays";

    lesson.RunTo(Apsis::Perihelion);
    ASSERT_TRUE(lesson.Target().has_value());
    lesson.MoveTo(5);
    EXPECT_FALSE(lesson.Target().has_value());
    EXPECT_FALSE(lesson.Animating());
}

}  // namespace
