// The presenter's keys, the step and the run to an apsis: from every state of the revolution,
// each key leaves the state, the focus and the picture that its button would.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "sim/Bodies.h"
#include "lesson/ChosenOrbit.h"
#include "lesson/DefaultOrbit.h"
#include "tests/app/ProgramFixture.h"

namespace {

using State = Motion;

enum class From { Idle, Running, Paused, Stopped, Blank };
constexpr const char* kFromNames[] = {"idle", "running", "paused", "stopped", "blank"};

// What the picture did.
enum class Picture {
    Same,      // the orbit canvas unchanged, shown
    Stepped,   // one tick more on the orbit canvas
    Cleared,   // a new revolution: the canvas in the window colour
    Black,     // the whole window black
};

struct Expected {
    State state;
    const char* focus;
    Picture picture;
};

struct KeyCase {
    TKey key;
    const char* name;
};
constexpr KeyCase kKeys[] = {
    {TKey::Right, "Right"}, {TKey::P, "P"},   {TKey::A, "A"},           {TKey::PageDown, "PageDown"},
    {TKey::PageUp, "PageUp"}, {TKey::F5, "F5"}, {TKey::B, "B"}, {TKey::Period, "."}, {TKey::Escape, "Esc"},
};

class PresenterTest : public ProgramTest {
protected:
    void Reach(From from)
    {
        if (from == From::Idle) return;
        Click(frmMain->btnStart);
        Ticks(10);
        if (from == From::Paused) Click(frmMain->btnPauza);
        if (from == From::Stopped) Click(frmMain->btnReset);
        if (from == From::Blank) Key(TKey::B);
    }

    static State Current() { return frmMain->Model().CurrentMotion(); }
    static bool Blank() { return frmMain->Model().Blank(); }
    static const TBitmap& Canvas() { return frmMain->imgPaint->Picture().Graphic(); }

    static bool AllOf(const TBitmap& bitmap, TColor colour)
    {
        for (int y = 0; y < bitmap.Height(); ++y)
            for (int x = 0; x < bitmap.Width(); ++x)
                if (bitmap.Pixel(x, y) != colour) return false;
        return true;
    }
};

}  // namespace

// Every key from every state. The clock stands still, so no timer tick comes in between.
TEST_F(PresenterTest, EveryKeyFromEveryState)
{
    const Expected idle{State::Idle, "btnStart", Picture::Same};
    const Expected startsFromIdle{State::Running, "btnPauza", Picture::Cleared};
    const Expected running{State::Running, "btnPauza", Picture::Same};
    const Expected restarted{State::Running, "btnPauza", Picture::Cleared};
    const Expected paused{State::Paused, "btnPauza", Picture::Same};
    const Expected stopped{State::Stopped, "btnStart", Picture::Same};
    const Expected blankRunning{State::Running, "btnPauza", Picture::Black};
    // Columns in kKeys' order: →, P, A, Page Down, Page Up, F5, B, ".", Esc.
    const std::vector<Expected> table[] = {
        // idle: → steps and the revolution stands paused; Stop changes nothing
        {{State::Paused, "btnStart", Picture::Stepped}, startsFromIdle, startsFromIdle, startsFromIdle, idle,
         startsFromIdle, {State::Idle, "btnStart", Picture::Black}, {State::Idle, "btnStart", Picture::Black}, idle},
        // running: → is nobody's; P and A run on; Page Down pauses
        {running, running, running, paused, stopped, restarted, blankRunning, blankRunning, running},
        // paused: → steps; P and A continue; Page Down continues
        {{State::Paused, "btnPauza", Picture::Stepped}, running, running, running, stopped, restarted,
         {State::Paused, "btnPauza", Picture::Black}, {State::Paused, "btnPauza", Picture::Black}, paused},
        // stopped: → is nobody's; P, A and Page Down start anew
        {stopped, restarted, restarted, restarted, stopped, restarted, {State::Stopped, "btnStart", Picture::Black},
         {State::Stopped, "btnStart", Picture::Black}, stopped},
        // blank: only B and "." bring the picture back, the animation running on
        {blankRunning, blankRunning, blankRunning, blankRunning, blankRunning, blankRunning, running, running,
         blankRunning},
    };
    for (int from = 0; from < 5; ++from)
        for (std::size_t k = 0; k < std::size(kKeys); ++k) {
            SCOPED_TRACE(std::string(kFromNames[from]) + ", " + kKeys[k].name);
            const Expected& want = table[from][k];
            TearDown();
            SetUp();
            Reach(From(from));
            const TBitmap before = Canvas();
            const int steps = frmMain->Model().Orbit().Tick();
            Key(kKeys[k].key);

            EXPECT_EQ(Current(), want.state);
            ASSERT_NE(frmMain->ActiveControl(), nullptr);
            EXPECT_EQ(frmMain->ActiveControl()->Name(), want.focus);
            EXPECT_EQ(Blank(), want.picture == Picture::Black);
            // The animation runs only where it shows.
            EXPECT_EQ(frmMain->tmrMain->Enabled(), want.state == State::Running && !Blank());
            EXPECT_EQ(AllOf(Frame(), clBlack), want.picture == Picture::Black);
            switch (want.picture) {
            case Picture::Same:
            case Picture::Black:
                EXPECT_EQ(frmMain->Model().Orbit().Tick(), steps);
                EXPECT_TRUE(Canvas() == before);
                break;
            case Picture::Stepped:
                EXPECT_EQ(frmMain->Model().Orbit().Tick(), steps + 1);
                EXPECT_FALSE(Canvas() == before);
                break;
            case Picture::Cleared:
                EXPECT_EQ(frmMain->Model().Orbit().Tick(), 0);
                EXPECT_TRUE(AllOf(Canvas(), frmMain->Color()));
                break;
            }
            EXPECT_EQ(frmMain->btnKrok->Enabled(),
                      (want.state == State::Idle || want.state == State::Paused) && !Blank());
        }
}

// Where the speed slider has the focus, → moves it, paused or not.
TEST_F(PresenterTest, RightArrowMovesTheFocusedSlider)
{
    Reach(From::Paused);
    frmMain->trbRychlost->SetFocus();
    const int steps = frmMain->Model().Orbit().Tick();
    Key(TKey::Right);
    EXPECT_EQ(frmMain->trbRychlost->Position(), 2);
    EXPECT_EQ(frmMain->Model().Orbit().Tick(), steps);
}

// N steps by the key, by the Krok button, or from before Start give the picture and the readouts
// of N timer ticks, bit for bit.
TEST_F(PresenterTest, StepsDrawWhatTicksDraw)
{
    constexpr int kSteps = 300;   // through the first two coloured areas into the third
    Click(frmMain->btnStart);
    Ticks(kSteps);
    Click(frmMain->btnPauza);
    const TBitmap ticked = Frame();
    const TBitmap tickedCanvas = Canvas();
    std::vector<std::string> readouts;
    for (TLabel* readout : {frmMain->lblT1, frmMain->lblT2, frmMain->lblT3}) readouts.push_back(readout->Caption());
    ASSERT_NE(readouts[2], readouts[0]) << "the third area is under way";

    const TRect marker = frmMain->shpPlaneta->BoundsRect();

    struct Way {
        const char* name;
        bool start;   // Start and Pauza first, as above
        std::function<void()> step;
    } ways[] = {
        {"→ after Start", true, [&] { Key(TKey::Right); }},
        {"Krok after Start", true, [&] { Click(frmMain->btnKrok); }},
        {"→ before Start", false, [&] { Key(TKey::Right); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        TearDown();
        SetUp();
        if (way.start) {
            Click(frmMain->btnStart);
            Click(frmMain->btnPauza);
        }
        for (int i = 0; i < kSteps; ++i) way.step();
        // The focus where the ticks left it, so that the whole frames compare.
        frmMain->btnPauza->SetFocus();
        Application->ProcessMessages();
        EXPECT_EQ(frmMain->Model().Orbit().Tick(), kSteps);
        EXPECT_TRUE(Frame() == ticked);
        EXPECT_TRUE(Canvas() == tickedCanvas);
        EXPECT_EQ(frmMain->lblT1->Caption(), readouts[0]);
        EXPECT_EQ(frmMain->lblT2->Caption(), readouts[1]);
        EXPECT_EQ(frmMain->lblT3->Caption(), readouts[2]);
        EXPECT_EQ(frmMain->shpPlaneta->BoundsRect(), marker);
        EXPECT_EQ(frmMain->btnPauza->Caption(), "Pokračovat");
    }
}

// A held → steps at the slow speed's rate (ten a second) at the keyboard's usual repeat rates.
TEST_F(PresenterTest, HeldRightArrowStepsAtTheSlowRate)
{
    for (const int repeatMs : {25, 33, 50}) {
        SCOPED_TRACE(repeatMs);
        TearDown();
        SetUp();
        Reach(From::Paused);
        const int before = frmMain->Model().Orbit().Tick();
        backend.KeyDown(Main(), TKey::Right);
        Application->ProcessMessages();
        for (int t = repeatMs; t <= 1000; t += repeatMs) {
            Wait(repeatMs);
            backend.KeyDown(Main(), TKey::Right, {}, true);
            Application->ProcessMessages();
        }
        backend.KeyUp(Main(), TKey::Right);
        Application->ProcessMessages();
        EXPECT_NEAR(frmMain->Model().Orbit().Tick() - before, 1 + 10, 1);
    }
}

// P and A run on at the chosen speed and pause at the tick whose planet is nearest to the apsis.
TEST_F(PresenterTest, RunsOnToTheApsisAndPausesThere)
{
    auto runOn = [&](TKey key) {
        const std::uint64_t began = backend.NowMs();
        const int steps = frmMain->Model().Orbit().Tick();
        Key(key);
        for (int ms = 0; frmMain->tmrMain->Enabled() && ms < 60000; ++ms) Wait(1);
        EXPECT_EQ(Current(), State::Paused);
        return std::pair{backend.NowMs() - began, steps};
    };
    auto distance = [](Vec2 p) { return std::hypot(p.x, p.y); };

    const auto [ms, from] = runOn(TKey::P);
    const OrbitState at = frmMain->Model().Orbit().AsDefault()->Stepped();
    ASSERT_GT(at.stepCount, 100);
    EXPECT_NEAR(double(ms) / at.stepCount, 50.0, 1.0) << "at the normal speed";
    EXPECT_LE(distance(at.pos), distance(at.prevPos)) << "nearer than the tick before";
    Key(TKey::Right);
    EXPECT_GE(distance(frmMain->Model().Orbit().AsDefault()->Stepped().pos), distance(at.pos)) << "and than the tick after";

    // From the perihelion A runs round to the aphelion, where every revolution begins and ends.
    runOn(TKey::A);
    const OrbitState far = frmMain->Model().Orbit().AsDefault()->Stepped();
    EXPECT_TRUE(far.stepCount >= 540 || far.stepCount <= 2) << far.stepCount;
    EXPECT_GE(distance(far.pos), distance(far.prevPos)) << "farther than the tick before";
    EXPECT_NEAR(frmMain->shpPlaneta->Left(), 37, 1) << "the planet where the first tick puts it";

    // Pauza ends the run: continued, the revolution no longer stops at the perihelion.
    Key(TKey::P);
    Wait(500);
    Click(frmMain->btnPauza);
    Click(frmMain->btnPauza);
    Ticks(at.stepCount + 10);
    EXPECT_TRUE(frmMain->tmrMain->Enabled());
}

// On a chosen orbit P stops where that orbit's own revolution comes nearest the sun, and A at
// its farthest, the aphelion it started from.
TEST_F(PresenterTest, RunsOnToTheChosenOrbitsOwnApsides)
{
    struct Case {
        int body;
        double eccentricity;
    } cases[] = {{*FindBody("zeme"), 0.0}, {*FindBody("venuse"), 0.0}, {*FindBody("halley"), 0.0}, {-1, 0.5}};
    auto distance = [] { return std::hypot(frmMain->Model().Orbit().AsChosen()->Swept().pos.x, frmMain->Model().Orbit().AsChosen()->Swept().pos.y); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        frmMain->ChooseOrbit({c.body, c.eccentricity, 0});
        Key(TKey::P);
        for (int ms = 0; frmMain->tmrMain->Enabled() && ms < 60000; ++ms) Wait(1);
        ASSERT_EQ(Current(), State::Paused);
        const double nearest = distance();
        const int at = frmMain->Model().Orbit().Tick();
        // One revolution on, tick by tick: no tick comes nearer.
        double least = nearest;
        for (int t = 0; t < kTicksPerRevolution; ++t) {
            Key(TKey::Right);
            least = std::min(least, distance());
        }
        EXPECT_EQ(frmMain->Model().Orbit().Tick(), at);
        EXPECT_EQ(least, nearest) << "stopped at tick " << at;
        Key(TKey::A);
        for (int ms = 0; frmMain->tmrMain->Enabled() && ms < 60000; ++ms) Wait(1);
        EXPECT_EQ(frmMain->Model().Orbit().Tick(), kTicksPerRevolution);
    }
}

// F1 and "?" show the card, a dialog to screen readers, with the focus in it; Esc, F1 or a click
// closes it and gives the focus back.
TEST_F(PresenterTest, HelpCardOpensAndCloses)
{
    struct Way {
        const char* name;
        std::function<void()> open, close;
        const char* focusAfter;   // the "?" button keeps the focus its click gave it
    } ways[] = {
        {"F1, Esc", [&] { Key(TKey::F1); }, [&] { Key(TKey::Escape); }, "btnStart"},
        {"F1, F1", [&] { Key(TKey::F1); }, [&] { Key(TKey::F1); }, "btnStart"},
        {"?, click", [&] { Click(frmMain->btnNapoveda); }, [&] { Click(frmMain->pnlNapoveda); }, "btnNapoveda"},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        TearDown();
        SetUp();
        way.open();
        EXPECT_TRUE(frmMain->pnlNapoveda->Visible());
        EXPECT_EQ(frmMain->ActiveControl(), frmMain->pnlNapoveda);
        const TAccessible* card = backend.Node(Main(), "pnlNapoveda");
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->role, TAccessRole::Dialog);
        EXPECT_NE(card->valueText.find("Page Down: Start, Pauza"), std::string::npos);
        way.close();
        EXPECT_FALSE(frmMain->pnlNapoveda->Visible());
        EXPECT_EQ(backend.Node(Main(), "pnlNapoveda"), nullptr);
        ASSERT_NE(frmMain->ActiveControl(), nullptr);
        EXPECT_EQ(frmMain->ActiveControl()->Name(), way.focusAfter);
        EXPECT_EQ(Current(), State::Idle) << "nothing started beneath";
    }
}
