// The planet moved in time in the whole program: dragged or put by the slider "Čas" at a tick,
// forwards or backwards, the window shows the frame and the readouts of a run to that tick,
// pixel for pixel, on the default orbit and on Halley's comet.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/Main.h"
#include "app/Program.h"
#include "platform/forms/Application.h"
#include "platform/forms/Label.h"
#include "platform/offscreen/OffscreenBackend.h"
#include "sim/Bodies.h"

namespace {

// What the window shows: its frame and every text on it.
struct Shown {
    TBitmap frame;
    std::vector<std::string> texts;
};

// The program on a 1920 × 1080 screen, the panel open on the orbit (as a lesson's link opens
// it), at the fast speed.
class Program {
public:
    explicit Program(const OrbitChoice& choice, std::optional<double> time = std::nullopt)
    {
        backend.SetScreenSize(1920, 1080);
        backend.SetDecimalSeparator(",");
        StartProgram(backend, std::nullopt, choice, false, false, std::nullopt, time);
        Application->MainForm()->Show();
        Application->ProcessMessages();
        frmMain->trbRychlost->SetPosition(2);
    }
    ~Program() { Application->DestroyForms(); }

    void Click(const TControl* control)
    {
        const TRect r = frmMain->Scale().Rect(control->BoundsRect());
        backend.Click(frmMain->Handle(), r.Left + r.Width() / 2, r.Top + r.Height() / 2);
        Application->ProcessMessages();
    }
    void Key(TKey key)
    {
        backend.KeyPress(frmMain->Handle(), key);
        Application->ProcessMessages();
    }
    // Started, run `ticks` ticks and paused: Pauza has the focus.
    void RunAndPause(int ticks)
    {
        Click(frmMain->btnStart);
        for (int done = 0; done < ticks;) {
            const int before = frmMain->Model().Orbit().Tick();
            backend.Advance(1);
            Application->ProcessMessages();
            done += frmMain->Model().Orbit().Tick() != before;
        }
        Click(frmMain->btnPauza);
    }
    // The planet's centre on the screen, in the frame's pixels.
    TPoint Planet() const
    {
        const TRect r = frmMain->Scale().Rect(frmMain->shpPlaneta->BoundsRect());
        return {r.Left + r.Width() / 2, r.Top + r.Height() / 2};
    }
    Shown Now()
    {
        frmMain->btnPauza->SetFocus();
        backend.Advance(20);
        Application->ProcessMessages();
        Shown shown{backend.Frame(frmMain->Handle()), {}};
        for (const TControl* c : frmMain->Controls())
            if (const auto* label = dynamic_cast<const TLabel*>(c)) shown.texts.push_back(label->Caption());
        return shown;
    }

    OffscreenBackend backend;
};

Shown RanTo(const OrbitChoice& choice, int tick)
{
    Program program(choice);
    program.RunAndPause(tick);
    EXPECT_EQ(frmMain->Model().Time(), tick);
    return program.Now();
}

void ExpectSame(const Shown& moved, const Shown& ran, const std::string& what)
{
    EXPECT_EQ(moved.texts, ran.texts) << what;
    ASSERT_EQ(moved.frame.BoundsRect(), ran.frame.BoundsRect()) << what;
    int differing = 0;
    for (int y = 0; y < ran.frame.Height(); ++y)
        for (int x = 0; x < ran.frame.Width(); ++x) differing += moved.frame.Pixel(x, y) != ran.frame.Pixel(x, y);
    EXPECT_EQ(differing, 0) << what << ": pixels differ from the run";
}

struct Case {
    const char* name;
    OrbitChoice choice;
};

std::vector<Case> Orbits()
{
    return {{"the default orbit", OrbitChoice{}},
            {"Halley's comet", {*FindBody("halley"), 0.0, 0}},
            {"Halley's comet, placed stretches", {*FindBody("halley"), 0.0, kPlacedAreas}}};
}

// Moved on and back and on again from a paused run, each time to where the run to it stands;
// also after a whole revolution and more, when the picture is drawn anew from the aphelion.
TEST(PlanetInTime, MovedTicksShowTheFramesAndReadoutsOfARunThere)
{
    for (const Case& c : Orbits()) {
        Lesson lesson;
        lesson.Choose(c.choice);
        const int end = lesson.TimeTicks();
        const std::vector<int> targets{1, 160, 300, end};
        std::vector<Shown> ran;
        for (const int t : targets) ran.push_back(RanTo(c.choice, t));

        {
            Program program(c.choice);
            program.RunAndPause(200);
            // Forwards to the end, back by the whole revolution, on again: each target reached
            // from above and from below.
            for (const int from : {end, 0, 250}) {
                for (std::size_t i = 0; i < targets.size(); ++i) {
                    frmMain->MoveTo(from);
                    frmMain->MoveTo(targets[i]);
                    ExpectSame(program.Now(), ran[i], std::string(c.name) + ": from " + std::to_string(from) +
                                                           " to " + std::to_string(targets[i]));
                }
            }
        }
        {
            Program program(c.choice);
            program.RunAndPause(end + 30);
            frmMain->MoveTo(160);
            ExpectSame(program.Now(), ran[1], std::string(c.name) + ": back from the next revolution");
        }
    }
}

// The planet taken by the pointer and dragged backwards along its path lands on the tick
// nearest the pointer, as running there shows it; pressed while running, it pauses first. The
// slider's keys then move it a tick at a time, and Home and End to the start and the end.
TEST(PlanetInTime, DraggedAndMovedByTheSliderKeys)
{
    for (const Case& c : Orbits()) {
        const Shown at160 = RanTo(c.choice, 160);
        const Shown at161 = RanTo(c.choice, 161);
        TPoint planetAt160;
        {
            Program program(c.choice);
            program.RunAndPause(160);
            planetAt160 = program.Planet();
        }
        Program program(c.choice);
        program.Click(frmMain->btnStart);
        for (int ms = 0; ms < 400 && frmMain->Model().Time() < 300; ++ms) {
            program.backend.Advance(1);
            Application->ProcessMessages();
        }
        ASSERT_EQ(frmMain->Model().CurrentMotion(), Motion::Running);
        const TPoint grab = program.Planet();
        program.backend.MouseDown(frmMain->Handle(), grab.X + 5, grab.Y + 5);
        Application->ProcessMessages();
        EXPECT_EQ(frmMain->Model().CurrentMotion(), Motion::Paused) << c.name << ": taken, the planet stops";
        // Along the way back, then onto the tick's place.
        const TPoint mid{(grab.X + planetAt160.X) / 2, (grab.Y + planetAt160.Y) / 2};
        program.backend.MouseMove(frmMain->Handle(), mid.X, mid.Y);
        Application->ProcessMessages();
        program.backend.MouseMove(frmMain->Handle(), planetAt160.X, planetAt160.Y);
        Application->ProcessMessages();
        program.backend.MouseUp(frmMain->Handle(), planetAt160.X, planetAt160.Y);
        Application->ProcessMessages();
        EXPECT_EQ(frmMain->Model().Time(), 160) << c.name;
        ExpectSame(program.Now(), at160, std::string(c.name) + ": dragged back");

        frmMain->Time().trbCas->SetFocus();
        program.Key(TKey::Right);
        EXPECT_EQ(frmMain->Model().Time(), 161) << c.name << ": → on the slider moves the planet, not a step";
        ExpectSame(program.Now(), at161, std::string(c.name) + ": a tick on by the slider");
        frmMain->Time().trbCas->SetFocus();
        program.Key(TKey::End);
        EXPECT_EQ(frmMain->Model().Time(), frmMain->Model().TimeTicks());
        EXPECT_TRUE(frmMain->Model().RevolutionClosed());
        program.Key(TKey::Home);
        EXPECT_EQ(frmMain->Model().Time(), 0);
        program.Key(TKey::Right);
        program.Key(TKey::Left);
        EXPECT_EQ(frmMain->Model().Time(), 0);
        EXPECT_EQ(frmMain->Time().lblCasPlanety->Caption(), "Čas: 0,000 T");
        // A screen reader hears the slider by its Czech name and its time.
        const std::optional<TAccessible> twin = frmMain->Time().trbCas->Describe();
        ASSERT_TRUE(twin);
        EXPECT_EQ(twin->role, TAccessRole::Slider);
        EXPECT_EQ(twin->name, "Čas");
        EXPECT_EQ(twin->valueText, "0,000 T");
        EXPECT_EQ(twin->max, frmMain->Model().TimeTicks());
        frmMain->Time().trbCas->Act(TAccessAction::SetValue, 135);
        Application->ProcessMessages();
        EXPECT_EQ(frmMain->Model().Time(), 135) << "the twin's value moves the planet";
        // Pokračovat runs on from the moved tick.
        program.Click(frmMain->btnPauza);
        EXPECT_EQ(frmMain->Model().CurrentMotion(), Motion::Running);
    }
}

// A lesson's link (--cas 0.25, #cas=0.25) opens the window with the planet paused at the time,
// as the slider writes it, and the picture and readouts of a run there. (Placed stretches are
// drawn whole at the window's first scale, the trace with them, as at every new scale.)
TEST(PlanetInTime, ALinksTimeIsTheRunsPictureThere)
{
    for (const Case& c : Orbits()) {
        if (c.choice.areas == kPlacedAreas) continue;
        Lesson lesson;
        lesson.Choose(c.choice);
        const int tick = TickAt(lesson.Orbit(), 0.25);
        EXPECT_EQ(TimeInT(lesson.Orbit(), tick), 0.25) << c.name;
        const Shown ran = RanTo(c.choice, tick);
        Program program(c.choice, 0.25);
        EXPECT_EQ(frmMain->Model().Time(), tick) << c.name;
        EXPECT_EQ(frmMain->Model().CurrentMotion(), Motion::Paused) << c.name;
        EXPECT_TRUE(frmMain->btnPauza->Focused()) << c.name << ": Space runs on, it does not start anew";
        EXPECT_EQ(frmMain->Time().lblCasPlanety->Caption(), "Čas: 0,250 T") << c.name;
        ExpectSame(program.Now(), ran, std::string(c.name) + ": the link's time");
    }
}

}  // namespace
