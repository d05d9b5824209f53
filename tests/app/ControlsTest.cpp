// The animation controls: Start, Pause/Continue, Stop, the speed track bar and the check box.
#include <functional>
#include <set>
#include <vector>

#include "sim/Sectors.h"
#include "app/ExplorePanel.h"
#include "tests/app/ProgramFixture.h"

namespace {

// Drives the program's window through simulated clicks, keys and waits, then reads back what the
// controls, the timer, the readouts and the pixels show. The state table chains actions: Do
// performs one and lets a little time pass, and ExpectState compares the window with the row's
// expected values, so a row depends on the rows before it in its sequence. The later tests use the
// fixture's window directly for tick rates, restarting, drawing, focus and the keyboard.
// SeparatorTest stands apart because its locale has to be set before the window is built.
enum class Action { Start, Pause, Stop, Slow, Normal, Fast, ToggleArrow };

struct Expected {
    bool timer;
    bool pauseEnabled;
    // The caption tells what the next press would do: "Pauza" while running, "Pokračovat" while
    // paused.
    const char* pauseCaption;
    // Milliseconds between ticks: 100, 50 or 1 for track bar positions 0, 1 and 2.
    unsigned interval;
    bool arrow;
};

struct Sequence {
    const char* name;
    std::vector<std::pair<Action, Expected>> steps;
};

constexpr Expected kIdle{false, false, "Pauza", 50, true};
constexpr Expected kRunning{true, true, "Pauza", 50, true};
constexpr Expected kPaused{false, true, "Pokračovat", 50, true};
// Equal to kIdle value for value; the separate name marks a state reached through Stop.
constexpr Expected kStopped{false, false, "Pauza", 50, true};
constexpr Expected kStoppedWhilePaused{false, false, "Pokračovat", 50, true};   // Stop keeps the caption

// The argument is a copy, so the shared constants stay as they are and calls can be nested.
// With(kRunning, 100) is the running state with 100 in place of 50.
Expected With(Expected e, unsigned interval)
{
    e.interval = interval;
    return e;
}

Expected WithoutArrow(Expected e)
{
    e.arrow = false;
    return e;
}

class ControlsTest : public ProgramTest {
protected:
    void Do(Action action)
    {
        switch (action) {
        case Action::Start: Click(frmMain->btnStart); break;
        // One button both pauses and continues, so the same action leads to kPaused or kRunning
        // depending on the state before it. After Stop it is disabled and the click is expected to
        // change nothing.
        case Action::Pause: Click(frmMain->btnPauza); break;
        case Action::Stop: Click(frmMain->btnReset); break;
        case Action::Slow: SetSpeed(0); break;
        case Action::Normal: SetSpeed(1); break;
        case Action::Fast: SetSpeed(2); break;
        case Action::ToggleArrow: Click(frmMain->chbRychlost); break;
        }
        Wait(30);   // a tick may come; it changes none of the controls
    }

    // Through the keyboard, as the track bar's own keys move it.
    void SetSpeed(int position)
    {
        frmMain->trbRychlost->SetFocus();
        // Home makes the position absolute: wherever the thumb was, it goes to 0 and then takes
        // one Right per position. Fast is Home and two Rights, Slow is Home alone. The focus stays
        // on the track bar afterwards.
        Key(TKey::Home);
        for (int i = 0; i < position; ++i) Key(TKey::Right);
    }

    void ExpectState(const Expected& e)
    {
        // Non-fatal checks, so one wrong step reports every control that differs. The interval is
        // compared even with the timer off, which is how a speed chosen while paused shows before
        // the animation continues.
        EXPECT_EQ(frmMain->tmrMain->Enabled(), e.timer);
        EXPECT_EQ(frmMain->btnPauza->Enabled(), e.pauseEnabled);
        EXPECT_EQ(frmMain->btnPauza->Caption(), e.pauseCaption);
        EXPECT_EQ(frmMain->tmrMain->Interval(), e.interval);
        EXPECT_EQ(frmMain->imgVektor->Visible(), e.arrow);
    }
};

TEST_F(ControlsTest, StateTable)
{
    // Each expected state is the result of all the actions so far in its sequence. In the paused
    // speed case, Fast gives 1 and Slow gives 100 with the timer still off, and the last Pause
    // continues at 100, not at the default 50.
    const Sequence sequences[] = {
        {"stop while idle changes nothing", {{Action::Stop, kIdle}}},
        {"start, pause, continue",
         {{Action::Start, kRunning}, {Action::Pause, kPaused}, {Action::Pause, kRunning}}},
        {"start while paused runs with the pause caption",
         {{Action::Start, kRunning}, {Action::Pause, kPaused}, {Action::Start, kRunning},
          {Action::Pause, kPaused}}},
        {"start while running restarts", {{Action::Start, kRunning}, {Action::Start, kRunning}}},
        {"stop from running and from paused",
         {{Action::Start, kRunning}, {Action::Stop, kStopped}, {Action::Pause, kStopped},
          {Action::Start, kRunning}, {Action::Pause, kPaused}, {Action::Stop, kStoppedWhilePaused}}},
        {"speed while paused changes only the interval",
         {{Action::Start, kRunning}, {Action::Pause, kPaused}, {Action::Fast, With(kPaused, 1)},
          {Action::Slow, With(kPaused, 100)}, {Action::Pause, With(kRunning, 100)}}},
        {"speed survives start and stop",
         {{Action::Slow, With(kIdle, 100)}, {Action::Start, With(kRunning, 100)},
          {Action::Stop, With(kStopped, 100)}, {Action::Normal, kStopped}}},
        {"the check box hides the arrow in every state",
         {{Action::ToggleArrow, WithoutArrow(kIdle)}, {Action::Start, WithoutArrow(kRunning)},
          {Action::ToggleArrow, kRunning}, {Action::Pause, kPaused},
          {Action::ToggleArrow, WithoutArrow(kPaused)}, {Action::Stop, WithoutArrow(kStoppedWhilePaused)},
          {Action::ToggleArrow, kStoppedWhilePaused}}},
    };
    for (const Sequence& sequence : sequences) {
        SCOPED_TRACE(sequence.name);
        // The framework has already called SetUp once and will call TearDown once more at the end.
        // Tearing down first keeps the pairs balanced and gives each sequence a fresh window, so
        // no speed, caption or hidden arrow carries over.
        TearDown();
        SetUp();
        ExpectState(kIdle);
        int step = 0;
        for (const auto& [action, expected] : sequence.steps) {
            SCOPED_TRACE("step " + std::to_string(++step));
            Do(action);
            ExpectState(expected);
        }
    }
}

TEST_F(ControlsTest, SpeedsTickAtTheirIntervals)
{
    // The expected counts are 500 / 100 = 5, 500 / 50 = 10 and, at the floor, 500 / 10 = 50. The
    // tolerance of one allows for where the window of 500 ms falls between two ticks.
    struct Case { Action speed; int ticksIn500ms; } cases[] = {
        {Action::Slow, 5}, {Action::Normal, 10}, {Action::Fast, 50},   // 1 ms runs at the 10 ms floor
    };
    for (const auto& c : cases) {
        Do(c.speed);
        Click(frmMain->btnStart);
        const int before = frmMain->Model().Orbit().Tick();
        Wait(500);
        EXPECT_NEAR(frmMain->Model().Orbit().Tick() - before, c.ticksIn500ms, 1) << int(c.speed);
        Click(frmMain->btnReset);
    }
}

TEST_F(ControlsTest, StartWhileRunningStartsAFreshRevolution)
{
    Click(frmMain->btnStart);
    Ticks(210);
    // Fatal, because the zeros checked below would prove nothing if the first readout had not
    // moved. By tick 210 the first area has been passed.
    ASSERT_NE(frmMain->lblT1->Caption(), "0.000 T");
    Click(frmMain->btnStart);
    for (TLabel* readout : {frmMain->lblT1, frmMain->lblT2, frmMain->lblT3})
        EXPECT_EQ(readout->Caption(), "0.000 T") << "in the C locale's separator, as the running readouts";
    EXPECT_EQ(frmMain->Model().Orbit().Tick(), 0);
    // The canvas is cleared to the window colour.
    const TBitmap& canvas = frmMain->imgPaint->Picture().Graphic();
    std::set<TColor> colours;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x) colours.insert(canvas.Pixel(x, y));
    // Comparing the whole set proves that every pixel has this one colour; a single leftover pixel
    // adds a second member, and an empty canvas gives an empty set, which fails too.
    EXPECT_EQ(colours, std::set<TColor>{0xEFF7F7});
    // The marker stays where it was until the first tick.
    const TRect marker = frmMain->shpPlaneta->BoundsRect();
    Ticks(1);
    EXPECT_NE(frmMain->shpPlaneta->BoundsRect(), marker);
    EXPECT_EQ(frmMain->shpPlaneta->Left(), 37);
}

// After pauses and stops mid-orbit, a completed revolution leaves no radius line anywhere.
TEST_F(ControlsTest, PauseAndStopLeaveNoStrayRadiusLine)
{
    Click(frmMain->btnStart);
    Ticks(100);
    Click(frmMain->btnPauza);
    // With the timer wrongly left on, 5000 ms at 50 ms would add about 100 ticks, enough to spoil
    // the revolution.
    Wait(5000);
    Click(frmMain->btnPauza);
    Ticks(100);
    Click(frmMain->btnReset);
    Wait(1000);
    Click(frmMain->btnStart);   // Start after Stop begins again from the aphelion
    Ticks(250);
    Click(frmMain->btnPauza);
    Wait(3000);
    Click(frmMain->btnPauza);
    // Only the run after the second Start counts towards the closed revolution: 250 ticks before
    // the pause and 293 after it. The 200 ticks before Stop are discarded.
    Ticks(293);
    ASSERT_EQ(frmMain->Model().Orbit().Tick(), 0) << "the revolution closed";

    EXPECT_EQ(StrayOrbitPixels(), 0);
    for (TLabel* readout : {frmMain->lblT1, frmMain->lblT2, frmMain->lblT3})
        EXPECT_EQ(readout->Caption(), ReadoutText(54, "."));
}

TEST_F(ControlsTest, HidingTheArrowShowsAtOnceWhilePaused)
{
    Click(frmMain->btnStart);
    Ticks(20);
    Click(frmMain->btnPauza);
    Wait(20);
    const TRect overlay = frmMain->imgVektor->BoundsRect();
    // Counts the black pixels in the arrow's rectangle, taken from a new frame at each call. The
    // rectangle was saved while the arrow was visible and is clipped to the frame, so no pixel
    // outside it is read.
    auto blackInOverlay = [&] {
        const TBitmap& frame = Frame();
        const TRect r = Intersect(overlay, frame.BoundsRect());
        int n = 0;
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x) n += frame.Pixel(x, y) == clBlack;
        return n;
    };
    const int withArrow = blackInOverlay();
    Click(frmMain->chbRychlost);
    Wait(20);
    // The animation is paused, so the arrow is what differs between the two frames. Its removal
    // must take away more than 30 black pixels, and showing it again must restore the exact count.
    EXPECT_LT(blackInOverlay(), withArrow - 30);
    Click(frmMain->chbRychlost);
    Wait(20);
    EXPECT_EQ(blackInOverlay(), withArrow);
}

TEST_F(ControlsTest, TabOrderAndKeyboard)
{
    EXPECT_EQ(frmMain->ActiveControl(), frmMain->btnStart) << "the first focus";
    // The disabled Pause button is skipped, and so is the closed panel; Krok follows Pauza, the
    // opener "Prozkoumat" follows Stop in its row; the loudspeaker, the help and the close glyph
    // come after the animation controls, so Start keeps the first focus and Space at once starts
    // the lesson.
    const std::vector<TWinControl*> expected{frmMain->btnKrok,     frmMain->btnReset,
                                             frmMain->Explore().btnProzkoumat,
                                             frmMain->trbRychlost, frmMain->chbRychlost,
                                             frmMain->imgVyklad,   frmMain->btnNapoveda,
                                             frmMain->Image1,      frmMain->btnStart};
    for (TWinControl* next : expected) {
        Key(TKey::Tab);
        EXPECT_EQ(frmMain->ActiveControl(), next) << next->Name();
    }
    // The forward walk ended on btnStart, the last entry, so the way back begins one entry
    // earlier, at Image1, and ends on btnKrok.
    for (auto back = expected.rbegin() + 1; back != expected.rend(); ++back) {
        Key(TKey::Tab, {.Shift = true});
        EXPECT_EQ(frmMain->ActiveControl(), *back) << (*back)->Name();
    }
    frmMain->chbRychlost->SetFocus();
    Key(TKey::Space);
    EXPECT_FALSE(frmMain->imgVektor->Visible());

    frmMain->btnStart->SetFocus();
    Key(TKey::Space);
    EXPECT_TRUE(frmMain->tmrMain->Enabled());
    // Space on Start has moved the focus to Pauza, so Enter pauses here instead of starting again.
    Key(TKey::Enter);
    EXPECT_FALSE(frmMain->tmrMain->Enabled());
    EXPECT_EQ(frmMain->btnPauza->Caption(), "Pokračovat");

    frmMain->trbRychlost->SetFocus();
    Key(TKey::End);
    EXPECT_EQ(frmMain->tmrMain->Interval(), 1u);
    Key(TKey::Left);
    EXPECT_EQ(frmMain->tmrMain->Interval(), 50u);
}

// The focus follows the lesson: once the animation runs, Space and Enter pause and continue it,
// and only Start, pointed at or given the focus on purpose, begins a new revolution.
TEST_F(ControlsTest, TheFocusFollowsStartPauseAndStop)
{
    // The steps run in order in one window: a key goes to whichever control the previous step left
    // focused, so reordering rows changes their meaning.
    struct Step {
        const char* what;
        std::function<void()> act;
        TWinControl* focused;
        bool running;
    };
    const std::vector<Step> steps{
        {"click Start", [&] { Click(frmMain->btnStart); }, frmMain->btnPauza, true},
        {"Space", [&] { Key(TKey::Space); }, frmMain->btnPauza, false},
        {"Space again", [&] { Key(TKey::Space); }, frmMain->btnPauza, true},
        {"Enter", [&] { Key(TKey::Enter); }, frmMain->btnPauza, false},
        {"click Pauza", [&] { Click(frmMain->btnPauza); }, frmMain->btnPauza, true},
        {"click Stop", [&] { Click(frmMain->btnReset); }, frmMain->btnStart, false},
        {"Enter on Start", [&] { Key(TKey::Enter); }, frmMain->btnPauza, true},
        {"Space on Pauza", [&] { Key(TKey::Space); }, frmMain->btnPauza, false},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(frmMain->ActiveControl(), step.focused) << step.what;
        EXPECT_EQ(frmMain->tmrMain->Enabled(), step.running) << step.what;
    }
}

TEST_F(ControlsTest, NoKeyWipesARunningRevolution)
{
    Click(frmMain->btnStart);
    Ticks(160);   // into the first sector
    for (TKey key : {TKey::Space, TKey::Enter, TKey::Space, TKey::Enter, TKey::Escape}) {
        const int before = frmMain->Model().Orbit().Tick();
        Key(key);
        Wait(60);
        // Not strictly greater, since a paused orbit keeps its tick. A restart would fall from
        // about 160 to nearly 0, because 60 ms allows only a tick or two.
        EXPECT_GE(frmMain->Model().Orbit().Tick(), before) << "the revolution went on from where it was";
    }
    EXPECT_NE(frmMain->lblT1->Caption(), "0.000 T");
}

// One window never shows two separators: the first readouts and the reset ones take the one the
// running readouts use, and a separator the font has no letter for gives way to the point.
struct SeparatorCase {
    // Becomes the suffix of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    const char* locale;
    const char* shown;
};

class SeparatorTest : public ProgramTest, public ::testing::WithParamInterface<SeparatorCase> {
protected:
    void SetUp() override
    {
        // Must come before the base SetUp, because the readouts are already checked before Start.
        backend.SetDecimalSeparator(GetParam().locale);
        ProgramTest::SetUp();
    }
};

TEST_P(SeparatorTest, ReadoutsShareOneDrawableSeparator)
{
    const std::string shown = GetParam().shown;
    for (const TLabel* readout : {frmMain->lblT1, frmMain->lblT2, frmMain->lblT3})
        EXPECT_EQ(readout->Caption(), "0" + shown + "000 T") << "before Start";
    Click(frmMain->btnStart);
    // The first area is timed from step 151, so 155 ticks give it 5 of the revolution's 540: 5 /
    // 540 = 0.00926, shown as 009.
    Ticks(155);   // into the first sector, not the others
    EXPECT_EQ(frmMain->lblT1->Caption(), "0" + shown + "009 T");
    EXPECT_EQ(frmMain->lblT2->Caption(), "0" + shown + "000 T");
    EXPECT_EQ(frmMain->lblT3->Caption(), "0" + shown + "000 T");
}

INSTANTIATE_TEST_SUITE_P(Locales, SeparatorTest,
                         ::testing::Values(SeparatorCase{"Comma", ",", ","}, SeparatorCase{"Point", ".", "."},
                                           SeparatorCase{"ArabicNotInTheFont", "\u066B", "."},
                                           SeparatorCase{"NoBreakSpace", "\u00A0", "\u00A0"}),
                         [](const ::testing::TestParamInfo<SeparatorCase>& param) { return param.param.name; });

}  // namespace
