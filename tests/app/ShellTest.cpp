// Start-up, the backdrop, ending the program and the loudspeaker button.
#include "tests/app/ProgramFixture.h"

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

}  // namespace
