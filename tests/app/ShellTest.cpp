// Start-up, the backdrop, ending the program and the loudspeaker button.
#include <algorithm>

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

class CommentaryTest : public ProgramTest {
protected:
    RecordingAudioOutput output;

    void SetUp() override
    {
        SetAudioOutput(&output);
        ProgramTest::SetUp();
    }
    void TearDown() override
    {
        ProgramTest::TearDown();
        SetAudioOutput(nullptr);
    }
    long Count(const std::string& call) const
    {
        return std::count(output.Calls().begin(), output.Calls().end(), call);
    }
};

TEST_F(CommentaryTest, EachClickPlaysTheRecordingFromTheStart)
{
    Click(frmMain->imgVyklad);
    ASSERT_TRUE(output.Playing());
    EXPECT_EQ(Count("Open 1x44100x16"), 1);
    output.Pull(20000);
    const std::vector<std::uint8_t> opening = output.Heard();

    Click(frmMain->imgVyklad);
    EXPECT_EQ(Count("Start " + output.Calls().back().substr(6)), 2);
    output.Pull(20000);
    const std::vector<std::uint8_t>& heard = output.Heard();
    // The second playing begins again where the first began: never two at once.
    EXPECT_TRUE(std::equal(opening.begin(), opening.end(), heard.begin() + opening.size()));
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

