// Start-up, the backdrop, ending the program and the loudspeaker button.
#include <algorithm>
#include <functional>
#include <limits>

#include "platform/graphics/PngFile.h"
#include "platform/sound/PlaySound.h"
#include "sim/Bodies.h"
#include "tests/app/ProgramFixture.h"
#include "tests/support/RecordingAudioOutput.h"

namespace {

// Tests in this file put input into the off-screen backend as clicks, keys, pointer moves or close
// requests, let the application process its messages, and then read the outcome from the forms,
// the window stacking, the cursor and the recorded sound calls. The commentary tests work on a
// sound output that records its calls and hands over sound only when a test pulls it. Many checks
// run as a chain in one program, where a step starts from the state the previous step left, so
// their order matters. The forms and the application are globals, so a test that needs a second
// program must tear the first one down before it starts another.
TEST_F(ProgramTest, TheCloseGlyphQuitsWithZero)
{
    // With the timer already running, the quit is checked in the middle of a revolution rather
    // than on an idle program.
    Click(frmMain->btnStart);
    Click(frmMain->Image1);
    EXPECT_TRUE(Application->Terminated());
    EXPECT_EQ(Application->ExitCode(), 0);
}

TEST_F(ProgramTest, ACloseRequestQuitsAndTheBackdropLetsGo)
{
    // The request comes from the window system and not from a control, so it is queued in the
    // backend and takes effect when messages are processed.
    backend.CloseRequest(Main());
    Application->ProcessMessages();
    EXPECT_TRUE(Application->Terminated());
    EXPECT_EQ(Application->ExitCode(), 0);
    // The flag is what separates this test from the one where activating the backdrop does bring
    // the window back: there it still reads 0.
    EXPECT_EQ(closingFlag, 1);
    EXPECT_FALSE(frmMain->Visible());

    // Activated while the program winds down, the backdrop does not bring the window back.
    frmBack->FormActivate(frmBack);
    EXPECT_FALSE(frmMain->Visible());
}

TEST_F(ProgramTest, ActivatingTheBackdropBringsTheMainWindowBack)
{
    // Two separate pieces of state have to change: the stacking order kept by the backend, and the
    // form's own idea of being active, which the next line clears.
    backend.RaiseWindow(frmBack->Handle());   // the main window falls behind
    frmMain->Deactivate();
    // The last entry of the stacking is the window in front. Without this check the test could
    // pass although the main window had never fallen behind.
    ASSERT_EQ(backend.Stacking().back(), frmBack->Handle());
    backend.Click(frmBack->Handle(), 20, 20);
    Application->ProcessMessages();
    EXPECT_EQ(backend.Stacking().back(), Main());
    EXPECT_TRUE(frmMain->Active());
    EXPECT_EQ(closingFlag, 0);
}

TEST_F(ProgramTest, TheLoudspeakerTurnsRedUnderThePointer)
{
    THoverImage* speaker = frmMain->imgVyklad;
    const TBitmap& red = frmMain->imgVykladOn->Picture().Graphic();
    const TBitmap& black = frmMain->imgVykladOff->Picture().Graphic();
    // If the two pictures were equal, the comparisons below would hold without any swap taking
    // place.
    ASSERT_NE(red, black);

    // The point lies 6 to the right of and 7 below the control's corner at (624, 13), so it is
    // well inside the 32 x 32 square.
    backend.MouseMove(Main(), 630, 20);
    Application->ProcessMessages();
    EXPECT_EQ(speaker->Picture().Graphic(), red);
    EXPECT_EQ(speaker->BoundsRect(), Bounds(624, 13, 32, 32));   // the first swap sizes it
    EXPECT_EQ(backend.Cursor(), crHandPoint);

    // A second move inside the control and the move off it are queued together. Only the state
    // after both is checked, and that must be the black picture with the default cursor.
    backend.MouseMove(Main(), 630, 25);
    backend.MouseMove(Main(), 300, 300);
    Application->ProcessMessages();
    EXPECT_EQ(speaker->Picture().Graphic(), black);
    EXPECT_EQ(backend.Cursor(), crDefault);
}

// Adds a way of counting recorded sound calls to the fixture that runs the program with the
// recording output.
class CommentaryTest : public ProgramWithSoundTest {
protected:
    long Count(const std::string& call) const
    {
        // Whole strings are compared, so the same call with other arguments is not counted.
        return std::count(output.Calls().begin(), output.Calls().end(), call);
    }
};

// The loudspeaker is a switch: a click while the commentary plays stops it, the next plays it
// from the start again, never two at once.
TEST_F(CommentaryTest, ClicksSwitchItOffAndOnFromTheStart)
{
    Click(frmMain->imgVyklad);
    ASSERT_TRUE(output.Playing());
    EXPECT_EQ(Count("Open 1x22050x16"), 1);
    output.Pull(20000);
    const std::vector<std::uint8_t> opening = output.Heard();

    Click(frmMain->imgVyklad);
    EXPECT_FALSE(output.Playing());
    EXPECT_EQ(output.Calls().back(), "Stop");

    Click(frmMain->imgVyklad);
    ASSERT_TRUE(output.Playing());
    output.Pull(20000);
    const std::vector<std::uint8_t>& heard = output.Heard();
    EXPECT_TRUE(std::equal(opening.begin(), opening.end(), heard.begin() + opening.size()));
}

// Blue with a third wave says "playing", under the pointer too (the click that starts it
// leaves the pointer there), a lighter blue there; red says "pointed at" while silent: each of
// the four mixes shows, and a commentary that ends under a resting pointer leaves the
// loudspeaker red and silent.
TEST_F(CommentaryTest, TheLoudspeakerTellsPlayingFromPointedAt)
{
    const TBitmap* silent = &frmMain->imgVykladOff->Picture().Graphic();
    const TBitmap* silentPointed = &frmMain->imgVykladOn->Picture().Graphic();
    const TBitmap* playing = &frmMain->imgVykladPlaying->Picture().Graphic();
    const TBitmap* playingPointed = &frmMain->imgVykladPlayingOn->Picture().Graphic();
    const TBitmap* all[] = {silent, silentPointed, playing, playingPointed};
    for (const TBitmap* a : all)
        for (const TBitmap* b : all) EXPECT_EQ(a == b, *a == *b) << "four different pictures";
    // Drawn in blue: more of its drawn pixels bluer than red than the other way round.
    const auto blue = [](const TBitmap& picture) {
        const TColor background = picture.Pixel(0, picture.Height() - 1);
        int bluer = 0, redder = 0;
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x) {
                const TColor c = picture.Pixel(x, y);
                if (c == background) continue;
                const int red = static_cast<int>(c & 0xFF), blueness = static_cast<int>((c >> 16) & 0xFF);
                bluer += blueness > red;
                redder += red > blueness;
            }
        return bluer > redder;
    };
    EXPECT_TRUE(blue(*playing));
    EXPECT_TRUE(blue(*playingPointed)) << "playing under the pointer";
    EXPECT_FALSE(blue(*silentPointed));

    const TRect r = frmMain->imgVyklad->BoundsRect();
    const auto onto = [&] {
        backend.MouseMove(Main(), r.Left + 10, r.Top + 10);
        Application->ProcessMessages();
    };
    const auto away = [&] {
        backend.MouseMove(Main(), 300, 300);
        Application->ProcessMessages();
    };
    struct Step {
        const char* what;
        std::function<void()> act;
        bool plays;
        const TBitmap* shown;
    };
    const std::vector<Step> steps{
        {"not pointed at, silent", [] {}, false, silent},
        {"pointed at, silent", onto, false, silentPointed},
        {"pointed at, playing", [&] { Click(frmMain->imgVyklad); }, true, playingPointed},
        {"not pointed at, playing", away, true, playing},
        {"pointed at again, playing", onto, true, playingPointed},
        {"Esc under the pointer", [&] { Key(TKey::Escape); }, false, silentPointed},
        {"not pointed at, silent again", away, false, silent},
        {"played to its end under a resting pointer",
         [&] {
             Click(frmMain->imgVyklad);
             output.Pull(std::numeric_limits<std::size_t>::max());
             Wait(200);
         },
         false, silentPointed},
        {"the pointer leaves", away, false, silent},
        {"played to its end with the pointer away",
         [&] {
             Click(frmMain->imgVyklad);
             away();
             output.Pull(std::numeric_limits<std::size_t>::max());
             Wait(200);
         },
         false, silent},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(output.Playing(), step.plays) << step.what;
        EXPECT_EQ(frmMain->imgVyklad->Picture().Graphic(), *step.shown) << step.what;
    }
}

// The recording narrates the default screen's long orbit and its three boxes: over any other
// choice, a round orbit or six areas, the loudspeaker is away and a commentary playing stops
// with its caption; back on the default screen it is offered again.
TEST_F(CommentaryTest, ItIsOfferedOnTheDefaultScreenOnly)
{
    Click(frmMain->imgVyklad);
    ASSERT_TRUE(output.Playing());
    for (const OrbitChoice& other : {OrbitChoice{*FindBody("zeme"), 0.0, 0}, OrbitChoice{0, 0.75, 6}}) {
        frmMain->ChooseOrbit(other);
        Application->ProcessMessages();
        EXPECT_FALSE(output.Playing());
        EXPECT_EQ(frmMain->lblVyklad->Caption(), "");
        EXPECT_FALSE(frmMain->imgVyklad->Visible());
    }
    frmMain->ChooseOrbit({});
    EXPECT_TRUE(frmMain->imgVyklad->Visible());
    Click(frmMain->imgVyklad);
    EXPECT_TRUE(output.Playing());
}

// The commentary speaks of a moving planet: started before any revolution, it starts one as
// Start would, the focus then on Pauza if it was on Start; in every other state the animation goes on as
// it was.
TEST_F(CommentaryTest, StartedBeforeAnyRevolutionItStartsOne)
{
    Click(frmMain->imgVyklad);
    EXPECT_TRUE(output.Playing());
    EXPECT_TRUE(frmMain->tmrMain->Enabled());
    EXPECT_TRUE(frmMain->btnPauza->Enabled());
    EXPECT_EQ(frmMain->ActiveControl(), frmMain->btnPauza) << "as after Start: Space pauses, not starts over";
    Key(TKey::Space);
    EXPECT_FALSE(frmMain->tmrMain->Enabled());
    Key(TKey::Space);
    EXPECT_TRUE(frmMain->tmrMain->Enabled());
    Ticks(5);
    EXPECT_TRUE(frmMain->shpPlaneta->Visible());
    Key(TKey::Escape);

    struct Animation {
        bool timer, pauseEnabled;
        std::string pauseCaption;
        int steps;
        bool operator==(const Animation&) const = default;
    };
    const auto now = [] {
        return Animation{frmMain->tmrMain->Enabled(), frmMain->btnPauza->Enabled(), frmMain->btnPauza->Caption(),
                         frmMain->Model().Orbit().Tick()};
    };
    struct State {
        const char* name;
        std::function<void()> enter;
    };
    const std::vector<State> states{
        {"running", [&] { Click(frmMain->btnStart); Ticks(50); }},
        {"paused", [&] { Click(frmMain->btnPauza); }},
        {"stopped", [&] { Click(frmMain->btnReset); }},
        {"stopped after a whole revolution", [&] { Click(frmMain->btnStart); Ticks(543); Click(frmMain->btnReset); }},
    };
    for (const State& state : states) {
        state.enter();
        const Animation before = now();
        Click(frmMain->imgVyklad);
        EXPECT_TRUE(output.Playing()) << state.name;
        EXPECT_TRUE(now() == before) << state.name;
        Key(TKey::Escape);
    }
}

// From the keyboard alone: Tab reaches the loudspeaker and the close glyph, Space and Enter work
// them as a click does, Esc still silences the commentary, and Start and Pauza keep their keys.
TEST_F(CommentaryTest, TheKeyboardReachesAndWorksTheLoudspeaker)
{
    // One key press with the state expected after it: where the focus is, whether the commentary
    // plays and whether the revolution runs.
    struct Step {
        const char* what;
        TKey key;
        TShiftState shift;
        TWinControl* focused;
        bool playing;
        bool running;
    };
    // The rows form one session that begins with the focus on Start. Going backwards, the tab
    // order wraps from Start to the close glyph, then the help, then the loudspeaker; the later
    // Tab rows go the same way forwards. Enter on Start, in the last row, also moves the focus on
    // to Pauza.
    const Step steps[] = {
        {"Shift+Tab from Start", TKey::Tab, {.Shift = true}, frmMain->Image1, false, false},
        {"Shift+Tab past the help", TKey::Tab, {.Shift = true}, frmMain->btnNapoveda, false, false},
        {"Shift+Tab", TKey::Tab, {.Shift = true}, frmMain->imgVyklad, false, false},
        {"Space on the loudspeaker: before any revolution it starts one", TKey::Space, {}, frmMain->imgVyklad, true,
         true},
        {"Enter on it", TKey::Enter, {}, frmMain->imgVyklad, false, true},
        {"Enter again", TKey::Enter, {}, frmMain->imgVyklad, true, true},
        {"Esc", TKey::Escape, {}, frmMain->imgVyklad, false, true},
        {"Space", TKey::Space, {}, frmMain->imgVyklad, true, true},
        {"Tab to the help", TKey::Tab, {}, frmMain->btnNapoveda, true, true},
        {"Tab to the close glyph", TKey::Tab, {}, frmMain->Image1, true, true},
        {"Tab round to Start", TKey::Tab, {}, frmMain->btnStart, true, true},
        {"Tab to Pauza", TKey::Tab, {}, frmMain->btnPauza, true, true},
        {"Space on Pauza", TKey::Space, {}, frmMain->btnPauza, true, false},
        {"Esc on Pauza", TKey::Escape, {}, frmMain->btnPauza, false, false},
        {"Shift+Tab to Start", TKey::Tab, {.Shift = true}, frmMain->btnStart, false, false},
        {"Enter on Start", TKey::Enter, {}, frmMain->btnPauza, false, true},
    };
    for (const Step& step : steps) {
        Key(step.key, step.shift);
        EXPECT_EQ(frmMain->ActiveControl(), step.focused) << step.what;
        EXPECT_EQ(output.Playing(), step.playing) << step.what;
        EXPECT_EQ(frmMain->tmrMain->Enabled(), step.running) << step.what;
        // The focus passes over the close glyph in both directions, and resting on it must not end
        // the program.
        EXPECT_FALSE(Application->Terminated()) << step.what;
    }
}

// Space and Enter on the close glyph end the program as its click does.
TEST_F(ProgramTest, TheCloseGlyphWorksFromTheKeyboard)
{
    for (TKey key : {TKey::Space, TKey::Enter}) {
        // The fixture has already started a program, and after the first key that program has
        // ended. Each pass therefore tears down what is there and starts afresh, which leaves one
        // running fixture for the final teardown.
        TearDown();
        SetUp();
        Key(TKey::Tab, {.Shift = true});
        ASSERT_EQ(frmMain->ActiveControl(), frmMain->Image1);
        // Press and release are sent separately so that the state between them can be seen. Enter
        // gets no release at all, since its press alone must end the program.
        backend.KeyDown(Main(), key);
        Application->ProcessMessages();
        if (key == TKey::Space) {
            EXPECT_FALSE(Application->Terminated()) << "Space works on its release, as on the buttons";
            backend.KeyUp(Main(), key);
            Application->ProcessMessages();
        }
        EXPECT_TRUE(Application->Terminated());
        EXPECT_EQ(Application->ExitCode(), 0);
    }
}

// The focus mark of the loudspeaker and the close glyph: a dotted rectangle on the control's
// edge, a pen wide at every scale, changing nothing outside the control. The crops are written
// for a look (focus-<control>-<scale>.png, enlarged four times).
TEST(FocusMark, DottedOnThePictureButtonsEdgeAtEveryScale)
{
    // A screen size and the scale it leads to, the latter as text because it only labels failures
    // and the written files.
    struct Screen {
        int width, height;
        const char* scale;
    };
    // The tighter direction sets the scale: 1920 x 1080 allows 1920 / 800 = 2.4 across but only
    // 1080 / 600 = 1.8 down, so 1.8 is used.
    for (const Screen& screen : {Screen{800, 600, "1"}, Screen{1920, 1080, "1.8"}}) {
        SCOPED_TRACE(screen.scale);
        OffscreenBackend backend;
        backend.SetScreenSize(screen.width, screen.height);
        StartProgram(backend);
        Application->MainForm()->Show();
        Application->ProcessMessages();
        const WindowId window = frmMain->Handle();
        const TDeviceScale scale = frmMain->Scale();
        // Both pointers are cast to the common base, which gives the list one element type and
        // lets the loop focus either control the same way.
        for (TWinControl* control : {static_cast<TWinControl*>(frmMain->imgVyklad),
                                     static_cast<TWinControl*>(frmMain->Image1)}) {
            SCOPED_TRACE(control->Name());
            frmMain->btnReset->SetFocus();   // away from both, and from Start's rectangle
            // A frame period has to pass before the frame is read, so that it shows the focus
            // where it now is.
            backend.Advance(FramePeriodMs);
            Application->ProcessMessages();
            // A copy, because the backend's frame is redrawn once the focus moves. The later
            // picture can be a reference, as nothing changes it while it is examined.
            const TBitmap before = backend.Frame(window);
            control->SetFocus();
            backend.Advance(FramePeriodMs);
            Application->ProcessMessages();
            const TBitmap& after = backend.Frame(window);
            const TRect own = scale.Rect(control->BoundsRect());
            // The reset button loses its own focus mark when the focus leaves it, so changes
            // within its rectangle are expected and are not counted below.
            const TRect reset = scale.Rect(frmMain->btnReset->BoundsRect());
            // The width in pixels of a one-unit pen at this scale, and so the width of the band
            // along the edge in which the mark may lie.
            const int dot = scale.Pen(1);
            int changedOutside = 0, blackOnEdge = 0, edge = 0;
            for (int y = 0; y < after.Height(); ++y)
                for (int x = 0; x < after.Width(); ++x) {
                    const bool changed = after.Pixel(x, y) != before.Pixel(x, y);
                    if (!own.Contains({x, y})) {
                        changedOutside += changed && !reset.Contains({x, y});
                        continue;
                    }
                    // What remains after the outside is dealt with is split here: pixels at least
                    // one pen width from each side must be unchanged, the others belong to the
                    // edge band.
                    if (x >= own.Left + dot && x < own.Right - dot && y >= own.Top + dot && y < own.Bottom - dot) {
                        EXPECT_FALSE(changed) << "inside the mark at " << x << ", " << y;
                        continue;
                    }
                    ++edge;
                    blackOnEdge += after.Pixel(x, y) == clBlack;
                }
            EXPECT_EQ(changedOutside, 0);
            // Black must make up more than a third and less than two thirds of the band;
            // multiplying by 3 avoids rounding. A 32 x 32 control with a pen of 1 has 32 * 32 - 30
            // * 30 = 124 edge pixels, so 42 to 82 black ones pass.
            EXPECT_GT(blackOnEdge * 3, edge) << "about every other dot of the edge is black";
            EXPECT_LT(blackOnEdge * 3, edge * 2);

            const TRect around = Bounds(own.Left - 4, own.Top - 4, own.Width() + 8, own.Height() + 8);
            TBitmap crop(around.Width() * 4, around.Height() * 4);
            // Integer division by 4 turns each frame pixel into a 4 x 4 block. A control 32 wide
            // has 40 pixels with its margins and gives a crop 160 wide.
            for (int y = 0; y < crop.Height(); ++y)
                for (int x = 0; x < crop.Width(); ++x) crop.Pixel(x, y) = after.Pixel(around.Left + x / 4, around.Top + y / 4);
            SavePng(crop, std::string(ZAKON_TEST_OUTPUT) + "/focus-" + control->Name() + "-" + screen.scale + ".png");
        }
        // The backend is local to this pass, so the forms must go before it does.
        Application->DestroyForms();
    }
}

TEST_F(CommentaryTest, TheAnimationControlsLeaveItAlone)
{
    Click(frmMain->imgVyklad);
    const std::size_t calls = output.Calls().size();
    // Pauza is there twice, so that both pausing and going on again are tried while the commentary
    // plays.
    const TControl* controls[] = {frmMain->btnStart, frmMain->btnPauza, frmMain->btnPauza, frmMain->btnReset,
                                  frmMain->chbRychlost};
    for (const TControl* control : controls) {
        Click(control);
        Wait(100);
    }
    frmMain->trbRychlost->SetFocus();
    Key(TKey::End);
    EXPECT_TRUE(output.Playing());
    // Checking only that it plays would miss a stop followed by a restart. Either would add a
    // recorded call, so the count has to stay the same.
    EXPECT_EQ(output.Calls().size(), calls);
}

TEST_F(CommentaryTest, EndingTheProgramStopsIt)
{
    Click(frmMain->imgVyklad);
    Click(frmMain->Image1);
    ASSERT_TRUE(Application->Terminated());
    // Destroying the forms completes the end of the program, and the sound is checked only after
    // it: by then the last call on the output must be the stop.
    Application->DestroyForms();
    EXPECT_FALSE(output.Playing());
    EXPECT_EQ(output.Calls().back(), "Stop");
}

}  // namespace

