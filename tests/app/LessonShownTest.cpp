// The window as a view of one lesson: blanked, nothing but B or "." changes it, whoever asks;
// what the picture's description, the focus and the caption band say follows the lesson, not
// the state of one widget or another.
#include <string>

#include "app/Captions.h"
#include "platform/resources/Resources.h"
#include "sim/Bodies.h"
#include "tests/app/ProgramFixture.h"

namespace {

constexpr const char* kAsked = "Která barevná plocha bude největší?";
constexpr const char* kEqualEnd = "průvodič planety je opíše za stejnou dobu.";

class LessonShownTest : public ProgramTest {
protected:
    void Twin(const char* id, TAccessAction action = TAccessAction::Press, int value = 0)
    {
        backend.Accessible(Main(), id, action, value);
        Application->ProcessMessages();
    }
    static const TBitmap& Canvas() { return frmMain->imgPaint->Picture().Graphic(); }
};

class AskedLessonTest : public LessonShownTest {
protected:
    void SetUp() override
    {
        question = true;
        LessonShownTest::SetUp();
    }
    std::string Caption() const { return frmMain->lblVyklad->Caption(); }
};

// Blanked from a running revolution: the twin's buttons, the keys and the panel's opener change
// nothing; B brings the picture back running as it was, the same picture, the same controls.
TEST_F(LessonShownTest, BlankedNothingButTheBlankChangesTheLesson)
{
    Click(frmMain->btnStart);
    Wait(500);
    Key(TKey::B);
    const TBitmap before = Canvas();
    for (const char* id : {"btnStart", "btnPauza", "btnReset", "btnKrok", "imgVyklad", "btnProzkoumat", "btnNapoveda",
                           "chbRychlost"})
        Twin(id);
    Twin("trbRychlost", TAccessAction::SetValue, 2);
    for (TKey key : {TKey::Space, TKey::Enter, TKey::PageDown, TKey::PageUp, TKey::F5, TKey::Right, TKey::P, TKey::A,
                     TKey::E, TKey::F1, TKey::Digit1})
        Key(key);
    Wait(200);
    EXPECT_FALSE(frmMain->tmrMain->Enabled()) << "held while blanked";
    Key(TKey::B);
    EXPECT_TRUE(frmMain->tmrMain->Enabled()) << "running again, as before the blank";
    EXPECT_EQ(frmMain->tmrMain->Interval(), 50u);
    EXPECT_EQ(frmMain->trbRychlost->Position(), 1);
    EXPECT_TRUE(frmMain->btnPauza->Enabled());
    EXPECT_EQ(frmMain->btnPauza->Caption(), "Pauza");
    EXPECT_TRUE(frmMain->chbRychlost->Checked());
    EXPECT_TRUE(frmMain->imgVektor->Visible());
    EXPECT_FALSE(frmMain->pnlNapoveda->Visible());
    EXPECT_EQ(frmMain->ClientWidth(), 800) << "the panel stays closed";
    EXPECT_EQ(frmMain->imgVyklad->AccessibleName(), "Přehrát komentář") << "no commentary started";
    EXPECT_TRUE(Canvas() == before) << "the picture is the one blanked";
}

// Blanked before the first Start with the question asked: neither the key 2 nor the twin's box
// answers it.
TEST_F(AskedLessonTest, BlankedTheQuestionTakesNoAnswer)
{
    ASSERT_EQ(Caption(), kAsked);
    Key(TKey::B);
    Key(TKey::Digit2);
    Twin("Shape3");
    Key(TKey::B);
    EXPECT_EQ(Caption(), kAsked);
    Key(TKey::Digit2);
    EXPECT_EQ(Caption(), std::string(kAsked) + " Vybrali jste zelenou plochu.") << "shown again, it answers";
}

// A revolution blanked while it runs is still running, held: the picture's description says so,
// as the presenter's keys take it.
TEST_F(LessonShownTest, BlankedARunningRevolutionIsDescribedAsRunning)
{
    Click(frmMain->btnStart);
    Wait(500);
    Key(TKey::B);
    EXPECT_EQ(frmMain->imgPaint->AccessibleName().rfind("Planeta obíhá kolem Slunce", 0), 0u)
        << frmMain->imgPaint->AccessibleName();
}

// A chosen orbit paused part way: the commentary, which narrates the default screen, is not
// offered over it, and a click where the loudspeaker stands leaves the revolution as it is.
TEST_F(LessonShownTest, APausedChosenOrbitHasNoLoudspeakerAndStaysWhereItStands)
{
    frmMain->ChooseOrbit({*FindBody("mars"), 0.0, 0});
    Application->ProcessMessages();
    Click(frmMain->btnStart);
    Wait(50 * 50 + 10);
    Click(frmMain->btnPauza);
    const TBitmap paused = Canvas();
    EXPECT_FALSE(frmMain->imgVyklad->Visible());
    Click(frmMain->imgVyklad);
    EXPECT_FALSE(frmMain->tmrVyklad->Enabled()) << "nothing plays";
    EXPECT_FALSE(frmMain->tmrMain->Enabled()) << "still paused";
    EXPECT_EQ(frmMain->btnPauza->Caption(), "Pokračovat");
    EXPECT_TRUE(Canvas() == paused) << "not started over";
}

// The panel opened and closed with E gives the focus back: after Start it was on Pauza, so
// Space pauses instead of starting the revolution over.
TEST_F(LessonShownTest, ThePanelOpenedAndClosedGivesTheFocusBack)
{
    Click(frmMain->btnStart);
    ASSERT_EQ(frmMain->ActiveControl(), frmMain->btnPauza);
    Key(TKey::E);
    ASSERT_EQ(frmMain->ClientWidth(), kExploreWidth);
    Key(TKey::E);
    EXPECT_EQ(frmMain->ActiveControl(), frmMain->btnPauza);
    Key(TKey::Space);
    EXPECT_FALSE(frmMain->tmrMain->Enabled()) << "paused";
    EXPECT_EQ(frmMain->btnPauza->Caption(), "Pokračovat");
}

// The help card holds the animation as the blank does, and lets it run on when it closes.
TEST_F(LessonShownTest, TheHelpCardHoldsTheAnimation)
{
    Click(frmMain->btnStart);
    Wait(200);
    Key(TKey::F1);
    EXPECT_FALSE(frmMain->tmrMain->Enabled());
    EXPECT_EQ(frmMain->btnPauza->Caption(), "Pauza") << "held, not paused";
    const TBitmap held = Canvas();
    Wait(200);
    EXPECT_TRUE(Canvas() == held);
    Key(TKey::Escape);
    EXPECT_TRUE(frmMain->tmrMain->Enabled());
}

// The question's answer, due as the first revolution closes while the commentary speaks, keeps
// the band until the commentary goes on to its next sentence.
TEST_F(AskedLessonTest, TheAnswerKeepsTheBandUntilTheCommentarySpeaksOn)
{
    frmMain->trbRychlost->SetPosition(2);
    Application->ProcessMessages();
    const std::uint64_t clicked = Application->NowMs();
    Click(frmMain->imgVyklad);
    // The window's commentary follows the clock, as this copy of its captions does.
    CommentaryCaptions spoken(FindResource("SND_KOMENT_cs", "WAVE"));
    spoken.Start(clicked);
    for (int ms = 0; ms < 40 * kTicksPerRevolution && Caption().find(kEqualEnd) == std::string::npos; ++ms) Wait(1);
    const std::string answer = Caption();
    ASSERT_NE(answer.find(kEqualEnd), std::string::npos) << "the revolution closed";
    const std::string sentence = spoken.Current(Application->NowMs());
    int held = 0;
    for (int ms = 0; ms < 300 && spoken.Current(Application->NowMs()) == sentence; ++ms, ++held) {
        ASSERT_EQ(Caption(), answer) << ms << " ms after the answer";
        Wait(1);
    }
    ASSERT_GT(held, 150) << "the sentence went on past the caption timer's ticks";
}

}  // namespace
