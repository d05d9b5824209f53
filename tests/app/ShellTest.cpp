// Start-up, the backdrop, ending the program and the loudspeaker button.
#include <algorithm>
#include <limits>

#include "platform/sound/PlaySound.h"
#include "tests/app/ProgramFixture.h"
#include "tests/support/RecordingAudioOutput.h"

namespace {

TEST_F(ProgramTest, TheCloseGlyphQuitsWithZero)
{
    Click(frmMain->btnStart);
    Click(frmMain->Image1);
    EXPECT_TRUE(Application->Terminated());
    EXPECT_EQ(Application->ExitCode(), 0);
}

TEST_F(ProgramTest, ACloseRequestQuitsAndTheBackdropLetsGo)
{
    backend.CloseRequest(Main());
    Application->ProcessMessages();
    EXPECT_TRUE(Application->Terminated());
    EXPECT_EQ(Application->ExitCode(), 0);
    EXPECT_EQ(closingFlag, 1);
    EXPECT_FALSE(frmMain->Visible());

    // Activated while the program winds down, the backdrop does not bring the window back.
    frmBack->FormActivate(frmBack);
    EXPECT_FALSE(frmMain->Visible());
}

TEST_F(ProgramTest, ActivatingTheBackdropBringsTheMainWindowBack)
{
    backend.RaiseWindow(frmBack->Handle());   // the main window falls behind
    frmMain->Deactivate();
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
    ASSERT_NE(red, black);

    backend.MouseMove(Main(), 630, 20);
    Application->ProcessMessages();
    EXPECT_EQ(speaker->Picture().Graphic(), red);
    EXPECT_EQ(speaker->BoundsRect(), Bounds(624, 13, 32, 32));   // the first swap sizes it
    EXPECT_EQ(backend.Cursor(), crHandPoint);

    backend.MouseMove(Main(), 630, 25);
    backend.MouseMove(Main(), 300, 300);
    Application->ProcessMessages();
    EXPECT_EQ(speaker->Picture().Graphic(), black);
    EXPECT_EQ(backend.Cursor(), crDefault);
}

class CommentaryTest : public ProgramWithSoundTest {
protected:
    long Count(const std::string& call) const
    {
        return std::count(output.Calls().begin(), output.Calls().end(), call);
    }
};

// The loudspeaker is a switch: a click while the commentary plays stops it, the next plays it
// from the start again, never two at once.
TEST_F(CommentaryTest, ClicksSwitchItOffAndOnFromTheStart)
{
    Click(frmMain->imgVyklad);
    ASSERT_TRUE(output.Playing());
    EXPECT_EQ(Count("Open 1x44100x16"), 1);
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

// Red all the while it plays, so the room sees it is on; under the pointer red as ever.
TEST_F(CommentaryTest, TheLoudspeakerStaysRedWhileItPlays)
{
    const TBitmap& red = frmMain->imgVykladOn->Picture().Graphic();
    const TBitmap& black = frmMain->imgVykladOff->Picture().Graphic();
    const auto shown = [&] { return frmMain->imgVyklad->Picture().Graphic(); };
    Click(frmMain->imgVyklad);
    backend.MouseMove(Main(), 300, 300);
    Application->ProcessMessages();
    EXPECT_EQ(shown(), red) << "playing, the pointer gone";

    Key(TKey::Escape);
    EXPECT_FALSE(output.Playing()) << "Esc stops it";
    EXPECT_EQ(shown(), black);

    Click(frmMain->imgVyklad);
    backend.MouseMove(Main(), 300, 300);
    output.Pull(std::numeric_limits<std::size_t>::max());
    Wait(200);
    EXPECT_EQ(shown(), black) << "played out";
}

TEST_F(CommentaryTest, TheAnimationControlsLeaveItAlone)
{
    Click(frmMain->imgVyklad);
    const std::size_t calls = output.Calls().size();
    const TControl* controls[] = {frmMain->btnStart, frmMain->btnPauza, frmMain->btnPauza, frmMain->btnReset,
                                  frmMain->chbRychlost};
    for (const TControl* control : controls) {
        Click(control);
        Wait(100);
    }
    frmMain->trbRychlost->SetFocus();
    Key(TKey::End);
    EXPECT_TRUE(output.Playing());
    EXPECT_EQ(output.Calls().size(), calls);
}

TEST_F(CommentaryTest, EndingTheProgramStopsIt)
{
    Click(frmMain->imgVyklad);
    Click(frmMain->Image1);
    ASSERT_TRUE(Application->Terminated());
    Application->DestroyForms();
    EXPECT_FALSE(output.Playing());
    EXPECT_EQ(output.Calls().back(), "Stop");
}

}  // namespace

